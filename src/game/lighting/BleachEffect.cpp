// A bleach screen effect on the camera, driven by "_Strength".

#include "game/lighting/BleachEffect.h"

namespace velmora::game {

void BleachEffect::update() {
    if (!on)
        return;
    parameters_["_Strength"] = strength;
}

VELMORA_COMPONENT(BleachEffect);

}  // namespace velmora::game
