// The scene's impulse sources that have fired, in the order they first fired.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {

class ImpulseSource;

// The scene's impulse sources that have fired, in the order they first fired: what the view's shake
// reads each frame instead of looking through the scene. A source's object need not be active for
// its impulse to shake the view.
class ImpulseRecord : public SceneSystem {
public:
    explicit ImpulseRecord(Scene&) {}
    void note(const ImpulseSource& source) {
        if (std::find(fired_.begin(), fired_.end(), &source) == fired_.end())
            fired_.push_back(&source);
    }
    const std::vector<const ImpulseSource*>& fired() const { return fired_; }

private:
    std::vector<const ImpulseSource*> fired_;
};

}  // namespace velmora
