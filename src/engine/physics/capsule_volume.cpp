// What a capsule collider and a character's walking capsule have in common.

#include "engine/physics/capsule_volume.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/value_readers.h"

namespace velmora {

namespace {
// Keeps the radius, height and centre shared by the capsule kinds and builds their Bullet shape. A
// setter checks its value, stores it and calls shape_changed(), which marks the shape for
// rebuilding at the next sync. That rebuild calls the derived class's make_shape(), which scales
// the sizes and hands them to capsule_shape(). Scaled sizes below this limit give no shape at all.
constexpr float thinnest = 1e-5f;
}  // namespace

CapsuleVolume::CapsuleVolume(const char* kind, float radius, float height, const glm::vec3& center)
    : kind_(kind), radius_(radius), height_(height), center_(center) {}

std::string CapsuleVolume::read_radius(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(radius_, value);
}

std::string CapsuleVolume::read_height(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(height_, value);
}

void CapsuleVolume::refuse(const std::string& what) const {
    log(std::string(kind_) + " on '" + game_object().name() + "': ignored " + what);
}

void CapsuleVolume::set_radius(float radius) {
    if (!physics_detail::positive(radius)) {
        refuse("the radius " + std::to_string(radius) + "; it must be greater than 0");
        return;
    }
    // Setting the same value again neither rebuilds the shape nor adds a trace entry.
    if (radius == radius_)
        return;
    radius_ = radius;
    shape_changed({{"radius", radius_}});
}

void CapsuleVolume::set_height(float height) {
    if (!physics_detail::positive(height)) {
        refuse("the height " + std::to_string(height) + "; it must be greater than 0");
        return;
    }
    if (height == height_)
        return;
    height_ = height;
    shape_changed({{"height", height_}});
}

void CapsuleVolume::set_center(const glm::vec3& center) {
    if (!physics_detail::finite(center)) {
        refuse("a centre that is not a finite vector");
        return;
    }
    if (center == center_)
        return;
    center_ = center;
    shape_changed({{"center", nlohmann::json::array({center_.x, center_.y, center_.z})}});
}

std::unique_ptr<btConvexShape> CapsuleVolume::capsule_shape(float radius, float height) {
    // Collider::sync() takes the null as a sign to remove the object from the Bullet world until
    // it has a size again.
    if (radius < thinnest || height < thinnest)
        return nullptr;
    // Bullet wants the distance between the cap centres, not the full height. Radius 0.3 and
    // height 1.8 give 1.2; height 0.5 would give -0.1, which is raised to 0 and leaves a sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace velmora
