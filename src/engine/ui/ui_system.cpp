// Routes pointer events to the UI.

#include "engine/ui/ui_system.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace velmora {
namespace {

// Finds the object that a pointer or key is meant for and hands the event on. The hit test walks
// canvases and their trees from the top down, and the object hit then gives way to its nearest
// ancestor with an enabled handler. A press remembers that object by pointer id, so moves and the
// release go to it wherever the pointer is by then. Keys that press buttons use the same hit test,
// so a covered button doesn't answer them either.
bool takes_pointers(const GameObject& object) {
    for (const auto& component : object.components()) {
        // Only the component's own switch is looked at, because topmost_in has already passed over
        // inactive children.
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
        // Children are tried before the object itself and without regard to its rectangle, so a
        // child that sticks out of its parent can still be hit there.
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

// Calls each active handler on the object, so one with two handlers gets the event twice.
// PointerHandler is a base beside Component, not derived from it, hence the dynamic_cast.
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

std::vector<Canvas*> UiSystem::canvases_top_first() const {
    std::vector<Canvas*> canvases;
    for (auto* canvas : scene_->find_components<Canvas>()) {
        if (!canvas->is_active_and_enabled())
            continue;
        // A canvas nested in another one is reached through its parent.
        bool nested = false;
        // Any ancestor with a Canvas counts, even a disabled one. The sort_order of a nested
        // canvas plays no part in this list.
        for (GameObject* at = canvas->game_object().parent(); at; at = at->parent())
            nested |= at->get_component<Canvas>() != nullptr;
        if (!nested)
            canvases.push_back(canvas);
    }
    // Sorting upwards and then reversing puts the later of two equal canvases on top: A, B, C with
    // orders 0, 5, 5 come out as C, B, A. Sorting downwards would give B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

GameObject* UiSystem::hit_test(glm::vec2 position) const {
    for (Canvas* canvas : canvases_top_first()) {
        if (GameObject* hit = topmost_in(canvas->game_object(), position))
            return hit;
    }
    return nullptr;
}

// Starts at the hit object itself and climbs, so a label or picture without a handler passes its
// press to the parent that has one. A null hit gives null.
GameObject* UiSystem::handler_for(GameObject* hit) const {
    for (GameObject* at = hit; at; at = at->parent()) {
        bool handles = false;
        for_each_handler(*at, [&](PointerHandler&) { handles = true; });
        if (handles)
            return at;
    }
    return nullptr;
}

// Null has two meanings here: the pointer is not down, or its press landed where nothing handles
// it.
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
                // Stored even without a handler, so a drag that began on empty ground doesn't
                // catch an element it passes over. It is stored before the handlers run, so
                // pressed_object already answers inside on_pointer_down.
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
                // The delta counts from the previous event, not from the press: a press at x 100
                // with moves to 110 and 125 gives 10 and then 15.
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
                // Copied and erased before any handler runs, so during release and click
                // pressed_object already reports this pointer as up.
                const Press press = found->second;
                presses_.erase(found);
                GameObject* handler = press.handler;
                if (!handler || handler->is_destroyed())
                    break;
                data.delta = event.position - press.last_position;
                data.press_position = press.press_position;
                for_each_handler(*handler, [&](PointerHandler& h) { h.on_pointer_up(data); });
                // A click needs the release to end at the same handler, though another child of it
                // will do. The test runs after on_pointer_up, so whatever that call hid or moved
                // counts.
                if (handler_for(hit_test(event.position)) == handler && handler->active_in_hierarchy()) {
                    for_each_handler(*handler, [&](PointerHandler& h) { h.on_pointer_click(data); });
                }
                break;
            }
        }
    }
}

void UiSystem::route_text(Input& input) {
    const bool enter = input.key_down(Key::enter);
    const bool erase = input.key_down(Key::backspace);
    if (input.typed_this_frame().empty() && !enter && !erase)
        return;
    for (auto* field : scene_->find_components<InputField>()) {
        if (!field->focused() || !field->is_active_and_enabled())
            continue;
        // Backspace goes before the typed text, and Enter last: with "ab" in the field, Backspace,
        // "c" and Enter in one frame submit "ac".
        if (erase)
            field->erase_last();
        field->type_text(input.typed_this_frame());
        if (enter) {
            // Consumed before submit(), so that if the field loses its focus there, the same Enter
            // is not left over for a panel's main button.
            input.consume_key(Key::enter);
            field->submit();
        }
        return;
    }
}

template <class Role>
Button* UiSystem::reachable_button(Role role) const {
    // Top first: the canvases in reverse sort order, each one's tree from its last object.
    std::function<Button*(GameObject&)> search = [&](GameObject& object) -> Button* {
        if (!object.active_in_hierarchy())
            return nullptr;
        for (auto it = object.children().rbegin(); it != object.children().rend(); ++it) {
            if (Button* found = search(**it))
                return found;
        }
        auto* button = object.get_component<Button>();
        if (!button || !role(*button) || !button->interactable() || !button->is_active_and_enabled())
            return nullptr;
        const auto* rect = object.get_component<RectTransform>();
        // The button's centre must lead back to this very object. A panel in front, or a child
        // with its own handler there, rules it out, and the search goes on to the buttons below.
        if (!rect || handler_for(hit_test(rect->screen_rect().center())) != &object)
            return nullptr;
        return button;
    };
    for (Canvas* canvas : canvases_top_first()) {
        if (Button* found = search(canvas->game_object()))
            return found;
    }
    return nullptr;
}

Button* UiSystem::reachable_default_button() const {
    return reachable_button([](const Button& b) { return b.is_default(); });
}

Button* UiSystem::reachable_cancel_button() const {
    return reachable_button([](const Button& b) { return b.is_cancel(); });
}

void UiSystem::route_keys(Input& input) {
    // Typing into a field, its keys are its own.
    for (auto* field : scene_->find_components<InputField>()) {
        if (field->focused() && field->is_active_and_enabled())
            return;
    }
    const auto press = [&](std::initializer_list<Key> keys, Button* (UiSystem::*find)() const) {
        for (Key key : keys) {
            if (!input.key_down(key))
                continue;
            Button* button = (this->*find)();
            // With no button to press the key is left unconsumed, so the game still gets it.
            if (!button)
                return;
            // One press is enough: with Enter and Space down together, only Enter is consumed and
            // the button is clicked once.
            input.consume_key(key);
            button->click();
            return;
        }
    };
    press({Key::enter, Key::space, Key::pad_a}, &UiSystem::reachable_default_button);
    // Searched after the main button's click, so it sees the UI as that click left it.
    press({Key::escape, Key::pad_b, Key::pad_start}, &UiSystem::reachable_cancel_button);
}

}  // namespace velmora
