// Its place in scene order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/component_kind.h"
#include "engine/core/layers.h"

namespace velmora {

// A node of the scene tree, holding its local placement, its own active switch and the components
// it owns, with non-owning links to its parent and children. The local values and active_self_ are
// the source; world_matrix_ and active_in_hierarchy_ are derived from them and from the parent,
// the matrix when read and the activity when refreshed. Changes therefore go through the setters,
// which mark or refresh the subtree. Component lookups walk the list in the order of adding.
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, int id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    int id() const { return id_; }
    const std::string& name() const { return name_; }

    const std::string& tag() const { return tag_; }
    void set_tag(const std::string& tag);
    bool compare_tag(const std::string& tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    void set_layer(int layer);

    // The object's own switch alone; it can be true while active_in_hierarchy() is false because
    // of a parent.
    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    // True from the moment destruction is pending, while the object still exists.
    bool is_destroyed() const { return destroy_pending_; }
    // Its place in scene order: an object made earlier comes first.
    std::uint64_t scene_order() const { return scene_order_; }

    // What the scene file says, set before the scene finishes loading (nothing is traced or notified).
    void set_initial_state(const std::string& tag, int layer, bool active, const glm::vec3& position,
                           const glm::quat& rotation, const glm::vec3& scale);

    GameObject* parent() const { return parent_; }
    // The live list: a set_parent call on a child changes it, so copy it before re-parenting in a
    // loop.
    const std::vector<GameObject*>& children() const { return children_; }
    // Null when the index is negative or past the end.
    GameObject* child(int index) const;
    int child_count() const { return static_cast<int>(children_.size()); }
    // Re-parents; keeps the local values (the world placement follows the new parent).
    void set_parent(GameObject* parent);

    // Local transform.
    const glm::vec3& local_position() const { return local_position_; }
    const glm::quat& local_rotation() const { return local_rotation_; }
    const glm::vec3& local_scale() const { return local_scale_; }
    void set_local_position(const glm::vec3& position);
    void set_local_rotation(const glm::quat& rotation);
    void set_local_euler(const glm::vec3& degrees);
    void set_local_scale(const glm::vec3& scale);

    // World transform, derived from the parents.
    const glm::mat4& world_matrix() const;
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Column lengths of the world matrix, so never negative, and only approximate when a turned
    // child sits under an unevenly scaled parent.
    glm::vec3 lossy_scale() const;
    void set_position(const glm::vec3& world_position);
    void set_rotation(const glm::quat& world_rotation);
    void set_euler(const glm::vec3& world_degrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transform_point(const glm::vec3& local_point) const;
    glm::vec3 inverse_transform_point(const glm::vec3& world_point) const;
    // Changes whenever the world transform of this object changes (its own or a parent's).
    std::uint64_t transform_serial() const { return transform_serial_; }

    // The first match in the order of adding, or null. Activity is not considered, so components
    // of an inactive object are found too.
    template <class T>
    T* get_component() const {
        for (const auto& component : components_) {
            if (auto* typed = as_kind<T>(*component))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = as_kind<T>(*component))
                found.push_back(typed);
        }
        return found;
    }
    // Looks here first, then goes depth first: the first child's whole subtree is searched before
    // the second child. Inactive children are searched as well.
    template <class T>
    T* get_component_in_children() const {
        if (auto* own = get_component<T>())
            return own;
        for (auto* child_object : children_) {
            if (auto* found = child_object->get_component_in_children<T>())
                return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a component of a registered type; used by the loader and by test fixtures.
    template <class T>
    T& add_component();
    // The object owns the new component; the reference stays good for as long as the object holds
    // it.
    Component& add_component(const TypeInfo& type);

private:
    // No method of this class writes scene_order_, destroy_pending_ or loaded_; that is left to
    // these friends.
    friend class Scene;
    friend class Component;
    void mark_transform_dirty();
    void refresh_hierarchy_activity(bool notify);
    void update_world_matrix() const;

    Scene* scene_;
    int id_;
    std::uint64_t scene_order_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = layers::default_layer;
    bool active_self_ = true;
    // Starts false although active_self_ starts true, so the first refresh of an active object
    // under an active parent, or under none, counts as a change and reaches the scene.
    bool active_in_hierarchy_ = false;
    bool destroy_pending_ = false;
    // Until this is set, activity changes reach the scene but not the components, and
    // add_component holds back on_loaded and awake.
    bool loaded_ = false;

    // set_parent keeps this and the parent's children_ in step; changing one alone would break the
    // walks down the tree.
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;

    glm::vec3 local_position_{0.0f};
    // The identity rotation; this constructor takes w first.
    glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale_{1.0f};
    // Mutable so that the const world_matrix() can fill it; its contents count only while
    // world_dirty_ is false.
    mutable glm::mat4 world_matrix_{1.0f};
    mutable bool world_dirty_ = true;
    // Starts at 1, so a reader that remembers 0 sees a difference on its first look.
    std::uint64_t transform_serial_ = 1;

    std::vector<std::unique_ptr<Component>> components_;
};

glm::quat quat_from_euler_degrees(const glm::vec3& degrees);
// The same turn may come back as other angles, since x is taken from -90..90 before negatives are
// raised by 360: (100, 0, 0) returns as (80, 180, 180).
glm::vec3 euler_degrees_from_quat(const glm::quat& rotation);

}  // namespace velmora

#include "engine/core/type_registry.h"

namespace velmora {
// Defined below the class because it needs type_info_of from the registry header.
template <class T>
T& GameObject::add_component() {
    // The cast is unchecked and relies on the type record of T creating a T.
    return static_cast<T&>(add_component(type_info_of<T>()));
}
}  // namespace velmora
