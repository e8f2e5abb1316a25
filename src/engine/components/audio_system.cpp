// Keeps the enabled sound sources of a scene and advances their playback each frame on real time.

#include "engine/components/audio_system.h"

#include <algorithm>

#include "engine/components/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

void AudioSystem::after_updates(Scene& scene) {
    const double dt = scene.engine().time().unscaled_delta();
    for (auto* source : sources_)
        source->advance(dt);
}

void AudioSystem::add(AudioSource& source) {
    // A duplicate entry would advance its source twice per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

}  // namespace velmora
