#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::audio {

// The player's volume settings, kept in the prefs as whole percentages (0 to 100); a setting that
// was never made is full volume.
struct VolumeSettings {
    static constexpr const char* master_key = "velmora.volume.master";
    static constexpr const char* music_key = "velmora.volume.music";
    static constexpr const char* effects_key = "velmora.volume.effects";

    float master = 1.0f;
    float music = 1.0f;
    float effects = 1.0f;

    static VolumeSettings read(const Prefs& prefs);
    // Writes one setting, clamped to 0..100.
    static void write(Prefs& prefs, const char* key, int percent);
};

}  // namespace velmora::audio
