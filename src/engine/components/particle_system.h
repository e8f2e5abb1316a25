// A particle effect (sparks, smoke, flowing blood) that the game plays and stops.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// A particle effect (sparks, smoke, flowing blood) that the game plays and stops.
class ParticleSystem : public Component {
public:
    static void describe(TypeBuilder<ParticleSystem>& type);
    void play();
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& effect() const { return effect_; }
    void on_enable() override;

private:
    std::string effect_;
    bool play_on_awake_ = false;
    bool playing_ = false;
};

}  // namespace velmora
