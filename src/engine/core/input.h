// Input handed to the engine between frames, in arrival order.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace velmora {

// Keys, and the buttons of the mouse and the gamepad that are not pointers: a left click while the
// mouse is captured for looking, the gamepad's face and Start buttons. A recording of play names
// each of them (app/replay/input_recording.cpp).
enum class Key {
    space,
    enter,
    tab,
    escape,
    e,
    w,
    a,
    s,
    d,
    up,
    down,
    left,
    right,
    f1,
    f3,
    f11,
    backspace,
    mouse_left,
    pad_a,
    pad_b,
    pad_start,
};

enum class PointerPhase { down, move, up };

// What the player is playing with, as the last input shows: the game names its keys by it and the
// front end draws the touch controls only for touch.
enum class InputDevice { touch, keyboard_mouse, gamepad };

// Screen positions are in pixels with the origin at the bottom left, y up.
struct PointerEvent {
    PointerPhase phase = PointerPhase::down;
    int pointer_id = 0;
    glm::vec2 position{0.0f};
    // A free mouse cursor clicking and dragging on the interface, rather than a finger.
    bool mouse = false;
};

// What the front end hands the engine's Input, one call each: what a recording of play keeps, frame
// by frame, and what its replay hands over again.
struct KeyInput {
    Key key = Key::space;
    bool down = false;
    InputDevice from = InputDevice::keyboard_mouse;
};
struct TextInput {
    std::string text;
};
struct LookInput {
    glm::vec2 pixels{0.0f};
    InputDevice from = InputDevice::keyboard_mouse;
};
struct MoveInput {
    glm::vec2 direction{0.0f};
    InputDevice from = InputDevice::keyboard_mouse;
};
struct FocusInput {
    bool focused = true;
};
struct DeviceInput {
    InputDevice device = InputDevice::touch;
};
struct ScreenSizeInput {
    glm::vec2 size{0.0f};
};
struct KeyboardPresentInput {
    bool present = true;
};
using InputEvent = std::variant<PointerEvent, KeyInput, TextInput, LookInput, MoveInput, FocusInput,
                                DeviceInput, ScreenSizeInput, KeyboardPresentInput>;

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int pointer_id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::began;
};

// Input handed to the engine between frames, in arrival order. The front end (or a test, or the
// autopilot) queues events; the engine applies them at the start of the next frame, and the game's
// input bridge reads them during it.
class Input {
public:
    void queue_pointer(const PointerEvent& event);
    void queue_key(Key key, bool down, InputDevice from = InputDevice::keyboard_mouse);
    // Typed characters (UTF-8) for the focused text field.
    void queue_text(const std::string& text);
    // Look movement in screen pixels (a captured mouse, a stick), summed over the frame; x turns
    // right, y looks up, the way a finger's travel on the look field does.
    void queue_look(glm::vec2 pixels, InputDevice from = InputDevice::keyboard_mouse);
    // The walking direction held from now on (keys or a stick): x right, y forward, each -1..1.
    void queue_move(glm::vec2 direction, InputDevice from = InputDevice::keyboard_mouse);
    // The window gained or lost the player's attention.
    void queue_focus(bool focused);
    // Any of the calls above (and the setters below) from its event: a replay of recorded play.
    void apply(const InputEvent& event);
    // Called with every call that reaches the game (a look of nothing, a size already set are not),
    // in order, before the frame it acts in: what a recording of play keeps. Empty: nobody listens.
    void set_observer(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }

    const std::string& typed_this_frame() const { return typed_frame_; }
    bool key_down(Key key) const { return pressed_this_frame_.contains(key); }
    bool key_held(Key key) const { return held_.contains(key); }
    // A press taken by the interface (a panel's main button) is no longer seen by the game.
    void consume_key(Key key) { pressed_this_frame_.erase(key); }
    glm::vec2 look_delta() const { return look_frame_; }
    glm::vec2 move_direction() const { return move_; }
    bool focus_lost() const { return focus_lost_; }

    // The fingers touching the screen during this frame (a finger lifted this frame is listed with phase up).
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyboard_present() const { return keyboard_present_; }
    void set_keyboard_present(bool present);
    InputDevice device() const { return device_; }
    void set_device(InputDevice device);

    // The game asks, frame by frame, for the mouse to be held for looking; the front end grants it
    // when the window has focus and no panel with buttons is up.
    void request_pointer_lock() { pointer_lock_requested_ = true; }
    bool pointer_lock_requested() const { return pointer_lock_requested_; }

    glm::vec2 screen_size() const { return screen_size_; }
    void set_screen_size(glm::vec2 size);

    // Engine side: starts a frame, returns the pointer events to route this frame.
    std::vector<PointerEvent> begin_frame();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    void used(InputDevice device) { device_ = device; }
    void note(const InputEvent& event) {
        if (observer_)
            observer_(event);
    }

    std::vector<PointerEvent> queued_pointers_;
    std::vector<KeyEvent> queued_keys_;
    std::vector<bool> queued_focus_;
    std::string typed_;
    std::string typed_frame_;
    std::set<Key> pressed_this_frame_;
    std::set<Key> held_;
    std::vector<Touch> touches_;
    glm::vec2 look_queued_{0.0f};
    glm::vec2 look_frame_{0.0f};
    glm::vec2 move_queued_{0.0f};
    glm::vec2 move_{0.0f};
    bool focus_lost_ = false;
    bool pointer_lock_requested_ = false;
    glm::vec2 screen_size_{1280.0f, 720.0f};
    bool keyboard_present_ = true;
    InputDevice device_ = InputDevice::touch;
    std::function<void(const InputEvent&)> observer_;
};

}  // namespace velmora
