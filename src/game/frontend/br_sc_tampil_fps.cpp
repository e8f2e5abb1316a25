// Asks for 60 frames a second and shows a smoothed frame rate, "FPS:" and the number.

#include "game/frontend/br_sc_tampil_fps.h"

#include <charconv>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/graphic.h"

namespace velmora::game {

std::string shortest_float_text(float value) {
    if (std::isinf(value))
        return value > 0 ? "\u221E" : "-\u221E";
    if (std::isnan(value))
        return "NaN";
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float. It
    // adds no terminating zero, so the string is built up to end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

void br_sc_tampil_fps::start() {
    engine().platform().set_target_frame_rate(60);
}

// Moves deltaTime a tenth of the way to the newest frame time. It starts at 0, so a first frame of
// 1/60 s shows about 600 and later frames settle towards 60.
void br_sc_tampil_fps::update() {
    // Unscaled, so the display keeps working while the pause has stopped time.
    deltaTime += (static_cast<float>(time().unscaled_delta()) - deltaTime) * 0.1f;
    cetak_fps();
}

void br_sc_tampil_fps::cetak_fps() {
    // A deltaTime still at 0 gives infinity here, which shortest_float_text prints as a symbol.
    const float rate = 1.0f / deltaTime;
    if (display_Text)
        display_Text->set_text("FPS:" + shortest_float_text(rate));
}

VELMORA_COMPONENT(br_sc_tampil_fps);

}  // namespace velmora::game
