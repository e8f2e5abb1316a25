// The components of each kind that sit on objects active in the hierarchy, in scene order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component_kind.h"

namespace velmora {

class Component;
class GameObject;

// The components of each kind that sit on objects active in the hierarchy, in scene order (the
// order the objects were made in, then the order of their components). A kind's list is made the
// first time the kind is asked for and kept up to date from then on as objects are activated,
// deactivated and destroyed and components are added, so a lookup by kind never walks the scene.
class ComponentLists {
public:
    explicit ComponentLists(const std::vector<GameObject*>& scene_order) : scene_order_(&scene_order) {}

    template <class T>
    const std::vector<Component*>& of() {
        const KindId kind = kind_id<std::remove_cv_t<T>>();
        if (kind < lists_.size() && lists_[kind])
            return lists_[kind]->items;
        return make(kind, [](Component& component) { return as_kind<T>(component) != nullptr; }).items;
    }

    // The object's active_in_hierarchy() has just changed.
    void object_activated(GameObject& object);
    void object_deactivated(GameObject& object);
    // A component joined an object that is active in the hierarchy.
    void component_added(Component& component);

private:
    struct List {
        bool (*accepts)(Component&) = nullptr;
        std::vector<Component*> items;
    };
    List& make(KindId kind, bool (*accepts)(Component&));

    const std::vector<GameObject*>* scene_order_;
    std::vector<std::unique_ptr<List>> lists_;  // by kind id; null for kinds never asked for
    std::vector<List*> made_;
};

}  // namespace velmora
