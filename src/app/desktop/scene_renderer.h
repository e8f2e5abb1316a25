#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"

namespace velmora {
class Scene;
}

namespace velmora::desktop {

// Draws the scene's mesh renderers from its camera: real-time lights by intensity, a static
// lighting term from the lightmap set in use, the night's darkness and fog, transparent materials
// sorted back to front and the hand layer over the world.
class SceneRenderer {
public:
    bool init(std::string& error);
    ~SceneRenderer();
    void draw(const Scene& scene, glm::ivec2 viewport);

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLsizei count = 0;
    };
    const Mesh& mesh(const std::string& name);

    GLuint program_ = 0;
    std::map<std::string, Mesh> meshes_;
};

}  // namespace velmora::desktop
