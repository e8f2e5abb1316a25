/*
 * Copies amount and speed into the parameter map on each update while on, so other components
 * steer the shift just by writing those fields.
 */
#include "game/lighting/RGBShiftEffect.h"

namespace velmora::game {

void RGBShiftEffect::describe(TypeBuilder<RGBShiftEffect>& t) {
    t.field("on", &RGBShiftEffect::on)
        .field("amount", &RGBShiftEffect::amount)
        .field("speed", &RGBShiftEffect::speed)
        .field("material", &RGBShiftEffect::material);
}

void RGBShiftEffect::update() {
    if (!on)
        return;
    parameters_["_Amount"] = amount;
    parameters_["_Speed"] = speed;
}

VELMORA_COMPONENT(RGBShiftEffect);

}  // namespace velmora::game
