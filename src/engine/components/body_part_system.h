// Keeps every body part of the scene in the look of its character's renderer.
#pragma once

#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {

class BodyPart;

// Keeps every body part of the scene in the look of its character's renderer, once a frame after the
// behaviours have run.
class BodyPartSystem : public SceneSystem {
public:
    explicit BodyPartSystem(Scene&) {}
    int order() const override { return system_order::audio + 20; }
    void after_updates(Scene& scene) override;

    void add(BodyPart& part);
    void remove(BodyPart& part);

private:
    std::vector<BodyPart*> parts_;
};

}  // namespace velmora
