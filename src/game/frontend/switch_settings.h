// The player's settings that one button steps through, each a few choices under a key of the project's own.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/common/language.h"

namespace velmora {
class Prefs;
}

namespace velmora::game {

// The player's settings that one button steps through, each a few choices under a key of the
// project's own, apart from the game's stored progress. The first choice is what a setting that was
// never made reads as; a stored value that is none of the choices reads as the first too. Whoever
// acts on a setting reads it when it needs it, so a change takes effect at once.
struct SettingChoice {
    int number = 0;         // what a whole-number setting stores
    const char* text = "";  // what a text setting stores
    Bilingual label;
};

struct SwitchSetting {
    const char* name;  // the scene's name for it
    const char* key;
    bool stored_as_text;
    Bilingual title;
    std::span<const SettingChoice> choices;

    // The stored choice's place among `choices`.
    std::size_t current(const Prefs& prefs) const;
    void store(Prefs& prefs, std::size_t choice) const;
    // "Captions: Off", in the stored language.
    std::string label(const Prefs& prefs) const;
};

namespace setting_keys {
inline constexpr const char* captions = "velmora.captions";
inline constexpr const char* invert_look = "velmora.invert_look";
inline constexpr const char* fullscreen = "velmora.fullscreen";
// "auto" or a share of the window from 0.25 to 1 (the desktop reads it, app/desktop/render_scale.h).
inline constexpr const char* render_scale = "velmora.render_scale";
inline constexpr const char* content_warning_shown = "velmora.content_warning_shown";
}  // namespace setting_keys

// The switch named `name` ("photosensitive", "captions", "invert_look", "touch_controls",
// "diagnostics", "fullscreen", "render_scale"); null for a name that is none of them.
const SwitchSetting* find_switch_setting(std::string_view name);

// Whether a whole-number switch is on (its stored number is not 0).
bool setting_on(const Prefs& prefs, const char* key);

}  // namespace velmora::game
