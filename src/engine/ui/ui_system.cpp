#include "engine/ui/ui_system.h"

#include <algorithm>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace velmora {
namespace {

bool takes_pointers(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled())
            continue;
        if (const auto* graphic = as_kind<const Graphic>(*component); graphic && graphic->raycast_target()) {
            return true;
        }
    }
    return false;
}

// Last object first: the one drawn on top.
GameObject* topmost_in(GameObject& root, glm::vec2 position) {
    for (auto it = root.children().rbegin(); it != root.children().rend(); ++it) {
        if (!(*it)->active_in_hierarchy())
            continue;
        if (GameObject* hit = topmost_in(**it, position))
            return hit;
    }
    if (!takes_pointers(root))
        return nullptr;
    const auto* rect = root.get_component<RectTransform>();
    if (!rect || !rect->screen_rect().contains(position))
        return nullptr;
    return &root;
}

template <class F>
void for_each_handler(GameObject& object, F&& call) {
    for (const auto& component : object.components()) {
        if (!component->is_active_and_enabled())
            continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
            call(*handler);
    }
}

}  // namespace

GameObject* UiSystem::hit_test(glm::vec2 position) const {
    std::vector<Canvas*> canvases;
    for (auto* canvas : scene_->find_components<Canvas>()) {
        if (canvas->is_active_and_enabled())
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // A canvas nested in another one is reached through its parent.
        bool nested = false;
        for (GameObject* at = (*it)->game_object().parent(); at; at = at->parent())
            nested |= at->get_component<Canvas>() != nullptr;
        if (nested)
            continue;
        if (GameObject* hit = topmost_in((*it)->game_object(), position))
            return hit;
    }
    return nullptr;
}

GameObject* UiSystem::handler_for(GameObject* hit) const {
    for (GameObject* at = hit; at; at = at->parent()) {
        bool handles = false;
        for_each_handler(*at, [&](PointerHandler&) { handles = true; });
        if (handles)
            return at;
    }
    return nullptr;
}

GameObject* UiSystem::pressed_object(int pointer_id) const {
    auto found = presses_.find(pointer_id);
    return found == presses_.end() ? nullptr : found->second.handler;
}

void UiSystem::route(const std::vector<PointerEvent>& events) {
    for (const auto& event : events) {
        PointerEventData data;
        data.pointer_id = event.pointer_id;
        data.position = event.position;
        switch (event.phase) {
            case PointerPhase::down: {
                GameObject* handler = handler_for(hit_test(event.position));
                presses_[event.pointer_id] = Press{handler, event.position, event.position};
                if (!handler)
                    break;
                data.press_position = event.position;
                for_each_handler(*handler, [&](PointerHandler& h) { h.on_pointer_down(data); });
                break;
            }
            case PointerPhase::move: {
                auto found = presses_.find(event.pointer_id);
                if (found == presses_.end())
                    break;
                data.delta = event.position - found->second.last_position;
                data.press_position = found->second.press_position;
                found->second.last_position = event.position;
                if (GameObject* handler = found->second.handler; handler && !handler->is_destroyed()) {
                    for_each_handler(*handler, [&](PointerHandler& h) { h.on_drag(data); });
                }
                break;
            }
            case PointerPhase::up: {
                auto found = presses_.find(event.pointer_id);
                if (found == presses_.end())
                    break;
                const Press press = found->second;
                presses_.erase(found);
                GameObject* handler = press.handler;
                if (!handler || handler->is_destroyed())
                    break;
                data.delta = event.position - press.last_position;
                data.press_position = press.press_position;
                for_each_handler(*handler, [&](PointerHandler& h) { h.on_pointer_up(data); });
                if (handler_for(hit_test(event.position)) == handler && handler->active_in_hierarchy()) {
                    for_each_handler(*handler, [&](PointerHandler& h) { h.on_pointer_click(data); });
                }
                break;
            }
        }
    }
}

void UiSystem::route_text(const Input& input) {
    const bool enter = input.key_down(Key::enter);
    const bool erase = input.key_down(Key::backspace);
    if (input.typed_this_frame().empty() && !enter && !erase)
        return;
    for (auto* field : scene_->find_components<InputField>()) {
        if (!field->focused() || !field->is_active_and_enabled())
            continue;
        if (erase)
            field->erase_last();
        field->type_text(input.typed_this_frame());
        if (enter)
            field->submit();
        return;
    }
}

}  // namespace velmora
