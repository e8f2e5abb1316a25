// A text the game shows in both languages.
#pragma once

#include <string>

#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::game {

// A text the game shows in both languages.
struct Bilingual {
    const char* en;
    const char* id;
};

// Indonesian when the stored language is 1, English for any other value; read afresh every time.
inline bool indonesian(const Prefs& prefs) {
    return prefs.get_int(keys::id_bahasa) == 1;
}

inline std::string choose(const Prefs& prefs, const Bilingual& text) {
    return indonesian(prefs) ? text.id : text.en;
}

inline std::string choose(const Prefs& prefs, const std::string& en, const std::string& id) {
    return indonesian(prefs) ? id : en;
}

}  // namespace velmora::game
