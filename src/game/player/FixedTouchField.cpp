// The invisible look area.

#include "game/player/FixedTouchField.h"

#include <cmath>

#include "engine/core/input.h"

namespace velmora::game {

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = glm::vec2(0.0f);
    } else {
        // The touch at the list position equal to the press's pointer number: with two fingers down
        // this follows the second finger while the first one holds the joystick. Once fingers have
        // been lifted and pressed again, that place may hold another finger; the look then follows
        // the pressing pointer as the UI last reported it, never the walking finger.
        const auto& touches = input().touches();
        const bool ada = PointerId >= 0 && PointerId < static_cast<int>(touches.size()) &&
                         touches[static_cast<std::size_t>(PointerId)].pointer_id == PointerId;
        if (ada) {
            const glm::vec2 posisi = touches[static_cast<std::size_t>(PointerId)].position;
            TouchDist = posisi - PointerOld;
            PointerOld = posisi;
        } else {
            TouchDist = pointer_position_ - PointerOld;
            PointerOld = pointer_position_;
        }
    }
    TouchDist += desktop_delta_;
    desktop_delta_ = glm::vec2(0.0f);
}

void FixedTouchField::on_pointer_down(const PointerEventData& event) {
    Pressed = true;
    PointerId = event.pointer_id;
    PointerOld = event.position;
    pointer_position_ = event.position;
}

void FixedTouchField::on_drag(const PointerEventData& event) {
    pointer_position_ = event.position;
}

void FixedTouchField::on_pointer_up(const PointerEventData&) {
    Pressed = false;
}

void FixedTouchField::add_look_delta(glm::vec2 delta) {
    if (std::isfinite(delta.x) && std::isfinite(delta.y))
        desktop_delta_ += delta;
}

VELMORA_COMPONENT(FixedTouchField);

}  // namespace velmora::game
