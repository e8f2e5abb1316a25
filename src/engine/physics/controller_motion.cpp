// One move of a character's capsule.

#include "engine/physics/controller_motion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace velmora {

using physics_detail::pose;
using physics_detail::to_bt;
using physics_detail::to_glm;
namespace groups = physics_detail::groups;

namespace {

constexpr int slide_iterations = 5;
constexpr int depenetration_iterations = 4;
// A hit whose normal faces the motion less than this is a surface being slid along, not one
// being run into.
constexpr float grazing = 0.01f;
constexpr float tiny = 1e-6f;
// How far past a ledge's edge its face is looked for.
constexpr float edge_probe = 0.02f;

// The character never collides with its own object or with what it carries (its children).
bool belongs_to(const GameObject& object, const GameObject& owner) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &owner)
            return true;
    }
    return false;
}

bool solid_for(const btBroadphaseProxy* proxy, const GameObject& owner) {
    if (!(proxy->m_collisionFilterGroup & groups::solid))
        return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return !belongs_to(collider->game_object(), owner);
}

class SolidSweep : public btCollisionWorld::ConvexResultCallback {
public:
    SolidSweep(const GameObject& owner, const glm::vec3& direction) : owner_(owner), direction_(direction) {
        m_collisionFilterGroup = groups::query;
        m_collisionFilterMask = groups::solid;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return solid_for(proxy, owner_); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
        const btVector3 n = normal_in_world ? result.m_hitNormalLocal
                                            : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                  result.m_hitNormalLocal;
        glm::vec3 normal = to_glm(n);
        const float length = glm::length(normal);
        if (!(length > tiny))
            return m_closestHitFraction;
        normal /= length;
        if (glm::dot(normal, direction_) > -grazing)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit_normal = normal;
        hit_point = to_glm(normal_in_world
                               ? result.m_hitPointLocal
                               : result.m_hitCollisionObject->getWorldTransform() * result.m_hitPointLocal);
        hit = true;
        return result.m_hitFraction;
    }

    bool hit = false;
    glm::vec3 hit_normal{0.0f};
    glm::vec3 hit_point{0.0f};

private:
    const GameObject& owner_;
    glm::vec3 direction_;
};

class DeepestPenetration : public btCollisionWorld::ContactResultCallback {
public:
    DeepestPenetration(const GameObject& owner, const btCollisionObject& probe)
        : owner_(owner), probe_(probe) {
        m_collisionFilterGroup = groups::query;
        m_collisionFilterMask = groups::solid;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return solid_for(proxy, owner_); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = point.getDistance();
        if (distance >= depth)
            return 0;
        // The normal lies on the second object and points at the first.
        const glm::vec3 n = to_glm(point.m_normalWorldOnB);
        depth = distance;
        push = first->getCollisionObject() == &probe_ ? n : -n;
        return 0;
    }

    float depth = 0.0f;
    glm::vec3 push{0.0f};

private:
    const GameObject& owner_;
    const btCollisionObject& probe_;
};

}  // namespace

ControllerMotion::ControllerMotion(PhysicsWorld& world, const GameObject& owner, const btConvexShape& capsule,
                                   Settings settings)
    : world_(world), owner_(owner), capsule_(capsule), settings_(settings) {}

ControllerMotion::Result ControllerMotion::move(const glm::vec3& start, const glm::vec3& delta,
                                                bool was_grounded, bool may_overlap) {
    const glm::vec3 center = may_overlap ? depenetrate(start) : start;
    btVector3 low;
    btVector3 high;
    capsule_.getAabb(pose(center), low, high);
    start_bottom_ = low.y();
    const glm::vec3 across(delta.x, 0.0f, delta.z);
    const bool walking = glm::length(across) > tiny;
    const float upward = std::max(delta.y, 0.0f);
    const float downward = std::max(-delta.y, 0.0f);

    // Level: the move as asked.
    float risen = 0.0f;
    const glm::vec3 lifted = upward > 0.0f ? rise(center, upward, risen) : center;
    glm::vec3 level_end = lifted;
    bool clean = true;
    if (walking) {
        level_end = slide(lifted, across, true);
        clean = glm::length(level_end - lifted - across) <= tiny;
    }
    bool grounded = false;
    level_end = settle(level_end, downward, grounded);
    if (!walking || !was_grounded || settings_.step_offset <= 0.0f || (clean && grounded)) {
        return {level_end, grounded};
    }

    // Something stopped the level walk (a ledge, a ramp) or it left the ground: try it stepped, up by
    // the step, across and down again onto what is there. A low ceiling takes the height from the
    // step first. The stepped walk wins only if it stands and gets further.
    const glm::vec3 raised = rise(center, settings_.step_offset + upward, risen);
    const float step_used = std::clamp(risen - upward, 0.0f, settings_.step_offset);
    const glm::vec3 across_end = slide(raised, across, true);
    bool stands = false;
    const glm::vec3 stepped_end = settle(across_end, step_used + downward, stands);
    const float stepped_progress = glm::dot(across_end - raised, across);
    const float level_progress = glm::dot(level_end - lifted, across);
    if (stands && (!grounded || stepped_progress > level_progress + tiny))
        return {stepped_end, true};
    return {level_end, grounded};
}

glm::vec3 ControllerMotion::depenetrate(glm::vec3 center) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&capsule_));
    for (int i = 0; i < depenetration_iterations; ++i) {
        probe.setWorldTransform(pose(center));
        DeepestPenetration deepest(owner_, probe);
        world_.bullet().contactTest(&probe, deepest);
        if (deepest.depth > -tiny)
            break;
        center += deepest.push * (-deepest.depth + settings_.skin * 0.5f);
    }
    return center;
}

std::optional<ControllerMotion::Hit> ControllerMotion::sweep(const glm::vec3& from, const glm::vec3& motion) {
    const float length = glm::length(motion);
    if (!(length > tiny))
        return std::nullopt;
    SolidSweep sweep(owner_, motion / length);
    world_.bullet().convexSweepTest(&capsule_, pose(from), pose(from + motion), sweep);
    if (!sweep.hit)
        return std::nullopt;
    return Hit{sweep.m_closestHitFraction * length, sweep.hit_normal, sweep.hit_point};
}

glm::vec3 ControllerMotion::slide(glm::vec3 center, glm::vec3 motion, bool as_walls) {
    const glm::vec3 wanted = motion;
    std::vector<glm::vec3> planes;
    for (int i = 0; i < slide_iterations; ++i) {
        const float length = glm::length(motion);
        if (!(length > tiny))
            break;
        const glm::vec3 direction = motion / length;
        const auto hit = sweep(center, motion);
        if (!hit) {
            center += motion;
            break;
        }
        const float travel = std::clamp(hit->distance - settings_.skin, 0.0f, length);
        center += direction * travel;
        const glm::vec3 leftover = direction * (length - travel);

        glm::vec3 normal = hit->normal;
        if (as_walls && !walkable(normal)) {
            // Walking, anything too steep to stand on is a wall: slide along it, never up it.
            const glm::vec3 flat(normal.x, 0.0f, normal.z);
            if (glm::length(flat) > tiny)
                normal = glm::normalize(flat);
        }
        glm::vec3 next = leftover - normal * glm::dot(leftover, normal);
        if (!planes.empty()) {
            // Against a second surface: follow the crease between the two, or stop in a corner.
            const glm::vec3 crease = glm::cross(planes.back(), normal);
            if (glm::length(crease) > tiny) {
                const glm::vec3 along = glm::normalize(crease);
                next = along * glm::dot(leftover, along);
            }
        }
        planes.push_back(normal);
        // Never let a slide turn the character back against where it was going.
        if (glm::dot(next, wanted) <= 0.0f)
            break;
        motion = next;
    }
    return center;
}

bool ControllerMotion::on_walkable_edge(const Hit& hit) {
    // The rounded bottom meets a ledge's edge with a slanted normal; the face under the contact
    // tells whether it is a floor's edge or a slope. Look just past the edge, down onto it.
    const glm::vec3 flat(hit.normal.x, 0.0f, hit.normal.z);
    if (!(glm::length(flat) > tiny))
        return false;
    if (hit.point.y > start_bottom_ + settings_.step_offset + settings_.skin)
        return false;
    const glm::vec3 from = hit.point - glm::normalize(flat) * edge_probe + glm::vec3(0.0f, edge_probe, 0.0f);
    const auto below =
        world_.raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), edge_probe * 2.0f, ~LayerMask{0}, false);
    // The face must be the edge's own, at the contact's height, not a floor further down.
    return below && walkable(below->normal) && below->point.y >= hit.point.y - edge_probe * 0.25f &&
           !belongs_to(below->collider->game_object(), owner_);
}

glm::vec3 ControllerMotion::rise(glm::vec3 center, float up, float& risen) {
    const auto hit = sweep(center, glm::vec3(0.0f, up, 0.0f));
    risen = hit ? std::clamp(hit->distance - settings_.skin, 0.0f, up) : up;
    center.y += risen;
    return center;
}

glm::vec3 ControllerMotion::settle(glm::vec3 center, float down, bool& grounded) {
    grounded = false;
    // The sweep looks a little further than the move, so a character resting on the floor at its
    // skin's distance still finds the ground under it.
    const float probe = settings_.skin * 2.0f + 0.001f;
    const auto hit = sweep(center, glm::vec3(0.0f, -(down + probe), 0.0f));
    if (!hit) {
        center.y -= down;
        return center;
    }
    const float travel = std::clamp(hit->distance - settings_.skin, 0.0f, down);
    center.y -= travel;
    if (walkable(hit->normal) || on_walkable_edge(*hit)) {
        grounded = true;
        return center;
    }
    // Too steep to stand on: what is left of the fall runs down along the slope.
    const glm::vec3 fall(0.0f, -(down - travel), 0.0f);
    return slide(center, fall - hit->normal * glm::dot(fall, hit->normal), false);
}

}  // namespace velmora
