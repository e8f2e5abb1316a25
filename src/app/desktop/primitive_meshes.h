#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora::desktop {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// The scene's primitive meshes, each fitting a unit box centred on the origin so that a renderer's
// size scales it to its extent in metres. A plane lies in x-z, a quad in x-y facing -z.
std::vector<MeshVertex> primitive_triangles(const std::string& mesh);

}  // namespace velmora::desktop
