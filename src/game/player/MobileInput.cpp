// On the player object.

#include "game/player/MobileInput.h"

#include "engine/core/game_object.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/sc_JoyStick.h"

namespace velmora::game {

// Looks CharacterControl up again each frame and skips the copy when the object has none; joyStick
// and TouchField are read without a check, so both must be bound.
void MobileInput::update() {
    auto* kontrol = game_object().get_component<CharacterControl>();
    if (!kontrol)
        return;
    kontrol->RunAxis = glm::vec2(joyStick->InputDirection.x, joyStick->InputDirection.y);
    kontrol->LookAxis = TouchField->TouchDist;
}

VELMORA_COMPONENT(MobileInput);

}  // namespace velmora::game
