// The scene's collision world (Bullet's collision module).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/layers.h"
#include "engine/core/scene_system.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/trigger_contacts.h"

class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;

namespace velmora {

class CharacterController;
class Collider;
class GameObject;
class RigidBody;
class Scene;

// The scene's collision world (Bullet's collision module): ray queries, trigger volumes and the
// sweeps of character controllers. Colliders add themselves while they are enabled on an active
// object. Before every query the world takes the objects' current placement from the scene.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int order() const override { return system_order::physics; }
    void after_load(Scene& scene) override;
    // Trigger overlaps of this frame: enter, stay and exit on both objects' behaviours.
    void after_updates(Scene& scene) override;

    // The nearest collider along the ray within max_distance, on the layers of the mask. A collider
    // that contains the origin is never hit, so a player standing in a trigger box sees past it.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                                      LayerMask mask = default_raycast_mask, bool include_triggers = true);

    // Whether a trigger contact between the two is under way (entered and not yet left).
    bool in_contact(const Collider& a, const Collider& b) const { return contacts_.in_contact(a, b); }
    int contact_count() const { return contacts_.count(); }

    // Brings Bullet up to date with the scene. Cheap when nothing moved.
    void sync();
    // After a query's owner moved only its own object: brings just that object and its children up
    // to date, when the rest of the world was up to date at `epoch_before`.
    void sync_moved(GameObject& root, std::uint64_t epoch_before);
    // Changes whenever any collider is placed, moved, resized, added or removed.
    std::uint64_t geometry_version() const { return geometry_version_; }
    void geometry_changed() { ++geometry_version_; }

    // What every query's answer depends on besides its own arguments: where each collider stands in
    // Bullet and its shape and kind, which colliders and bodies there are, and the scene's layers and
    // parents. The same state and arguments give the same answer, so a query asked again with nothing
    // changed (the nurse standing through a conversation) is answered from the last time.
    struct QueryState {
        std::uint64_t colliders = 0;
        std::uint64_t layers_and_parents = 0;
        bool operator==(const QueryState&) const = default;
    };
    QueryState query_state() const;
    // A collider's placement, shape or kind in Bullet has really changed (not only been looked at).
    void colliders_changed() { ++collider_version_; }

    Scene& scene() const { return *scene_; }
    btCollisionWorld& bullet() { return *world_; }
    // Writes a problem to the log the first time it is seen, so a fault repeated every frame
    // leaves one line.
    void report_once(const std::string& line);

    // Bookkeeping of the components.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void changed() { dirty_ = true; }
    // Whether the collider moves as a body (a character controller or a collider of a rigid body),
    // which is what trigger volumes notice.
    bool is_body(const Collider& collider) const;

private:
    void find_overlaps(Collider& body, std::vector<TriggerContacts::Pair>& pairs);
    std::optional<RaycastHit> cast_ray(const glm::vec3& origin, const glm::vec3& unit, float reach,
                                       LayerMask mask, bool include_triggers);
    void sync_tree(GameObject& object);
    bool events_allowed() const;

    Scene* scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<CharacterController*> controllers_;
    std::vector<RigidBody*> bodies_;
    std::uint64_t next_serial_ = 1;
    std::uint64_t synced_epoch_ = 0;
    std::uint64_t geometry_version_ = 1;
    std::uint64_t collider_version_ = 1;
    bool dirty_ = true;
    // The last look rays and what they hit, while the query state stays the same.
    struct RememberedRay {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f};
        float max_distance = 0.0f;
        LayerMask mask = 0;
        bool include_triggers = false;
        std::optional<RaycastHit> hit;
    };
    static constexpr std::size_t remembered_ray_count = 4;
    std::vector<RememberedRay> remembered_rays_;
    std::size_t next_remembered_ray_ = 0;
    QueryState rays_state_;
    // The trigger pairs of the last frame that looked for them, and the state they were found in.
    std::vector<TriggerContacts::Pair> overlap_pairs_;
    std::optional<QueryState> overlaps_state_;
    TriggerContacts contacts_;
    std::set<std::string> reported_;
};

}  // namespace velmora
