#pragma once

#include <string>

#include <glm/glm.hpp>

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

    bool any() const { return channel_shift != 0.0f || bleach > 0.0f || gamma != 1.0f; }
};

// The effects on the first active camera's object that are on; none when the scene has no camera.
// The shift wobbles between half and all of "_Amount" at the rate "_Speed" over the scene's time.
ScreenEffects screen_effects_of(const Scene& scene);

// The channel shift in whole pixels of a frame `frame_width` wide: never none for a shift that is on.
int shift_in_pixels(float channel_shift, int frame_width);

// The pass that draws the world's rendered frame over the window through the camera's screen effects.
class PostEffects {
public:
    PostEffects() = default;
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;
    ~PostEffects();

    // `vertex_shader` covers the screen with one triangle and hands `v_uv` on.
    bool init(const char* vertex_shader, std::string& error);
    // Binds the program with the effects' parameters; the caller draws its screen triangle with the
    // frame, `frame_width` pixels wide, on texture unit 2, onto a target of the frame's own size.
    void use(const ScreenEffects& effects, int frame_width) const;

private:
    GLuint program_ = 0;
    GLint shift_pixels_ = -1, bleach_ = -1, gamma_ = -1;
};

}  // namespace velmora::desktop
