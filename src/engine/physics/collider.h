// A collision volume on an object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"

class btCollisionObject;
class btConvexShape;

namespace velmora {

class BindContext;
class PhysicsWorld;

// What a collider is to the navigation mesh built when the scene loads.
enum class NavRole { none, walkable, obstacle };

// A collision volume on an object. A solid collider blocks character controllers; a trigger only
// reports who is inside it. Both are seen by ray queries. The collider follows its object's world
// placement (position, rotation, scale, parents); sizes, the trigger flag and the placement may
// change at any time and count from the next query. Only an enabled collider on an object active
// in the hierarchy takes part.
class Collider : public Component {
public:
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    NavRole nav_role() const { return nav_; }
    // Counts when the navigation mesh is next built (the scene's load builds it).
    void set_nav_role(NavRole role) { nav_ = role; }

    // Whether the world point lies inside (or on) the volume as it was last placed in the world.
    bool contains(const glm::vec3& world_point) const;
    // Whether the two volumes, as last placed in the world, share any point.
    bool overlaps(const Collider& other) const;
    // The first crossing of the segment with the volume, as a fraction of the way from `from` to
    // `to` no greater than `fraction` on the way in, with the surface normal there.
    bool ray_test(const glm::vec3& from, const glm::vec3& to, float& fraction, glm::vec3& normal) const;
    // The volume's placement in the world, as the next query will see it.
    glm::vec3 world_center() const;
    glm::quat world_rotation() const;

    // Bookkeeping of the physics world.
    btCollisionObject* bullet_object() const { return object_.get(); }
    const btConvexShape* bullet_shape() const { return shape_.get(); }
    bool in_world() const { return world_ != nullptr; }
    bool placed() const { return placed_; }
    std::uint64_t serial() const { return serial_; }
    // Brings the Bullet object up to date; returns whether it now stands in the world.
    bool sync();
    void mark_filter_changed() { filter_dirty_ = true; }

protected:
    Collider() = default;

    void on_loaded() override;
    void on_enable() override;
    void on_disable() override;

    // The volume for the object's current world scale, or null when it collapses to nothing.
    virtual std::unique_ptr<btConvexShape> make_shape(const glm::vec3& world_scale) const = 0;
    virtual glm::vec3 local_center() const = 0;
    // The volume's rotation relative to its object (a capsule's axis).
    virtual glm::quat local_axis() const { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    // A character's capsule stays upright whatever its object's rotation.
    virtual bool upright() const { return false; }
    virtual bool can_be_trigger() const { return true; }

    // Call when a size changes: the next query rebuilds the volume, and the trace notes the change.
    void shape_changed(nlohmann::json detail);
    void log(const std::string& line) const;
    std::string read_nav(const nlohmann::json& value, BindContext& context);

    bool trigger_ = false;
    NavRole nav_ = NavRole::none;

private:
    friend class PhysicsWorld;
    void trace_change(nlohmann::json detail) const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btConvexShape> shape_;
    std::uint64_t serial_ = 0;
    std::uint64_t synced_transform_ = 0;
    glm::vec3 synced_scale_{-1.0f};
    bool shape_dirty_ = true;
    bool filter_dirty_ = true;
    bool placed_ = false;
};

}  // namespace velmora
