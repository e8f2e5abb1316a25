// Input handed to the engine between frames, in arrival order.

#include "engine/core/input.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Collects input between frames and turns it into one steady picture per frame. The queue calls
// gather events, and begin_frame moves them into the values the game reads, emptying the queues
// for the next frame. The keyboard, device and screen size setters skip the queues and act at
// once. Calls that pass the early checks are reported to the observer before they change anything,
// so handing the same events to apply in the same frames repeats the input.
bool finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Input::queue_pointer(const PointerEvent& event) {
    note(event);
    queued_pointers_.push_back(event);
    // Only a press shows which device is in use; moves and lifts leave it alone.
    if (event.phase == PointerPhase::down)
        used(event.mouse ? InputDevice::keyboard_mouse : InputDevice::touch);
}

void Input::queue_key(Key key, bool down, InputDevice from) {
    note(KeyInput{key, down, from});
    queued_keys_.push_back({key, down});
    // A release does not count as use, so letting go of a key after picking up the gamepad does
    // not switch the device back.
    if (down)
        used(from);
}

void Input::queue_look(glm::vec2 pixels, InputDevice from) {
    if (!finite(pixels) || pixels == glm::vec2(0.0f))
        return;
    note(LookInput{pixels, from});
    // Adds up within the frame: (3, 0) and (2, 1) give (5, 1).
    look_queued_ += pixels;
    used(from);
}

void Input::queue_move(glm::vec2 direction, InputDevice from) {
    if (!finite(direction))
        return;
    note(MoveInput{direction, from});
    // Replaces the earlier direction and limits each axis by itself: (2, -0.5) becomes (1, -0.5).
    // The observer was given the unlimited value, which a replay limits again here.
    move_queued_ = glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f));
    // A zero direction must still be stored, as it means stop, but it says nothing about the
    // device.
    if (direction != glm::vec2(0.0f))
        used(from);
}

void Input::queue_text(const std::string& text) {
    if (text.empty())
        return;
    note(TextInput{text});
    typed_ += text;
}

void Input::queue_focus(bool focused) {
    note(FocusInput{focused});
    queued_focus_.push_back(focused);
}

void Input::set_keyboard_present(bool present) {
    if (present == keyboard_present_)
        return;
    note(KeyboardPresentInput{present});
    keyboard_present_ = present;
}

// Changes made through used() are not reported, because replaying the input that caused them makes
// them again.
void Input::set_device(InputDevice device) {
    if (device == device_)
        return;
    note(DeviceInput{device});
    device_ = device;
}

void Input::set_screen_size(glm::vec2 size) {
    if (size == screen_size_)
        return;
    note(ScreenSizeInput{size});
    screen_size_ = size;
}

void Input::apply(const InputEvent& event) {
    // Goes through the public calls, so their checks and the observer apply here too. A new kind
    // of event needs its own overload, or std::visit does not compile.
    struct Apply {
        Input& input;
        void operator()(const PointerEvent& e) const { input.queue_pointer(e); }
        void operator()(const KeyInput& e) const { input.queue_key(e.key, e.down, e.from); }
        void operator()(const TextInput& e) const { input.queue_text(e.text); }
        void operator()(const LookInput& e) const { input.queue_look(e.pixels, e.from); }
        void operator()(const MoveInput& e) const { input.queue_move(e.direction, e.from); }
        void operator()(const FocusInput& e) const { input.queue_focus(e.focused); }
        void operator()(const DeviceInput& e) const { input.set_device(e.device); }
        void operator()(const ScreenSizeInput& e) const { input.set_screen_size(e.size); }
        void operator()(const KeyboardPresentInput& e) const { input.set_keyboard_present(e.present); }
    };
    std::visit(Apply{*this}, event);
}

std::vector<PointerEvent> Input::begin_frame() {
    pressed_this_frame_.clear();
    typed_frame_ = std::move(typed_);
    // A moved-from string has no guaranteed contents, so it is emptied explicitly.
    typed_.clear();
    for (const auto& event : queued_keys_) {
        if (event.down) {
            // A repeated down for a held key is not a new press. A key pressed and released
            // between two frames still counts as pressed, though it is no longer held.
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
    // Not reset like the look: a direction lasts until another is queued.
    move_ = move_queued_;
    // One loss is enough, even if focus came back before the frame.
    focus_lost_ = std::find(queued_focus_.begin(), queued_focus_.end(), false) != queued_focus_.end();
    queued_focus_.clear();
    // The request lasts one frame, so the game has to repeat it.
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
            // A lift of an unknown pointer makes no touch, but it is still among the returned
            // events.
            if (event.phase == PointerPhase::up)
                continue;
            touches_.push_back({event.pointer_id, event.position, glm::vec2(0.0f), TouchPhase::began});
            continue;
        }
        // Sums the steps: x going from 10 to 13 to 18 gives a delta of 8.
        found->delta += event.position - found->position;
        found->position = event.position;
        if (event.phase == PointerPhase::up) {
            // A tap that starts and ends between two frames shows up only as ended, never as
            // began.
            found->phase = TouchPhase::ended;
        } else if (found->phase == TouchPhase::stationary && found->delta != glm::vec2(0.0f)) {
            // Only a stationary touch becomes moved, so one that began this frame stays began even
            // if it also moved.
            found->phase = TouchPhase::moved;
        }
    }
    std::vector<PointerEvent> events = std::move(queued_pointers_);
    queued_pointers_.clear();
    return events;
}

}  // namespace velmora
