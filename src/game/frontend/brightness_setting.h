// The player's brightness, a gamma the renderer lifts or darkens the ward's picture with in its final pass.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::game {

// The player's brightness, a gamma the renderer lifts or darkens the ward's picture with in its final
// pass (the interface is drawn after, as it is): kept in the prefs as the gamma in hundredths under a
// key of its own, 100 (the picture as made) when never set, from 50 (darker) to 200 (brighter). The
// settings panel's slider runs over it evenly in powers of two, with the picture as made in the middle.
struct BrightnessSetting {
    static constexpr const char* key = "velmora.brightness";
    static constexpr int as_made = 100;
    static constexpr int darkest = 50;
    static constexpr int brightest = 200;

    // In hundredths, clamped.
    static int read_percent(const Prefs& prefs);
    static float gamma(const Prefs& prefs) { return static_cast<float>(read_percent(prefs)) / 100.0f; }
    static void write(Prefs& prefs, int percent);

    // The slider's place (0 to 1) for a gamma in hundredths, and back.
    static float slider_of(int percent);
    static int percent_of(float slider);
};

}  // namespace velmora::game
