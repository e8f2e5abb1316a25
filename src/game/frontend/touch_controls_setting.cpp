// When the on-screen controls (the stick, the look field's frame, the touch buttons) are drawn.

#include "game/frontend/touch_controls_setting.h"

#include "engine/prefs/prefs.h"

namespace velmora::game {

TouchControlsSetting::Mode TouchControlsSetting::read(const Prefs& prefs) {
    const std::string value = prefs.get_string(key);
    if (value == "always")
        return Mode::always;
    if (value == "never")
        return Mode::never;
    return Mode::automatic;
}

void TouchControlsSetting::write(Prefs& prefs, Mode mode) {
    prefs.set_string(key, mode == Mode::always ? "always" : mode == Mode::never ? "never" : "auto");
}

bool TouchControlsSetting::drawn(Mode mode, bool touch_in_use) {
    switch (mode) {
        case Mode::always:
            return true;
        case Mode::never:
            return false;
        case Mode::automatic:
            break;
    }
    return touch_in_use;
}

}  // namespace velmora::game
