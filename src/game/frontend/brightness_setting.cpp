// The player's brightness, a gamma the renderer lifts or darkens the ward's picture with in its final pass.

#include "game/frontend/brightness_setting.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/prefs.h"

namespace velmora::game {

int BrightnessSetting::read_percent(const Prefs& prefs) {
    if (!prefs.has_key(key))
        return as_made;
    return std::clamp(prefs.get_int(key), darkest, brightest);
}

void BrightnessSetting::write(Prefs& prefs, int percent) {
    prefs.set_int(key, std::clamp(percent, darkest, brightest));
}

// 0 is half the gamma as made, 1 twice it.
float BrightnessSetting::slider_of(int percent) {
    const float clamped = static_cast<float>(std::clamp(percent, darkest, brightest));
    return (std::log2(clamped / static_cast<float>(as_made)) + 1.0f) / 2.0f;
}

int BrightnessSetting::percent_of(float slider) {
    const float place = std::clamp(std::isfinite(slider) ? slider : 0.5f, 0.0f, 1.0f);
    return static_cast<int>(std::lround(static_cast<float>(as_made) * std::exp2(place * 2.0f - 1.0f)));
}

}  // namespace velmora::game
