// Whether the diagnostics (the frame rate, the advert status, the gait cue) are drawn over the game.

#include "game/frontend/diagnostics_setting.h"

#include "engine/prefs/prefs.h"

namespace velmora::game {

bool DiagnosticsSetting::on(const Prefs& prefs) {
    // Stored as the other settings are, a whole number; a "1" written as text counts too.
    if (!prefs.has_key(key))
        return false;
    return prefs.get_int(key) != 0 || prefs.get_string(key) == "1";
}

void DiagnosticsSetting::set(Prefs& prefs, bool on) {
    prefs.set_int(key, on ? 1 : 0);
}

}  // namespace velmora::game
