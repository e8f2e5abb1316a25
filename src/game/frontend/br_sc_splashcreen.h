// The first scene.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// The first scene: sets up the store on the very first launch, shows the splash for 5.5 s, resets the
// advert counter and opens the start menu.
class br_sc_splashcreen : public Behaviour {
public:
    void awake() override;
    void start() override;

private:
    Sequence proses_splashh();
};

}  // namespace velmora::game
