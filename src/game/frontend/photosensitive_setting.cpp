// The player's photosensitivity setting, kept in the prefs under a key of its own.

#include "game/frontend/photosensitive_setting.h"

#include "engine/prefs/prefs.h"

namespace velmora::game {

bool PhotosensitiveSetting::on(const Prefs& prefs) {
    return prefs.has_key(key) && prefs.get_int(key) != 0;
}

void PhotosensitiveSetting::set(Prefs& prefs, bool on) {
    prefs.set_int(key, on ? 1 : 0);
}

}  // namespace velmora::game
