// The components of each kind that sit on objects active in the hierarchy, in scene order.

#include "engine/core/component_lists.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace velmora {
namespace {

// Keeps one sorted list of components for each kind asked for. make() fills a list by a single
// walk over the scene, and the object and component notifications then update the lists already
// made. This comparison, by object order and then by place on the object, is the sort key that
// both insertion and removal search by, so it must not change while a component is listed.
bool before(const Component* a, const Component* b) {
    const auto order_a = a->game_object().scene_order();
    const auto order_b = b->game_object().scene_order();
    return order_a != order_b ? order_a < order_b : a->index_on_object() < b->index_on_object();
}

void insert(std::vector<Component*>& items, Component& component) {
    // Most arrivals are new objects, at the end of scene order.
    if (items.empty() || before(items.back(), &component)) {
        items.push_back(&component);
        return;
    }
    // Duplicates are not looked for: a component announced twice would be listed twice.
    items.insert(std::upper_bound(items.begin(), items.end(), &component, before), &component);
}

void erase(std::vector<Component*>& items, Component& component) {
    const auto at = std::lower_bound(items.begin(), items.end(), &component, before);
    // The search gives the first place not before the component, which may hold another one or be
    // the end when it was never listed.
    if (at != items.end() && *at == &component)
        items.erase(at);
}

}  // namespace

ComponentLists::List& ComponentLists::make(KindId kind, bool (*accepts)(Component&)) {
    if (kind >= lists_.size())
        lists_.resize(kind + 1);
    auto list = std::make_unique<List>();
    list->accepts = accepts;
    // Walking in scene order yields a sorted list without a sort.
    for (auto* object : *scene_order_) {
        if (!object->active_in_hierarchy())
            continue;
        for (const auto& component : object->components()) {
            if (accepts(*component))
                list->items.push_back(component.get());
        }
    }
    // The plain pointer stays valid when lists_ grows, because each List has its own allocation.
    made_.push_back(list.get());
    lists_[kind] = std::move(list);
    return *lists_[kind];
}

void ComponentLists::object_activated(GameObject& object) {
    for (auto* list : made_) {
        for (const auto& component : object.components()) {
            if (list->accepts(*component))
                insert(list->items, *component);
        }
    }
}

void ComponentLists::object_deactivated(GameObject& object) {
    for (auto* list : made_) {
        for (const auto& component : object.components()) {
            if (list->accepts(*component))
                erase(list->items, *component);
        }
    }
}

void ComponentLists::component_added(Component& component) {
    for (auto* list : made_) {
        if (list->accepts(component))
            insert(list->items, component);
    }
}

}  // namespace velmora
