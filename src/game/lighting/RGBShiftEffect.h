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
public:
    static void describe(TypeBuilder<RGBShiftEffect>& t);

    void update() override;
    Kind effect_kind() const override { return Kind::channel_shift; }
    bool effect_on() const override { return on; }

    bool on = false;
    float amount = 0.05f;
    float speed = 5.0f;
    Material* material = nullptr;
};

}  // namespace velmora::game
