// The scene's collision world (Bullet's collision module).

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace velmora {

using physics_detail::finite;
using physics_detail::to_bt;
using physics_detail::to_glm;
namespace groups = physics_detail::groups;

namespace {

// Rays longer than this are cut to it: float precision along a longer ray is worse than the ward's
// smallest object.
constexpr float longest_ray = 10000.0f;

// The cast is unchecked, so whatever enters the broadphase must carry its Collider as user
// pointer.
Collider* collider_of(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

// Colliders never pair with one another, so Bullet's pools of contact manifolds and pair algorithms
// serve only the character's push out of solids, one pair at a time. Bullet's default of 4096 of
// each holds megabytes for nothing (twice over while a scene loads beside the one it replaces);
// past a pool Bullet allocates as needed.
btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

// Nearest hit on the wanted layers, skipping every collider that contains the ray's origin. The
// broadphase offers the colliders whose bounds the ray crosses; each is tested exactly.
class NearestRay : public btBroadphaseRayCallback {
public:
    NearestRay(const glm::vec3& from, const glm::vec3& to, LayerMask mask, bool include_triggers)
        : from_(from),
          to_(to),
          mask_(mask),
          wanted_(groups::solid | (include_triggers ? groups::trigger : 0)) {
        // Bullet's box test works with inverse directions. An axis the ray does not move along has
        // none, so it gets a huge number instead of a division by zero.
        const btVector3 direction = to_bt(glm::normalize(to - from));
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = glm::length(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & wanted_))
            return true;
        const Collider* collider = collider_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!(mask_ & layer_bit(collider->game_object().layer())))
            return true;
        // ray_test starts from the best fraction so far. With best at 0.4 a hit at 0.6 is dropped,
        // and of two equally near hits the first one found stays.
        float fraction = best;
        glm::vec3 normal(0.0f);
        if (!collider->ray_test(from_, to_, fraction, normal) || fraction >= best)
            return true;
        // Asked last, so only a collider that would win pays for it. best is still unchanged here,
        // so a collider around the origin does not hide what lies behind it.
        if (collider->contains(from_))
            return true;
        best = fraction;
        hit = const_cast<Collider*>(collider);
        hit_normal = normal;
        return true;
    }

    Collider* hit = nullptr;
    // A fraction of the ray, 0 at from_ and 1 at to_. A hit must be below it, so one exactly at
    // the far end does not count.
    float best = 1.0f;
    glm::vec3 hit_normal{0.0f};

private:
    glm::vec3 from_;
    glm::vec3 to_;
    LayerMask mask_;
    int wanted_;
};

// Every collider that overlaps a body and makes a trigger pair with it.
class TriggerOverlaps : public btBroadphaseAabbCallback {
public:
    TriggerOverlaps(Collider& body, std::vector<TriggerContacts::Pair>& pairs)
        : body_(body),
          pairs_(pairs),
          // A trigger body meets everything; a solid body meets triggers only.
          wanted_(groups::trigger | (body.is_trigger() ? groups::solid : 0)) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & wanted_))
            return true;
        Collider* other = collider_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // The body's own bounds are inside the query, so it is offered to itself; comparing
        // objects drops it together with its siblings on the same object.
        if (&other->game_object() == &body_.game_object() || !body_.overlaps(*other))
            return true;
        Collider* a = &body_;
        Collider* b = other;
        // Ordering by serial gives a pair one form: serials 7 and 3 are stored as 3, 7 whichever
        // side found them. The search below relies on this to keep a pair once when both sides are
        // bodies.
        if (b->serial() < a->serial())
            std::swap(a, b);
        const bool known = std::any_of(pairs_.begin(), pairs_.end(),
                                       [&](const TriggerContacts::Pair& p) { return p.a == a && p.b == b; });
        if (!known)
            pairs_.push_back({a, b});
        return true;
    }

private:
    Collider& body_;
    std::vector<TriggerContacts::Pair>& pairs_;
    int wanted_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(small_pools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get())),
      contacts_(scene) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders normally leave before the world goes; any left are taken out so that none points
    // into a world that no longer exists.
    for (auto* collider : std::vector<Collider*>(colliders_))
        remove(*collider);
}

bool PhysicsWorld::events_allowed() const {
    // While a scene is being unloaded (it is no longer the engine's scene) nothing of it may run.
    return scene_->loaded() && scene_->engine().scene() == scene_;
}

// Lines are compared as whole texts, so a message containing a changing number would be logged
// each time and make the set grow.
void PhysicsWorld::report_once(const std::string& line) {
    if (reported_.insert(line).second)
        scene_->engine().log().write(line);
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_ == this)
        return;
    if (collider.serial_ == 0)
        collider.serial_ = next_serial_++;
    collider.world_ = this;
    collider.synced_transform_ = 0;
    collider.filter_dirty_ = true;
    colliders_.push_back(&collider);
    ++geometry_version_;
    colliders_changed();
    if (auto* controller = as_kind<CharacterController>(collider))
        controllers_.push_back(controller);
    dirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ != this)
        return;
    if (collider.placed_)
        world_->removeCollisionObject(collider.object_.get());
    collider.placed_ = false;
    collider.world_ = nullptr;
    ++geometry_version_;
    colliders_changed();
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), &collider), controllers_.end());
    dirty_ = true;
    contacts_.end_all_of(collider, events_allowed());
}

void PhysicsWorld::add(RigidBody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end())
        bodies_.push_back(&body);
    colliders_changed();
}

void PhysicsWorld::remove(RigidBody& body) {
    auto found = std::find(bodies_.begin(), bodies_.end(), &body);
    if (found == bodies_.end())
        return;
    bodies_.erase(found);
    colliders_changed();
    // Contacts that only the body made possible end now.
    const GameObject* object = &body.game_object();
    contacts_.end_where(
        [&](const Collider& a, const Collider& b) {
            const bool involved = &a.game_object() == object || &b.game_object() == object;
            return involved && !is_body(a) && !is_body(b);
        },
        events_allowed());
}

bool PhysicsWorld::is_body(const Collider& collider) const {
    if (as_kind<const CharacterController>(collider))
        return true;
    const GameObject* object = &collider.game_object();
    return std::any_of(bodies_.begin(), bodies_.end(),
                       [&](const RigidBody* b) { return &b->game_object() == object; });
}

PhysicsWorld::QueryState PhysicsWorld::query_state() const {
    return {collider_version_, scene_->layer_and_parent_epoch()};
}

void PhysicsWorld::sync() {
    const std::uint64_t epoch = scene_->transform_epoch();
    if (epoch == synced_epoch_ && !dirty_)
        return;
    for (auto* collider : colliders_)
        collider->sync();
    // The epoch was read before the loop, so a transform changed while colliders sync leaves a
    // difference and the next call runs again.
    synced_epoch_ = epoch;
    dirty_ = false;
}

// If the world was synced at epoch 10 and the owner's move made it 11, syncing its tree and
// storing 11 spares the full pass. Had the world been at 9, storing 11 would lose the other
// pending moves, so it returns instead.
void PhysicsWorld::sync_moved(GameObject& root, std::uint64_t epoch_before) {
    if (dirty_ || synced_epoch_ != epoch_before)
        return;  // more has changed: the next full sync takes it all
    sync_tree(root);
    synced_epoch_ = scene_->transform_epoch();
}

void PhysicsWorld::sync_tree(GameObject& object) {
    for (auto* collider : object.get_components<Collider>()) {
        if (collider->world_ == this)
            collider->sync();
    }
    for (auto* child : object.children())
        sync_tree(*child);
}

void PhysicsWorld::after_load(Scene&) {
    sync();
    // Colliders arrive one by one while the scene loads; one balanced tree makes every query cheaper.
    static_cast<btDbvtBroadphase&>(*broadphase_).optimize();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float max_distance, LayerMask mask, bool include_triggers) {
    if (!finite(origin) || !finite(direction)) {
        report_once("raycast ignored: its origin or direction is not a finite vector");
        return std::nullopt;
    }
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) {
        report_once("raycast ignored: its direction has no length");
        return std::nullopt;
    }
    if (std::isnan(max_distance) || max_distance <= 0.0f) {
        report_once("raycast ignored: its length must be greater than 0");
        return std::nullopt;
    }
    const float reach = std::min(max_distance, longest_ray);
    sync();
    if (rays_state_ != query_state()) {
        remembered_rays_.clear();
        rays_state_ = query_state();
    }
    for (const auto& ray : remembered_rays_) {
        if (ray.origin == origin && ray.direction == direction && ray.max_distance == max_distance &&
            ray.mask == mask && ray.include_triggers == include_triggers) {
            return ray.hit;
        }
    }
    auto hit = cast_ray(origin, direction / length, reach, mask, include_triggers);
    RememberedRay remembered{origin, direction, max_distance, mask, include_triggers, hit};
    if (remembered_rays_.size() < remembered_ray_count) {
        remembered_rays_.push_back(remembered);
    } else {
        remembered_rays_[next_remembered_ray_] = remembered;
        next_remembered_ray_ = (next_remembered_ray_ + 1) % remembered_ray_count;
    }
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::cast_ray(const glm::vec3& origin, const glm::vec3& unit, float reach,
                                                 LayerMask mask, bool include_triggers) {
    const glm::vec3 end = origin + unit * reach;
    NearestRay ray(origin, end, mask, include_triggers);
    broadphase_->rayTest(to_bt(origin), to_bt(end), ray);
    if (!ray.hit)
        return std::nullopt;
    RaycastHit hit;
    hit.collider = ray.hit;
    hit.object = &ray.hit->game_object();
    hit.distance = ray.best * reach;
    hit.point = origin + unit * hit.distance;
    const float normal_length = glm::length(ray.hit_normal);
    hit.normal = normal_length > 0 ? ray.hit_normal / normal_length : -unit;
    return hit;
}

void PhysicsWorld::find_overlaps(Collider& body, std::vector<TriggerContacts::Pair>& pairs) {
    if (!body.placed())
        return;
    TriggerOverlaps overlaps(body, pairs);
    // An unplaced collider has no broadphase handle, hence the return above. These bounds only
    // gather candidates; overlaps decides.
    const btBroadphaseProxy* bounds = body.bullet_object()->getBroadphaseHandle();
    broadphase_->aabbTest(bounds->m_aabbMin, bounds->m_aabbMax, overlaps);
}

void PhysicsWorld::after_updates(Scene&) {
    sync();
    // Lets the broadphase settle moved colliders into its static tree, a little each frame. No pairs
    // come of it: colliders never pair with one another.
    broadphase_->calculateOverlappingPairs(dispatcher_.get());
    if (overlaps_state_ != query_state()) {
        overlap_pairs_.clear();
        for (auto* controller : controllers_)
            find_overlaps(*controller, overlap_pairs_);
        for (auto* body : bodies_) {
            for (auto* collider : body->game_object().get_components<Collider>()) {
                if (collider->world_ == this)
                    find_overlaps(*collider, overlap_pairs_);
            }
        }
        overlaps_state_ = query_state();
    }
    // The handlers may move, add or remove colliders: they see this frame's pairs, not a list that
    // changes under them.
    const std::vector<TriggerContacts::Pair> pairs = overlap_pairs_;
    contacts_.update(pairs, events_allowed());
}

}  // namespace velmora
