// A particle effect (sparks, smoke, flowing blood) that the game plays and stops.

#include "engine/components/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Keeps a playing flag and traces every play() and stop(), repeats included. Disabling does not
// clear the flag, as only stop() does.
void ParticleSystem::describe(TypeBuilder<ParticleSystem>& type) {
    type.field("effect", &ParticleSystem::effect_).field("play_on_awake", &ParticleSystem::play_on_awake_);
}

void ParticleSystem::play() {
    playing_ = true;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("particles", &game_object(), {{"playing", true}});
}

void ParticleSystem::stop() {
    playing_ = false;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("particles", &game_object(), {{"playing", false}});
}

void ParticleSystem::on_enable() {
    // Tested at each enabling, not just the first, so an effect that was stopped plays again when
    // its component is turned back on.
    if (play_on_awake_)
        play();
}

VELMORA_COMPONENT(ParticleSystem);

}  // namespace velmora
