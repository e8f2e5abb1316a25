// One move of a character's capsule.
#pragma once

#include <optional>

#include <glm/glm.hpp>

class btConvexShape;

namespace velmora {

class GameObject;
class PhysicsWorld;

// One move of a character's capsule: out of any solid it was pushed into, up by the step height,
// across with collide-and-slide, then down onto the ground. Every stretch is a Bullet sweep of the
// capsule against the solid colliders, so no speed or frame time lets it pass through one.
class ControllerMotion {
public:
    struct Settings {
        float skin = 0.01f;          // gap kept to what the capsule touches
        float step_offset = 0.3f;    // highest ledge climbed without a slope
        float ground_cosine = 0.7f;  // a surface whose normal has at least this upward part is walkable
    };
    struct Result {
        glm::vec3 center;
        bool grounded;
    };

    ControllerMotion(PhysicsWorld& world, const GameObject& owner, const btConvexShape& capsule,
                     Settings settings);

    // `may_overlap`: something may have moved into the capsule since its last move (or it grew), so
    // it is first pushed out of any solid.
    Result move(const glm::vec3& center, const glm::vec3& delta, bool was_grounded, bool may_overlap);

private:
    struct Hit {
        float distance;
        glm::vec3 normal;
        glm::vec3 point;
    };

    glm::vec3 depenetrate(glm::vec3 center);
    std::optional<Hit> sweep(const glm::vec3& from, const glm::vec3& motion);
    glm::vec3 slide(glm::vec3 center, glm::vec3 motion, bool as_walls);
    glm::vec3 rise(glm::vec3 center, float up, float& risen);
    glm::vec3 settle(glm::vec3 center, float down, bool& grounded);
    bool walkable(const glm::vec3& normal) const { return normal.y >= settings_.ground_cosine; }
    // Whether the capsule resting on the edge of a walkable surface stands on it.
    bool on_walkable_edge(const Hit& hit);

    // The lowest point of the capsule when the move began: no edge higher than a step above it
    // can be stood on.
    float start_bottom_ = 0.0f;
    PhysicsWorld& world_;
    const GameObject& owner_;
    const btConvexShape& capsule_;
    Settings settings_;
};

}  // namespace velmora
