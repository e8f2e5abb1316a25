// Draws the scene's playing particle effects as round billboards facing the view.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"

namespace velmora {
class Scene;
}

namespace velmora::desktop {

// Draws the scene's playing particle effects as round billboards facing the view, after the world's
// surfaces and behind anything nearer: sparks glow over what is behind them, smoke and blood lie on it.
class ParticleRenderer {
public:
    ParticleRenderer() = default;
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;
    ~ParticleRenderer();

    bool init(std::string& error);
    // `pixels_per_metre_at_1m`: the size on screen, in pixels, of one metre one metre from the eye.
    void draw(const Scene& scene, const glm::mat4& view_projection, float pixels_per_metre_at_1m);

private:
    struct Vertex {
        glm::vec3 position;
        float size;
        glm::vec4 colour;
    };
    void draw_batch(const std::vector<Vertex>& vertices);

    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint view_projection_ = -1, pixel_scale_ = -1;
    // Kept from frame to frame so a frame allocates nothing once the effects have been seen.
    std::vector<Vertex> glowing_, laid_;
};

}  // namespace velmora::desktop
