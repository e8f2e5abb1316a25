// The player's volume settings, kept in the prefs as whole percentages (0 to 100) under keys of their own.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::game {

// The player's volume settings, kept in the prefs as whole percentages (0 to 100) under keys of
// their own, apart from the game's stored progress; a setting that was never made is full volume.
// The sound output reads them every frame, the volume panel writes them.
struct VolumeSettings {
    static constexpr const char* master_key = "velmora.volume.master";
    static constexpr const char* music_key = "velmora.volume.music";
    static constexpr const char* effects_key = "velmora.volume.effects";

    float master = 1.0f;
    float music = 1.0f;
    float effects = 1.0f;

    static VolumeSettings read(const Prefs& prefs);
    // One setting as a whole percentage, 100 when it was never made.
    static int read_percent(const Prefs& prefs, const char* key);
    // Writes one setting, clamped to 0..100.
    static void write(Prefs& prefs, const char* key, int percent);
};

}  // namespace velmora::game
