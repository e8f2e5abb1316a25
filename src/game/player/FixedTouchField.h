// The invisible look area.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace velmora::game {

// The invisible look area. While the finger that went down on it is held, TouchDist is how far that
// finger moved since the last frame, in screen pixels. Scripted scenes clear Pressed to cut a look
// drag off until the finger is lifted and pressed again.
class FixedTouchField : public Behaviour, public PointerHandler {
    VELMORA_TYPE(FixedTouchField);

public:
    void update() override;

    void on_pointer_down(const PointerEventData& event) override;
    void on_drag(const PointerEventData& event) override;
    void on_pointer_up(const PointerEventData& event) override;

    // Desktop bridge: mouse or gamepad look movement, in screen pixels, added to the next frame's
    // TouchDist (the same path as a finger's travel).
    void add_look_delta(glm::vec2 delta);

    glm::vec2 TouchDist{0.0f};
    glm::vec2 PointerOld{0.0f};
    VELMORA_FIELD(int, PointerId) = 0;
    VELMORA_FIELD(bool, Pressed) = false;

private:
    // Latest place of the pressing pointer as the UI reported it; stands in where no touch matches.
    glm::vec2 pointer_position_{0.0f};
    glm::vec2 desktop_delta_{0.0f};
};

}  // namespace velmora::game
