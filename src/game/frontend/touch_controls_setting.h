// When the on-screen controls (the stick, the look field's frame, the touch buttons) are drawn.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::game {

// When the on-screen controls (the stick, the look field's frame, the touch buttons) are drawn: the
// player's own setting. They answer touches either way; only the drawing follows it.
struct TouchControlsSetting {
    static constexpr const char* key = "velmora.touch_controls";

    enum class Mode {
        automatic,  // "auto", the default: while touch is in use, and always on a touch screen
        always,     // "always"
        never,      // "never"
    };

    // Anything but "always" or "never" reads as automatic.
    static Mode read(const Prefs& prefs);
    static void write(Prefs& prefs, Mode mode);
    // Whether they are drawn now, with touch in use or not.
    static bool drawn(Mode mode, bool touch_in_use);
};

}  // namespace velmora::game
