#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// A bleach screen effect on the camera, driven by "_Strength". No part of the story changes it; the
// scene decides whether it is on.
class BleachEffect : public Behaviour {
public:
    static void describe(TypeBuilder<BleachEffect>& t);

    void update() override;

    // The material's float parameters as last handed over, read by the front end with `material`.
    const std::map<std::string, float>& parameters() const { return parameters_; }

    bool on = false;
    float strength = 1.0f;
    Material* material = nullptr;

private:
    std::map<std::string, float> parameters_;
};

}  // namespace velmora::game
