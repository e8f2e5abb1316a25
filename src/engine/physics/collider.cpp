// A collision volume on an object.

#include "engine/physics/collider.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace velmora {

using physics_detail::pose;
using physics_detail::to_bt;
using physics_detail::to_glm;
namespace groups = physics_detail::groups;

// Defined here because the header only forward-declares the Bullet types, and the unique_ptr
// members need them complete to delete them.
Collider::~Collider() = default;

void Collider::set_trigger(bool trigger) {
    if (trigger == trigger_)
        return;
    if (trigger && !can_be_trigger()) {
        log(type_name() + " on '" + game_object().name() + "' cannot be a trigger; it stays solid");
        return;
    }
    trigger_ = trigger;
    // Only the collision group depends on this flag, so the shape is kept and sync() just
    // refreshes the filter.
    filter_dirty_ = true;
    if (world_)
        world_->changed();
    trace_change({{"trigger", trigger_}});
}

glm::vec3 Collider::world_center() const {
    return game_object().transform_point(local_center());
}

glm::quat Collider::world_rotation() const {
    if (upright())
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The local axis applies first, then the object's rotation.
    return glm::normalize(game_object().rotation() * local_axis());
}

namespace {
// Points this close to a surface count as inside.
constexpr btScalar surface_tolerance = 1e-5f;
}  // namespace

bool Collider::contains(const glm::vec3& world_point) const {
    // Shape and placement are separate conditions, and the transform below is valid only after a
    // successful sync.
    if (!placed_ || !shape_)
        return false;
    const btTransform& placement = object_->getWorldTransform();
    if (shape_->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 local = placement.invXform(to_bt(world_point));
        // isInside measures against the box without its margin.
        const auto& box = static_cast<const btBoxShape&>(*shape_);
        return box.isInside(local, box.getMargin() + surface_tolerance);
    }
    if (shape_->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        // Within the radius of the capsule's core segment (Bullet's capsules run along local y).
        const auto& capsule = static_cast<const btCapsuleShape&>(*shape_);
        const btVector3 local = placement.invXform(to_bt(world_point));
        const btScalar half = capsule.getHalfHeight();
        // The nearest point of the core segment. With half 0.6 and radius 0.3, a point at y 0.8 on
        // the axis is clamped to 0.6, leaving a distance of 0.2, so it is inside.
        const btVector3 core(0, std::clamp(local.y(), -half, half), 0);
        const btScalar reach = capsule.getRadius() + surface_tolerance;
        return local.distance2(core) <= reach * reach;
    }
    // Other shapes: the point is treated as a sphere of radius 0, and the signed distance is
    // negative inside the shape.
    btGjkEpaSolver2::sResults results;
    return btGjkEpaSolver2::SignedDistance(to_bt(world_point), 0, shape_.get(), placement, results) <=
           surface_tolerance;
}

bool Collider::overlaps(const Collider& other) const {
    if (!placed_ || !shape_ || !other.placed_ || !other.shape_)
        return false;
    // GJK between the cores of the two shapes (Bullet keeps a margin around each): they overlap when
    // the cores meet or come closer than the two margins. No penetration depth is needed.
    btGjkEpaSolver2::sResults results;
    const bool apart =
        btGjkEpaSolver2::Distance(shape_.get(), object_->getWorldTransform(), other.shape_.get(),
                                  other.object_->getWorldTransform(), btVector3(1, 0, 0), results);
    // Distance() returns false both when the cores meet and when GJK fails, so the status tells
    // them apart; a failure counts as no overlap.
    if (!apart)
        return results.status == btGjkEpaSolver2::sResults::Penetrating;
    return results.distance <= shape_->getMargin() + other.shape_->getMargin();
}

bool Collider::ray_test(const glm::vec3& from, const glm::vec3& to, float& fraction,
                        glm::vec3& normal) const {
    if (!placed_ || !shape_)
        return false;
    const btTransform& placement = object_->getWorldTransform();
    if (shape_->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Exact against the box's faces in its own frame (Bullet's general convex ray test only
        // converges to about a centimetre).
        const btVector3 half = static_cast<const btBoxShape&>(*shape_).getHalfExtentsWithMargin();
        // Goes in as the furthest fraction allowed and comes out as the entry point. Moving both
        // ends into the box's frame leaves fractions along the segment unchanged.
        btScalar param = fraction;
        btVector3 local_normal(0, 0, 0);
        if (!btRayAabb(placement.invXform(to_bt(from)), placement.invXform(to_bt(to)), -half, half, param,
                       local_normal)) {
            return false;
        }
        fraction = param;
        // btRayAabb gives the normal facing into the box.
        normal = -to_glm(placement.getBasis() * local_normal);
        return true;
    }
    // Capsules: the GJK cast treats the rounded surface exactly.
    btCollisionWorld::ClosestRayResultCallback result(to_bt(from), to_bt(to));
    // Starting from the caller's fraction discards anything further away, so a caller can pass its
    // nearest hit so far.
    result.m_closestHitFraction = fraction;
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(pose(from), pose(to), object_.get(), shape_.get(), placement, result);
    if (!result.hasHit())
        return false;
    fraction = result.m_closestHitFraction;
    normal = to_glm(result.m_hitNormalWorld);
    return true;
}

bool Collider::sync() {
    const GameObject& object = game_object();
    const bool moved = object.transform_serial() != synced_transform_;
    if (!moved && !shape_dirty_ && !filter_dirty_)
        return placed_;
    world_->geometry_changed();
    // Only a real change of what Bullet holds changes the answers of queries: an object turned about
    // an upright capsule's axis, say, leaves its placement as it was.
    bool changed = filter_dirty_ || shape_dirty_ || !placed_;
    btCollisionWorld& bullet = world_->bullet();
    if (!object_) {
        object_ = std::make_unique<btCollisionObject>();
        object_->setUserPointer(this);
    }
    if (moved || shape_dirty_) {
        const glm::vec3 scale = glm::abs(object.lossy_scale());
        if (shape_dirty_ || scale != synced_scale_) {
            changed = true;
            std::unique_ptr<btConvexShape> shape = make_shape(scale);
            if (!shape && placed_) {
                bullet.removeCollisionObject(object_.get());
                placed_ = false;
            }
            object_->setCollisionShape(shape.get());
            shape_ = std::move(shape);
            synced_scale_ = scale;
            shape_dirty_ = false;
        }
        const btTransform placement = pose(world_center(), world_rotation());
        changed = changed || !(placement == object_->getWorldTransform());
        object_->setWorldTransform(placement);
        synced_transform_ = object.transform_serial();
    }
    const int group = trigger_ ? groups::trigger : groups::solid;
    if (!shape_) {
        // Scaled down to nothing: out of every query until it has a size again.
    } else if (!placed_) {
        bullet.addCollisionObject(object_.get(), group, groups::query);
        placed_ = true;
    } else {
        object_->getBroadphaseHandle()->m_collisionFilterGroup = group;
        bullet.updateSingleAabb(object_.get());
    }
    filter_dirty_ = false;
    if (changed)
        world_->colliders_changed();
    return placed_;
}

// A collider of the navigation mesh makes sure the scene has its navigation before loading ends.
void Collider::on_loaded() {
    if (nav_ != NavRole::none)
        scene().system<NavigationWorld>();
}

void Collider::on_enable() {
    scene().system<PhysicsWorld>().add(*this);
}

void Collider::on_disable() {
    // Looks the world up without requiring one, as there is nothing to leave if it does not exist.
    if (auto* world = scene().find_system<PhysicsWorld>())
        world->remove(*this);
}

void Collider::shape_changed(nlohmann::json detail) {
    // Set even outside a world, so a size changed while disabled is applied at the first sync
    // after enabling.
    shape_dirty_ = true;
    if (world_)
        world_->changed();
    trace_change(std::move(detail));
}

void Collider::trace_change(nlohmann::json detail) const {
    auto& trace = scene().engine().trace();
    if (!trace.enabled())
        return;
    // Adds the component's type to the changed values, as in a radius of 0.5 together with the
    // type name.
    detail["type"] = type_name();
    trace.emit("collider", &game_object(), std::move(detail));
}

void Collider::log(const std::string& line) const {
    scene().engine().log().write(line);
}

std::string Collider::read_nav(const nlohmann::json& value, BindContext&) {
    if (value == "none") {
        nav_ = NavRole::none;
    } else if (value == "walkable") {
        nav_ = NavRole::walkable;
    } else if (value == "obstacle") {
        nav_ = NavRole::obstacle;
    } else {
        // Values that are not strings match none of the names and end here too, with the current
        // role unchanged.
        return "expected \"none\", \"walkable\" or \"obstacle\", got " + value.dump();
    }
    return {};
}

}  // namespace velmora
