// An offscreen colour and depth target the world is drawn into at less than the window's resolution.

#include "app/desktop/world_framebuffer.h"

#include <iostream>
#include <string>

namespace velmora::desktop {
namespace {

// One triangle that covers the screen; its texture coordinates run 0..1 over the visible part.
const char* stretch_vertex_shader = R"(
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is written as 1 whatever the world's texture holds, so the stretched picture is opaque.
const char* stretch_fragment_shader = R"(
in vec2 v_uv;
uniform sampler2D u_world;
out vec4 o_color;
void main() {
    o_color = vec4(texture(u_world, v_uv).rgb, 1.0);
}
)";

}  // namespace

// Deleting needs the GL context that made these objects to be current still, so the window must
// outlive this target.
WorldFramebuffer::~WorldFramebuffer() {
    release();
    if (program_)
        glDeleteProgram(program_);
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
}

// Frees what depends on the size and leaves the program and vertex array, which fit any size. Zero
// means "not made", so a second call does nothing.
void WorldFramebuffer::release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteTextures(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    if (effects_framebuffer_)
        glDeleteFramebuffers(1, &effects_framebuffer_);
    if (effects_colour_)
        glDeleteTextures(1, &effects_colour_);
    framebuffer_ = colour_ = depth_ = effects_framebuffer_ = effects_colour_ = 0;
    size_ = glm::ivec2(0);
}

// The same size as last time just binds the target again; otherwise the program is built once, on
// the first call, and the textures and buffers are made anew.
bool WorldFramebuffer::bind(glm::ivec2 size) {
    if (framebuffer_ && size == size_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    if (!program_) {
        std::string error;
        program_ = build_program(stretch_vertex_shader, stretch_fragment_shader, error);
        if (!program_)
            return false;
        glUseProgram(program_);
        // The sampler reads unit 2, where draw_from binds its texture. The value stays with the
        // program, so setting it once is enough.
        glUniform1i(glGetUniformLocation(program_, "u_world"), 2);
        glUseProgram(0);
        glGenVertexArrays(1, &vao_);
        // The effects share the vertex shader, so they cover the same triangle. A failure here
        // turns them off but does not fail the bind.
        post_effects_ready_ = post_effects_.init(stretch_vertex_shader, error);
        if (!post_effects_ready_)
            std::cerr << "velmora: no screen effects (" << error << ")\n";
    }
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenTextures(1, &effects_colour_);
    glGenFramebuffers(1, &effects_framebuffer_);
    glGenRenderbuffers(1, &depth_);
    glActiveTexture(GL_TEXTURE2);
    for (GLuint texture : {colour_, effects_colour_}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // With a null pointer the storage is reserved but its contents are undefined until
        // something is drawn or cleared.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, effects_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, effects_colour_, 0);
    const bool effects_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The world's framebuffer is bound last, both for its own check and because the caller draws
    // into it next.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (!effects_complete || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        return false;
    }
    // Set once both targets are complete; after a failure framebuffer_ is 0, so the next bind
    // tries again.
    size_ = size;
    return true;
}

// The caller binds the program and framebuffer first. There is no vertex buffer: ids 0, 1 and 2
// give corners (0,0), (2,0) and (0,2), which become clip positions (-1,-1), (3,-1) and (-1,3), a
// triangle larger than the viewport.
void WorldFramebuffer::draw_from(GLuint texture) const {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Not left bound where a later draw into a framebuffer could read what it writes.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

bool WorldFramebuffer::present(glm::ivec2 window_size, const ScreenEffects& effects,
                               const std::function<void(glm::ivec2)>& over_world) {
    // Depth writes are turned on again at the end, but the depth test and blending stay off for
    // whatever is drawn next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    GLuint picture = colour_;
    const bool with_effects = post_effects_ready_ && effects.any();
    // One shorter side is enough: a 960x540 world in a 1920x1080 window takes the effects at
    // 960x540 and is then stretched.
    const bool smaller = size_.x < window_size.x || size_.y < window_size.y;
    if (with_effects && smaller) {
        glBindFramebuffer(GL_FRAMEBUFFER, effects_framebuffer_);
        glViewport(0, 0, size_.x, size_.y);
        // If the effect cannot be used, picture stays the plain colour texture and that is
        // stretched instead.
        if (post_effects_.use(effects, size_)) {
            draw_from(colour_);
            picture = effects_colour_;
        }
    }
    // At the window's own size the effects are drawn in the stretch itself, after which nothing can go
    // under the interface.
    const bool effects_in_stretch = with_effects && !smaller && post_effects_.use(effects, size_);
    const bool drawn_over = over_world && !effects_in_stretch;
    if (drawn_over) {
        // The callback draws into whichever target holds the finished picture; the effects target
        // has no depth buffer.
        glBindFramebuffer(GL_FRAMEBUFFER, picture == colour_ ? framebuffer_ : effects_framebuffer_);
        over_world(size_);
        // The callback may have turned blending on, and the stretch has to replace the window's
        // pixels.
        glDisable(GL_BLEND);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_size.x, window_size.y);
    // With the effects in the stretch their program is already in use and must not be replaced.
    if (!effects_in_stretch)
        glUseProgram(program_);
    draw_from(picture);
    glDepthMask(GL_TRUE);
    return drawn_over;
}

}  // namespace velmora::desktop
