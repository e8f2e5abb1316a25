// The pass that draws the world's rendered frame over the window through the camera's screen effects and...
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "app/desktop/film.h"
#include "app/desktop/gl.h"

namespace velmora {
class Scene;
}

namespace velmora::desktop {

// The main camera's screen effects for one frame, as its effect behaviours hand their parameters over.
struct ScreenEffects {
    // The colour-channel shift: red and blue sampled this share of the frame's width to either side.
    float channel_shift = 0.0f;
    // The bleach: how far the frame goes towards its bleach-bypass look, 0..1.
    float bleach = 0.0f;
    // The player's brightness, a gamma the finished frame is raised to the inverse of (1: as made).
    float gamma = 1.0f;
    // The film over the world (the player's setting, not the camera's) and the frame's count, which
    // moves its grain.
    Film film;
    unsigned frame = 0;

    bool filmed() const { return film.grain > 0.0f || film.vignette > 0.0f; }
    bool any() const { return channel_shift != 0.0f || bleach > 0.0f || gamma != 1.0f || filmed(); }
};

// The effects on the first active camera's object that are on; none when the scene has no camera.
// The shift wobbles between half and all of "_Amount" at the rate "_Speed" over the scene's time.
ScreenEffects screen_effects_of(const Scene& scene);

// The channel shift in whole pixels of a frame `frame_width` wide: never none for a shift that is on.
int shift_in_pixels(float channel_shift, int frame_width);

// The pass that draws the world's rendered frame over the window through the camera's screen effects
// and the film. It has a program for each set of effects that are on, made the first time that set is
// used: a software renderer runs every line of a shader for every pixel, taken branch or not, so an
// effect that is off costs nothing only when its lines are not there.
class PostEffects {
public:
    PostEffects() = default;
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;
    ~PostEffects();

    // `vertex_shader` covers the screen with one triangle and hands `v_uv` on. Makes the program of
    // the channel shift and the film, the ward's usual pair; false with the error when it cannot.
    bool init(const char* vertex_shader, std::string& error);
    // Binds the program of the effects that are on with their parameters; the caller draws its screen
    // triangle with the frame, `frame_size` pixels, on texture unit 2, onto a target of the frame's own
    // size. False (and nothing bound) when that program cannot be made.
    bool use(const ScreenEffects& effects, glm::ivec2 frame_size);

private:
    enum Feature : unsigned { shift = 1, bleach = 2, film = 4, gamma = 8, feature_sets = 16 };
    struct Program {
        GLuint id = 0;
        bool failed = false;
        GLint shift_pixels = -1, bleach = -1, gamma = -1, film = -1, screen = -1;
    };
    static unsigned features_of(const ScreenEffects& effects);
    Program& program(unsigned features, std::string& error);

    std::string vertex_shader_;
    std::array<Program, feature_sets> programs_{};
};

}  // namespace velmora::desktop
