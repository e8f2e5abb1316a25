/*
 * Copies the strength into the parameter map on each update while the effect is on; switched off,
 * the map keeps its last value.
 */
#include "game/lighting/BleachEffect.h"

namespace velmora::game {

void BleachEffect::describe(TypeBuilder<BleachEffect>& t) {
    t.field("on", &BleachEffect::on)
        .field("strength", &BleachEffect::strength)
        .field("material", &BleachEffect::material);
}

void BleachEffect::update() {
    if (!on)
        return;
    parameters_["_Strength"] = strength;
}

VELMORA_COMPONENT(BleachEffect);

}  // namespace velmora::game
