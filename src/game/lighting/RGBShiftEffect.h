#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// The camera's colour-channel shift. While `on`, every frame hands "_Amount" and "_Speed" to the effect's
// material, and the front end draws the rendered frame through that material with these parameters;
// otherwise the frame is shown unchanged.
class RGBShiftEffect : public Behaviour {
public:
    static void describe(TypeBuilder<RGBShiftEffect>& t);

    void update() override;

    // The material's float parameters as last handed over, read by the front end with `material`.
    const std::map<std::string, float>& parameters() const { return parameters_; }

    bool on = false;
    float amount = 0.05f;
    float speed = 5.0f;
    Material* material = nullptr;

private:
    std::map<std::string, float> parameters_;
};

}  // namespace velmora::game
