// A capsule around `center` along one local axis (0 x, 1 y, 2 z).

#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

namespace velmora {

// Turns the chosen axis and the object's scale into the capsule that Bullet tests. describe()
// binds the loaded fields, and set_axis() changes the axis later on. make_shape() and local_axis()
// both read axis_, one to pick the scales and the other to turn the shape, so a new axis goes
// through shape_changed() to have both applied again at the next sync.
CapsuleCollider::CapsuleCollider() : CapsuleVolume("CapsuleCollider", 0.5f, 2.0f, glm::vec3(0.0f)) {}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
    type.custom_field("radius", &CapsuleCollider::read_radius, kind_of<float>)
        .custom_field("height", &CapsuleCollider::read_height, kind_of<float>)
        .field("center", &CapsuleCollider::center_)
        .custom_field("axis", &CapsuleCollider::read_axis, kind_of<int>)
        .field("trigger", &CapsuleCollider::trigger_)
        .custom_field("nav", &CapsuleCollider::read_nav, kind_of<std::string>);
}

std::string CapsuleCollider::read_axis(const nlohmann::json& value, BindContext&) {
    // The integer test comes first because get<int>() throws on a string and would cut 1.5 down to
    // 1. An error leaves axis_ as it was, and an empty string means the value was taken.
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 2) {
        return "expected 0 (x), 1 (y) or 2 (z), got " + value.dump();
    }
    axis_ = value.get<int>();
    return {};
}

void CapsuleCollider::set_axis(int axis) {
    if (axis < 0 || axis > 2) {
        refuse("the axis " + std::to_string(axis) + "; it must be 0, 1 or 2");
        return;
    }
    if (axis == axis_)
        return;
    axis_ = axis;
    shape_changed({{"axis", axis_}});
}

glm::quat CapsuleCollider::local_axis() const {
    // Bullet's capsule runs along y; turn it onto the chosen axis.
    const float quarter = glm::radians(90.0f);
    // A turn of -90 degrees about z carries +y onto +x; below, +90 degrees about x carries +y onto
    // +z.
    if (axis_ == 0)
        return glm::angleAxis(-quarter, glm::vec3(0, 0, 1));
    if (axis_ == 2)
        return glm::angleAxis(quarter, glm::vec3(1, 0, 0));
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<btConvexShape> CapsuleCollider::make_shape(const glm::vec3& world_scale) const {
    const float along = world_scale[axis_];
    // The modulo picks the two other axes. With axis 1 and scale (2, 1, 3), along is 1 and across
    // is max(3, 2) = 3, so the default radius of 0.5 becomes 1.5.
    const float across = std::max(world_scale[(axis_ + 1) % 3], world_scale[(axis_ + 2) % 3]);
    return capsule_shape(radius_ * across, height_ * along);
}

VELMORA_COMPONENT(CapsuleCollider);

}  // namespace velmora
