// The player's volume settings, kept in the prefs as whole percentages (0 to 100) under keys of their own.

#include "game/frontend/volume_settings.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

namespace velmora::game {
namespace {

float read_fraction(const Prefs& prefs, const char* key) {
    return static_cast<float>(VolumeSettings::read_percent(prefs, key)) / 100.0f;
}

}  // namespace

int VolumeSettings::read_percent(const Prefs& prefs, const char* key) {
    if (!prefs.has_key(key))
        return 100;
    // Clamped on reading too, so a stored 140 counts as 100.
    return std::clamp(prefs.get_int(key), 0, 100);
}

VolumeSettings VolumeSettings::read(const Prefs& prefs) {
    // The values fill the struct by position, so their order must match the fields master, music,
    // effects.
    return {read_fraction(prefs, master_key), read_fraction(prefs, music_key),
            read_fraction(prefs, effects_key)};
}

void VolumeSettings::write(Prefs& prefs, const char* key, int percent) {
    prefs.set_int(key, std::clamp(percent, 0, 100));
}

}  // namespace velmora::game
