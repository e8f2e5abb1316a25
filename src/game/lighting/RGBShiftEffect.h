// The camera's colour-channel shift.
#pragma once

#include <map>
#include <string>

#include "engine/components/screen_effect.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// The camera's colour-channel shift. While `on`, every frame hands "_Amount" and "_Speed" to the effect's
// material, and the front end draws the rendered frame through that material with these parameters;
// otherwise the frame is shown unchanged.
class RGBShiftEffect : public ScreenEffect {
    VELMORA_TYPE(RGBShiftEffect);

public:
    void update() override;
    Kind effect_kind() const override { return Kind::channel_shift; }
    bool effect_on() const override { return on; }

    VELMORA_FIELD(bool, on) = false;
    VELMORA_FIELD(float, amount) = 0.05f;
    VELMORA_FIELD(float, speed) = 5.0f;
    VELMORA_FIELD(Material*, material) = nullptr;
};

}  // namespace velmora::game
