// Implemented by components that take pointer input (buttons, the slider, the joystick, the look field).
#pragma once

#include <glm/glm.hpp>

namespace velmora {

class GameObject;

struct PointerEventData {
    int pointer_id = 0;
    glm::vec2 position{0.0f};        // screen pixels, origin bottom left
    glm::vec2 delta{0.0f};           // since the last event of this pointer
    glm::vec2 press_position{0.0f};  // where it went down
};

// Implemented by components that take pointer input (buttons, the slider, the joystick, the look field).
// Press goes to the topmost raycast target under the pointer (or its nearest parent that handles
// pointers); drag and release go to whoever took the press, wherever the pointer is by then.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void on_pointer_down(const PointerEventData&) {}
    virtual void on_drag(const PointerEventData&) {}
    virtual void on_pointer_up(const PointerEventData&) {}
    // Released over the same object that took the press.
    virtual void on_pointer_click(const PointerEventData&) {}
};

}  // namespace velmora
