/*
 * Turns the events queued between frames into one frame's state: keys pressed and held, typed text
 * and the list of touches. Each queue is emptied on the way, and the pointer events are handed
 * back so the caller can route them.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace velmora {

std::vector<PointerEvent> Input::begin_frame() {
    pressed_this_frame_.clear();
    typed_frame_ = std::move(typed_);
    // A moved-from string has unspecified content, so it is cleared explicitly.
    typed_.clear();
    for (const auto& event : queued_keys_) {
        if (event.down) {
            // A repeated down for a held key is not a new press. Down and up in one batch leave
            // the key pressed this frame but not held.
            if (!held_.contains(event.key))
                pressed_this_frame_.insert(event.key);
            held_.insert(event.key);
        } else {
            held_.erase(event.key);
        }
    }
    queued_keys_.clear();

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
            // An up for a finger not in the list has nothing to end.
            if (event.phase == PointerPhase::up)
                continue;
            touches_.push_back({event.pointer_id, event.position, glm::vec2(0.0f), TouchPhase::began});
            continue;
        }
        // Several moves in one frame add up: from x 10 to 15 to 18 gives a delta of 8.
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
