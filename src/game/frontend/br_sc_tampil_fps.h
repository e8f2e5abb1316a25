// Asks for 60 frames a second and shows a smoothed frame rate, "FPS:" and the number.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Text;
}

namespace velmora::game {

// Asks for 60 frames a second and shows a smoothed frame rate, "FPS:" and the number.
class br_sc_tampil_fps : public Behaviour {
    VELMORA_TYPE(br_sc_tampil_fps);

public:
    void start() override;
    void update() override;
    void cetak_fps();

    VELMORA_FIELD(float, deltaTime) = 0.0f;
    VELMORA_FIELD(Text*, display_Text) = nullptr;
};

// A float in its shortest exact text form, as the display prints it ("60", "59.94006").
std::string shortest_float_text(float value);

}  // namespace velmora::game
