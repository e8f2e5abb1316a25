// Its place in scene order.

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {
namespace {
// Keeps a tree of objects whose placement and activity depend on their parents. A local setter
// checks and stores its value, then marks the object and its subtree dirty; a world matrix is
// rebuilt only when it is next read, after its parent's. World setters convert into the parent's
// space and pass through the local setters, so the same checks apply. Activity is instead pushed
// down at once, parents before children, with the scene told of the changes and, after loading,
// the components too.
bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

glm::quat quat_from_euler_degrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applied to a vector, this turns about z first, then x, then y. euler_degrees_from_quat takes
    // the angles out on that assumption, so the two must change together.
    return qy * qx * qz;
}

glm::vec3 euler_degrees_from_quat(const glm::quat& q) {
    // Inverse of qy * qx * qz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can leave the element just outside -1..1, where asin would give NaN.
    const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sin_x);
    float y;
    float z;
    if (std::abs(sin_x) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart, so z becomes 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20,
        // 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // asin and atan2 also give negative angles; -30 is reported as 330.
        if (degrees[i] < 0.0f)
            degrees[i] += 360.0f;
    }
    return degrees;
}

GameObject::GameObject(Scene& scene, int id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

// The components go with the object; the children are plain pointers and are not deleted here.
GameObject::~GameObject() = default;

// Stores the values without the setters' checks, and the rotation without normalizing it, so pass
// finite values and a unit quaternion. active_in_hierarchy_ keeps its value until
// refresh_hierarchy_activity runs.
void GameObject::set_initial_state(const std::string& tag, int layer, bool active, const glm::vec3& position,
                                   const glm::quat& rotation, const glm::vec3& scale) {
    tag_ = tag;
    layer_ = layer;
    scene_->on_layer_or_parent_changed();
    active_self_ = active;
    local_position_ = position;
    local_rotation_ = rotation;
    local_scale_ = scale;
    mark_transform_dirty();
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= child_count())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void GameObject::set_tag(const std::string& tag) {
    if (tag_ == tag)
        return;
    tag_ = tag;
    auto& trace = scene_->engine().trace();
    if (trace.enabled())
        trace.emit("tag", this, {{"tag", tag}});
}

// Setting the layer it already has returns early, so the scene is not told and nothing is traced.
void GameObject::set_layer(int layer) {
    if (layer_ == layer)
        return;
    layer_ = layer;
    scene_->on_layer_or_parent_changed();
    auto& trace = scene_->engine().trace();
    if (trace.enabled())
        trace.emit("layer", this, {{"layer", layer_name(layer)}});
}

// An object waiting to be destroyed keeps its flag, so it cannot be switched back on.
void GameObject::set_active(bool active) {
    if (destroy_pending_ || active_self_ == active)
        return;
    active_self_ = active;
    auto& trace = scene_->engine().trace();
    if (trace.enabled())
        trace.emit(active ? "activated" : "deactivated", this);
    // Comes after the trace, so "activated" is recorded ahead of anything that awake() does.
    refresh_hierarchy_activity(true);
}

// Works out the effective activity from the own switch, the parent's cached flag and the pending
// destruction. The parent must be refreshed first: an object switched on under an inactive parent
// stays inactive. With `notify` false the components hear nothing.
void GameObject::refresh_hierarchy_activity(bool notify) {
    const bool parent_active = parent_ == nullptr || parent_->active_in_hierarchy_;
    const bool now = active_self_ && parent_active && !destroy_pending_;
    const bool changed = now != active_in_hierarchy_;
    active_in_hierarchy_ = now;
    if (changed)
        scene_->on_activity_changed(*this);
    if (changed && notify && loaded_) {
        if (now) {
            for (auto& component : components_) {
                if (auto* behaviour = as_kind<Behaviour>(*component); behaviour && !behaviour->awoken_) {
                    // Set before the call, so that a refresh started from within awake() does not
                    // wake the same behaviour again. Switching the object off and on later does
                    // not repeat awake() either.
                    behaviour->awoken_ = true;
                    behaviour->awake();
                }
            }
        } else {
            scene_->on_object_deactivated(*this);
        }
        // A separate pass, so the behaviours woken above have finished awake() before the
        // components' effective states are refreshed.
        for (auto& component : components_)
            component->refresh_effective_state();
    }
    // When notifying, an unchanged flag ends the walk, since children depend on this object only
    // through that flag. Without notifying, the walk goes on regardless and recomputes the whole
    // subtree.
    if (changed || !notify) {
        for (auto* child_object : children_)
            child_object->refresh_hierarchy_activity(notify);
    }
}

// A null parent makes this a root. The object joins the end of the new parent's children, so child
// indices follow the order of attachment.
void GameObject::set_parent(GameObject* parent) {
    if (parent == parent_ || parent == this)
        return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    scene_->on_layer_or_parent_changed();
    mark_transform_dirty();
    // The new parent may differ in activity: moving an active object under an inactive one
    // deactivates it and its subtree.
    refresh_hierarchy_activity(true);
}

// Goes through the subtree even where it is already dirty; stopping there would leave
// transform_serial_ unchanged for a second move made before the matrix was read.
void GameObject::mark_transform_dirty() {
    world_dirty_ = true;
    ++transform_serial_;
    for (auto* child_object : children_)
        child_object->mark_transform_dirty();
    scene_->on_transform_changed();
}

void GameObject::set_local_position(const glm::vec3& position) {
    if (!finite(position)) {
        scene_->engine().log().write("ignored a non-finite position for '" + name_ + "'");
        return;
    }
    local_position_ = position;
    mark_transform_dirty();
}

void GameObject::set_local_rotation(const glm::quat& rotation) {
    // A quaternion of almost no length has no direction to normalize, and dividing by its length
    // would give unusable values. The old rotation stays.
    if (!finite(rotation) || glm::length(rotation) < 1e-6f) {
        scene_->engine().log().write("ignored an invalid rotation for '" + name_ + "'");
        return;
    }
    local_rotation_ = glm::normalize(rotation);
    mark_transform_dirty();
}

void GameObject::set_local_euler(const glm::vec3& degrees) {
    set_local_rotation(quat_from_euler_degrees(degrees));
}

void GameObject::set_local_scale(const glm::vec3& scale) {
    if (!finite(scale)) {
        scene_->engine().log().write("ignored a non-finite scale for '" + name_ + "'");
        return;
    }
    local_scale_ = scale;
    mark_transform_dirty();
}

// A point is scaled, then turned, then moved: with scale 2, a 90 degree turn about y and position
// (5, 0, 0), the local point (1, 0, 0) lands at (5, 0, -2).
void GameObject::update_world_matrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                      glm::scale(glm::mat4(1.0f), local_scale_);
    // Reading through world_matrix() rebuilds any dirty ancestors first.
    world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
    world_dirty_ = false;
}

const glm::mat4& GameObject::world_matrix() const {
    if (world_dirty_)
        update_world_matrix();
    return world_matrix_;
}

glm::vec3 GameObject::position() const {
    return glm::vec3(world_matrix()[3]);
}

glm::quat GameObject::rotation() const {
    // Multiplies the rotations up the chain rather than reading the matrix, whose axes also carry
    // scale.
    return parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
}

// Measures the matrix's axes, so signs are lost: a scale of -2 reads as 2.
glm::vec3 GameObject::lossy_scale() const {
    const glm::mat4& m = world_matrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void GameObject::set_position(const glm::vec3& world_position) {
    if (!parent_) {
        set_local_position(world_position);
        return;
    }
    // With the parent at (10, 0, 0), unturned and unscaled, world (12, 0, 0) is stored as (2, 0,
    // 0).
    set_local_position(glm::vec3(glm::inverse(parent_->world_matrix()) * glm::vec4(world_position, 1.0f)));
}

void GameObject::set_rotation(const glm::quat& world_rotation) {
    // Solves parent * local = world for the local rotation.
    set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * world_rotation : world_rotation);
}

void GameObject::set_euler(const glm::vec3& world_degrees) {
    set_rotation(quat_from_euler_degrees(world_degrees));
}

// Forward is +z, as the ward's scene files are written.
glm::vec3 GameObject::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 GameObject::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 GameObject::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 GameObject::transform_point(const glm::vec3& local_point) const {
    return glm::vec3(world_matrix() * glm::vec4(local_point, 1.0f));
}

// The inverse is computed anew on each call.
glm::vec3 GameObject::inverse_transform_point(const glm::vec3& world_point) const {
    return glm::vec3(glm::inverse(world_matrix()) * glm::vec4(world_point, 1.0f));
}

// Makes the component, links it to this object and tells the scene, then catches up with loading
// if that has already happened: on_loaded, awake, effective state, in that order. Before loading,
// those three steps are left out.
Component& GameObject::add_component(const TypeInfo& type) {
    auto component = type.create();
    component->object_ = this;
    component->type_ = &type;
    component->index_ = static_cast<int>(components_.size());
    // Taken before the pointer is moved away; the component itself stays put on the heap when the
    // list grows.
    Component& added = *component;
    components_.push_back(std::move(component));
    auto* behaviour = as_kind<Behaviour>(added);
    if (behaviour)
        scene_->register_behaviour(*behaviour);
    if (active_in_hierarchy_)
        scene_->on_component_added(added);
    if (loaded_) {
        added.on_loaded();
        if (behaviour && active_in_hierarchy_) {
            behaviour->awoken_ = true;
            behaviour->awake();
        }
        added.refresh_effective_state();
    }
    return added;
}

}  // namespace velmora
