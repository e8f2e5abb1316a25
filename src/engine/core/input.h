#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora {

enum class Key { space, enter, tab, escape, e, w, a, s, d, up, down, left, right, f1, f11, backspace };

enum class PointerPhase { down, move, up };

// Screen positions are in pixels with the origin at the bottom left, y up.
struct PointerEvent {
    PointerPhase phase = PointerPhase::down;
    int pointer_id = 0;
    glm::vec2 position{0.0f};
};

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int pointer_id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::began;
};

// Input handed to the engine between frames, in arrival order. The front end (or a test, or the
// autopilot) queues events; the engine applies them at the start of the next frame.
class Input {
public:
    void queue_pointer(const PointerEvent& event) { queued_pointers_.push_back(event); }
    void queue_key(Key key, bool down) { queued_keys_.push_back({key, down}); }
    // Typed characters (UTF-8) for the focused text field.
    void queue_text(const std::string& text) { typed_ += text; }
    const std::string& typed_this_frame() const { return typed_frame_; }

    bool key_down(Key key) const { return pressed_this_frame_.contains(key); }
    bool key_held(Key key) const { return held_.contains(key); }
    // The fingers touching the screen during this frame (a finger lifted this frame is listed with phase up).
    const std::vector<Touch>& touches() const { return touches_; }
    bool keyboard_present() const { return keyboard_present_; }
    void set_keyboard_present(bool present) { keyboard_present_ = present; }

    glm::vec2 screen_size() const { return screen_size_; }
    void set_screen_size(glm::vec2 size) { screen_size_ = size; }

    // Engine side: starts a frame, returns the pointer events to route this frame.
    std::vector<PointerEvent> begin_frame();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    std::vector<PointerEvent> queued_pointers_;
    std::vector<KeyEvent> queued_keys_;
    std::string typed_;
    std::string typed_frame_;
    std::set<Key> pressed_this_frame_;
    std::set<Key> held_;
    std::vector<Touch> touches_;
    glm::vec2 screen_size_{1280.0f, 720.0f};
    bool keyboard_present_ = true;
};

}  // namespace velmora
