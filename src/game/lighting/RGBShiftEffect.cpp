// The camera's colour-channel shift.

#include "game/lighting/RGBShiftEffect.h"

namespace velmora::game {

void RGBShiftEffect::update() {
    if (!on)
        return;
    parameters_["_Amount"] = amount;
    parameters_["_Speed"] = speed;
}

VELMORA_COMPONENT(RGBShiftEffect);

}  // namespace velmora::game
