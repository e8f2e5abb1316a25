// Keeps the enabled sound sources of a scene and advances their playback each frame on real time.
#pragma once

#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {

class AudioSource;

// Keeps the enabled sound sources of a scene and advances their playback each frame on real time,
// so the pause's time scale 0 does not stop sound by itself.
class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(Scene& scene) : scene_(&scene) {}
    int order() const override { return system_order::audio; }
    void after_updates(Scene& scene) override;

    void add(AudioSource& source);
    void remove(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    Scene* scene_;
    std::vector<AudioSource*> sources_;
};

}  // namespace velmora
