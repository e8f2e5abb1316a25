// Whether the diagnostics (the frame rate, the advert status, the gait cue) are drawn over the game.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::game {

// Whether the diagnostics (the frame rate, the advert status, the gait cue) are drawn over the game:
// the player's own setting, off unless asked for (F3 or the settings). The behaviours write those
// labels either way, and the trace shows them.
struct DiagnosticsSetting {
    static constexpr const char* key = "velmora.diagnostics";

    static bool on(const Prefs& prefs);
    static void set(Prefs& prefs, bool on);
};

}  // namespace velmora::game
