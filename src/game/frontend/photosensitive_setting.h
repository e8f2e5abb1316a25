// The player's photosensitivity setting, kept in the prefs under a key of its own.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::game {

// The player's photosensitivity setting, kept in the prefs under a key of its own, apart from the
// game's stored progress; never set means off. While it is on, the glitch overlay, the lightning and
// the emergency lamp are drawn softer and slower. Only what is drawn changes: the story's timings, its
// random draws and every stored number stay as they are.
struct PhotosensitiveSetting {
    static constexpr const char* key = "velmora.photosensitive";

    // What the toned-down pictures keep of their full strength.
    static constexpr float glitch_alpha_share = 0.3f;
    static constexpr float lightning_share = 0.3f;
    static constexpr float emergency_glow_share = 0.35f;
    // The glitch overlay's transparency moves towards each new step's value at most this fast
    // (alpha per second), so the picture fades instead of jumping.
    static constexpr float glitch_alpha_per_second = 1.5f;
    // The toned-down lightning rises over this many seconds instead of popping in.
    static constexpr double lightning_rise_seconds = 0.3;

    static bool on(const Prefs& prefs);
    static void set(Prefs& prefs, bool on);
};

}  // namespace velmora::game
