// Turns the heads of the scene's enabled rigs toward the main camera each frame, on scaled time.
#pragma once

#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {

class Rig;

// Turns the heads of the scene's enabled rigs toward the main camera each frame, on scaled time (a
// paused game holds every head still).
class RigSystem : public SceneSystem {
public:
    explicit RigSystem(Scene&) {}
    // After the behaviours have moved the player and her view, before the frame's tweens.
    int order() const override { return system_order::audio + 10; }
    void after_updates(Scene& scene) override;

    void add(Rig& rig);
    void remove(Rig& rig);

private:
    std::vector<Rig*> rigs_;
};

}  // namespace velmora
