// The prompt's label left of the name of what is in sight.

#include "game/interaction/interaction_prompt.h"

namespace velmora::game {

std::string interact_label(InputDevice device) {
    switch (device) {
        case InputDevice::keyboard_mouse:
            return "[E] Interact";
        case InputDevice::gamepad:
            return "[A] Interact";
        case InputDevice::touch:
            break;
    }
    return "Interact";
}

}  // namespace velmora::game
