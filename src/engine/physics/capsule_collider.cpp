#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/value_readers.h"

namespace velmora {

namespace {
constexpr float thinnest = 1e-5f;
}  // namespace

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
    type.custom_field("radius", &CapsuleCollider::read_radius)
        .custom_field("height", &CapsuleCollider::read_height)
        .field("center", &CapsuleCollider::center_)
        .custom_field("axis", &CapsuleCollider::read_axis)
        .field("trigger", &CapsuleCollider::trigger_)
        .custom_field("nav", &CapsuleCollider::read_nav);
}

std::string CapsuleCollider::read_radius(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(radius_, value);
}

std::string CapsuleCollider::read_height(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(height_, value);
}

std::string CapsuleCollider::read_axis(const nlohmann::json& value, BindContext&) {
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 2) {
        return "expected 0 (x), 1 (y) or 2 (z), got " + value.dump();
    }
    axis_ = value.get<int>();
    return {};
}

void CapsuleCollider::refuse(const std::string& what) const {
    log("CapsuleCollider on '" + game_object().name() + "': ignored " + what);
}

void CapsuleCollider::set_radius(float radius) {
    if (!physics_detail::positive(radius)) {
        refuse("the radius " + std::to_string(radius) + "; it must be greater than 0");
        return;
    }
    if (radius == radius_)
        return;
    radius_ = radius;
    shape_changed({{"radius", radius_}});
}

void CapsuleCollider::set_height(float height) {
    if (!physics_detail::positive(height)) {
        refuse("the height " + std::to_string(height) + "; it must be greater than 0");
        return;
    }
    if (height == height_)
        return;
    height_ = height;
    shape_changed({{"height", height_}});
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

void CapsuleCollider::set_center(const glm::vec3& center) {
    if (!physics_detail::finite(center)) {
        refuse("a centre that is not a finite vector");
        return;
    }
    if (center == center_)
        return;
    center_ = center;
    shape_changed({{"center", nlohmann::json::array({center_.x, center_.y, center_.z})}});
}

glm::quat CapsuleCollider::local_axis() const {
    // Bullet's capsule runs along y; turn it onto the chosen axis.
    const float quarter = glm::radians(90.0f);
    if (axis_ == 0)
        return glm::angleAxis(-quarter, glm::vec3(0, 0, 1));
    if (axis_ == 2)
        return glm::angleAxis(quarter, glm::vec3(1, 0, 0));
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<btConvexShape> CapsuleCollider::make_shape(const glm::vec3& world_scale) const {
    const float along = world_scale[axis_];
    const float across = std::max(world_scale[(axis_ + 1) % 3], world_scale[(axis_ + 2) % 3]);
    const float radius = radius_ * across;
    const float height = height_ * along;
    if (radius < thinnest || height < thinnest)
        return nullptr;
    // A capsule shorter than its two caps is a sphere of its radius.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

VELMORA_COMPONENT(CapsuleCollider);

}  // namespace velmora
