// A bleach screen effect on the camera, driven by "_Strength".
#pragma once

#include <map>
#include <string>

#include "engine/components/screen_effect.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// A bleach screen effect on the camera, driven by "_Strength". No part of the story changes it; the
// scene decides whether it is on.
class BleachEffect : public ScreenEffect {
    VELMORA_TYPE(BleachEffect);

public:
    void update() override;
    Kind effect_kind() const override { return Kind::bleach; }
    bool effect_on() const override { return on; }

    VELMORA_FIELD(bool, on) = false;
    VELMORA_FIELD(float, strength) = 1.0f;
    VELMORA_FIELD(Material*, material) = nullptr;
};

}  // namespace velmora::game
