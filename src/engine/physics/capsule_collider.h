#pragma once

#include <glm/glm.hpp>

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"

namespace velmora {

// A capsule around `center` along one local axis (0 x, 1 y, 2 z): `height` from end to end, caps
// included. A height under twice the radius makes a sphere. The radius follows the larger scale
// across the axis, the height the scale along it.
class CapsuleCollider : public Collider {
public:
    static void describe(TypeBuilder<CapsuleCollider>& type);

    float radius() const { return radius_; }
    float height() const { return height_; }
    int axis() const { return axis_; }
    const glm::vec3& center() const { return center_; }
    // Radius and height must be greater than 0, the axis 0, 1 or 2; anything else is logged and ignored.
    void set_radius(float radius);
    void set_height(float height);
    void set_axis(int axis);
    void set_center(const glm::vec3& center);

protected:
    std::unique_ptr<btConvexShape> make_shape(const glm::vec3& world_scale) const override;
    glm::vec3 local_center() const override { return center_; }
    glm::quat local_axis() const override;

private:
    std::string read_radius(const nlohmann::json& value, BindContext& context);
    std::string read_height(const nlohmann::json& value, BindContext& context);
    std::string read_axis(const nlohmann::json& value, BindContext& context);
    void refuse(const std::string& what) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int axis_ = 1;
    glm::vec3 center_{0.0f};
};

}  // namespace velmora
