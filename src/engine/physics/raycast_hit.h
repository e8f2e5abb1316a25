// The nearest thing a ray met.
#pragma once

#include <glm/glm.hpp>

namespace velmora {

class Collider;
class GameObject;

// The nearest thing a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace velmora
