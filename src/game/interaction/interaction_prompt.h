// The prompt's label left of the name of what is in sight.
#pragma once

#include <string>

#include "engine/core/input.h"

namespace velmora::game {

// The prompt's label left of the name of what is in sight: "Interact", the same in both languages;
// for a player on the keys or a gamepad it names what acts, "[E] Interact" (the left click does
// too), "[A] Interact". On touch the button beside it says so itself.
std::string interact_label(InputDevice device);

}  // namespace velmora::game
