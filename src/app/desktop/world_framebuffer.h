// An offscreen colour and depth target the world is drawn into at less than the window's resolution.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"
#include "app/desktop/post_effects.h"

namespace velmora::desktop {

// An offscreen colour and depth target the world is drawn into at less than the window's
// resolution, then stretched over the window with linear filtering before the interface goes on top.
// The stretch is one textured triangle: a software renderer draws it faster than a scaled blit.
class WorldFramebuffer {
public:
    WorldFramebuffer() = default;
    WorldFramebuffer(const WorldFramebuffer&) = delete;
    WorldFramebuffer& operator=(const WorldFramebuffer&) = delete;
    ~WorldFramebuffer();

    // Binds a target of `size` for drawing, making it anew when the size changed. False when the
    // driver cannot make one; the window's own framebuffer is bound then.
    bool bind(glm::ivec2 size);
    // Stretches what was drawn over the whole window, through the camera's screen effects when any is
    // on, and leaves the window's framebuffer bound. `over_world`, when given, draws over the finished
    // world picture (its framebuffer bound, the world's size passed) before the stretch; true when it
    // was called, false when the effects are applied in the stretch itself and it could not be.
    bool present(glm::ivec2 window_size, const ScreenEffects& effects = {},
                 const std::function<void(glm::ivec2)>& over_world = {});

private:
    void release();
    // Draws the world's texture with the bound program over the bound framebuffer's viewport.
    void draw_from(GLuint texture) const;

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    // The effects are applied at the world's own resolution into this second target when the world is
    // smaller than the window: a software renderer pays for every texture read of the effect, so
    // reading at the small size and stretching plain costs a fraction of the effect at the window's.
    GLuint effects_framebuffer_ = 0, effects_colour_ = 0;
    GLuint program_ = 0, vao_ = 0;
    PostEffects post_effects_;
    // Without the effects' first program the frame is stretched plain.
    bool post_effects_ready_ = false;
    glm::ivec2 size_{0};
};

}  // namespace velmora::desktop
