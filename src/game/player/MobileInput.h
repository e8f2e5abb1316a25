// On the player object.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

class sc_JoyStick;
class FixedTouchField;

// On the player object: every frame copies the joystick's direction into CharacterControl.RunAxis and
// the look field's movement into its LookAxis.
class MobileInput : public Behaviour {
    VELMORA_TYPE(MobileInput);

public:
    void update() override;

    VELMORA_FIELD(sc_JoyStick*, joyStick) = nullptr;
    VELMORA_FIELD(FixedTouchField*, TouchField) = nullptr;
};

}  // namespace velmora::game
