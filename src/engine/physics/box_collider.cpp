// A box of `size` around `center`, both in the object's local space.

#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/value_readers.h"

namespace velmora {

namespace {
// A box thinner than this on any side is treated as gone (its object was scaled down to nothing).
constexpr float thinnest = 1e-5f;

nlohmann::json as_json(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}
}  // namespace

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    type.custom_field("size", &BoxCollider::read_size, kind_of<glm::vec3>)
        .field("center", &BoxCollider::center_)
        .field("trigger", &BoxCollider::trigger_)
        .custom_field("nav", &BoxCollider::read_nav, kind_of<std::string>);
}

// Fills size_ directly, without the shape_changed call that set_size makes.
std::string BoxCollider::read_size(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive_size(size_, value);
}

void BoxCollider::set_size(const glm::vec3& size) {
    if (!physics_detail::positive_size(size)) {
        log("BoxCollider on '" + game_object().name() + "': ignored the size " + as_json(size).dump() +
            "; every side must be greater than 0");
        return;
    }
    // The same size again ends here, without a shape_changed call.
    if (size == size_)
        return;
    // Stored before shape_changed, so that a shape made from then on uses the new size.
    size_ = size;
    shape_changed({{"size", as_json(size_)}});
}

void BoxCollider::set_center(const glm::vec3& center) {
    // Any finite centre will do, negative or zero included, unlike a size.
    if (!physics_detail::finite(center)) {
        log("BoxCollider on '" + game_object().name() + "': ignored a centre that is not a finite vector");
        return;
    }
    if (center == center_)
        return;
    center_ = center;
    shape_changed({{"center", as_json(center_)}});
}

// Bullet's box takes half sizes: a size of (2, 1, 1) at scale (1, 3, 1) gives (1, 1.5, 0.5). The
// centre is not part of the shape; local_center hands it over separately.
std::unique_ptr<btConvexShape> BoxCollider::make_shape(const glm::vec3& world_scale) const {
    const glm::vec3 half = size_ * world_scale * 0.5f;
    // A negative scale makes a negative half size, so a mirrored box gets no shape either.
    if (half.x < thinnest || half.y < thinnest || half.z < thinnest)
        return nullptr;
    return std::make_unique<btBoxShape>(physics_detail::to_bt(half));
}

VELMORA_COMPONENT(BoxCollider);

}  // namespace velmora
