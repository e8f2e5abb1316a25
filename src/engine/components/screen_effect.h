// A screen effect on a camera's object.
#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"

namespace velmora {

// A screen effect on a camera's object: while it is on, the front end draws the camera's rendered
// frame through it with the float parameters last handed over to its material. The game's effect
// behaviours are screen effects; the front end reads only this.
class ScreenEffect : public Behaviour {
public:
    enum class Kind {
        channel_shift,  // "_Amount": red and blue this share of the frame's width apart; "_Speed": its wobble
        bleach,         // "_Strength": how far towards the bleach-bypass look, 0..1
    };

    virtual Kind effect_kind() const = 0;
    // Switched off, an effect keeps its last parameters; only this says whether it shows.
    virtual bool effect_on() const = 0;
    // The material's float parameters as last handed over.
    const std::map<std::string, float>& parameters() const { return parameters_; }

protected:
    std::map<std::string, float> parameters_;
};

}  // namespace velmora
