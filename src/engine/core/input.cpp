#include "engine/core/input.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

bool finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Input::queue_pointer(const PointerEvent& event) {
    queued_pointers_.push_back(event);
    if (event.phase == PointerPhase::down)
        used(event.mouse ? InputDevice::keyboard_mouse : InputDevice::touch);
}

void Input::queue_key(Key key, bool down, InputDevice from) {
    queued_keys_.push_back({key, down});
    if (down)
        used(from);
}

void Input::queue_look(glm::vec2 pixels, InputDevice from) {
    if (!finite(pixels) || pixels == glm::vec2(0.0f))
        return;
    look_queued_ += pixels;
    used(from);
}

void Input::queue_move(glm::vec2 direction, InputDevice from) {
    if (!finite(direction))
        return;
    move_queued_ = glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f));
    if (direction != glm::vec2(0.0f))
        used(from);
}

std::vector<PointerEvent> Input::begin_frame() {
    pressed_this_frame_.clear();
    typed_frame_ = std::move(typed_);
    typed_.clear();
    for (const auto& event : queued_keys_) {
        if (event.down) {
            if (!held_.contains(event.key))
                pressed_this_frame_.insert(event.key);
            held_.insert(event.key);
        } else {
            held_.erase(event.key);
        }
    }
    queued_keys_.clear();
    look_frame_ = look_queued_;
    look_queued_ = glm::vec2(0.0f);
    move_ = move_queued_;
    focus_lost_ = std::find(queued_focus_.begin(), queued_focus_.end(), false) != queued_focus_.end();
    queued_focus_.clear();
    pointer_lock_requested_ = false;

    // Fingers lifted last frame leave the list; the others carry on until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended; });
    for (auto& touch : touches_) {
        touch.delta = glm::vec2(0.0f);
        touch.phase = TouchPhase::stationary;
    }
    for (const auto& event : queued_pointers_) {
        auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.pointer_id == event.pointer_id; });
        if (found == touches_.end()) {
            if (event.phase == PointerPhase::up)
                continue;
            touches_.push_back({event.pointer_id, event.position, glm::vec2(0.0f), TouchPhase::began});
            continue;
        }
        found->delta += event.position - found->position;
        found->position = event.position;
        if (event.phase == PointerPhase::up) {
            found->phase = TouchPhase::ended;
        } else if (found->phase == TouchPhase::stationary && found->delta != glm::vec2(0.0f)) {
            found->phase = TouchPhase::moved;
        }
    }
    std::vector<PointerEvent> events = std::move(queued_pointers_);
    queued_pointers_.clear();
    return events;
}

}  // namespace velmora
