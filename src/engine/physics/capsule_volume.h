// What a capsule collider and a character's walking capsule have in common.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/physics/collider.h"

namespace velmora {

class BindContext;

// What a capsule collider and a character's walking capsule have in common: `height` from end to end,
// caps included, `radius` around `center` (local to the object), the checks on those three and the
// Bullet capsule they make. Each kind decides how its object's scale turns into radius and height.
class CapsuleVolume : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    const glm::vec3& center() const { return center_; }
    // Radius and height must be greater than 0, the centre finite; anything else is logged and ignored.
    void set_radius(float radius);
    void set_height(float height);
    void set_center(const glm::vec3& center);

protected:
    // `kind` names the component in what it logs.
    CapsuleVolume(const char* kind, float radius, float height, const glm::vec3& center);

    glm::vec3 local_center() const override { return center_; }

    std::string read_radius(const nlohmann::json& value, BindContext& context);
    std::string read_height(const nlohmann::json& value, BindContext& context);
    void refuse(const std::string& what) const;

    // The Bullet capsule of a radius and height already scaled to the world, or null when either
    // collapses to nothing. A height under twice the radius makes a sphere of the radius.
    static std::unique_ptr<btConvexShape> capsule_shape(float radius, float height);

    const char* kind_;
    float radius_;
    float height_;
    glm::vec3 center_;
};

}  // namespace velmora
