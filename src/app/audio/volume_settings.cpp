/*
 * Turns whole percentages in the prefs into gains from 0 to 1, clamping on both read and write.
 */
#include "app/audio/volume_settings.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

namespace velmora::audio {
namespace {

float read_fraction(const Prefs& prefs, const char* key) {
    if (!prefs.has_key(key))
        return 1.0f;
    // Clamped here too, since a stored value need not have come through `write`: 150 reads as 1.0,
    // 35 as 0.35.
    return static_cast<float>(std::clamp(prefs.get_int(key), 0, 100)) / 100.0f;
}

}  // namespace

VolumeSettings VolumeSettings::read(const Prefs& prefs) {
    return {read_fraction(prefs, master_key), read_fraction(prefs, music_key),
            read_fraction(prefs, effects_key)};
}

void VolumeSettings::write(Prefs& prefs, const char* key, int percent) {
    prefs.set_int(key, std::clamp(percent, 0, 100));
}

}  // namespace velmora::audio
