// The input bridge of the keys, the mouse's buttons and the gamepad, on the player object beside MobileInput.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Button;
}

namespace velmora::game {

class FixedTouchField;
class br_sc_raycast;
class sc_JoyStick;

// The input bridge of the keys, the mouse's buttons and the gamepad, on the player object beside
// MobileInput: it reads the engine's input and works the same controls a finger does. The walking
// direction drives the on-screen stick, look movement the look field; E, a captured left click and
// the gamepad's A press the interact button; Space, Enter and B advance a line as a key does (the
// next button stays); Tab presses the skip button; Esc, Start and the window losing focus press the
// pause button. While the night is paused none of them acts: the pause panel's own buttons answer
// their keys through the interface. It also asks for the mouse to be held for looking.
class keyboard_controls : public Behaviour {
    VELMORA_TYPE(keyboard_controls);

public:
    void update() override;

    VELMORA_FIELD(sc_JoyStick*, joyStick) = nullptr;
    VELMORA_FIELD(FixedTouchField*, TouchField) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(Button*, Button_skip_dialog) = nullptr;
    VELMORA_FIELD(Button*, Button_pause) = nullptr;

private:
    glm::vec2 arah_terkirim_{0.0f};
};

}  // namespace velmora::game
