// The player's settings that one button steps through, each a few choices under a key of the project's own.

#include "game/frontend/switch_settings.h"

#include <array>

#include "engine/prefs/prefs.h"
#include "game/frontend/diagnostics_setting.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/frontend/touch_controls_setting.h"

namespace velmora::game {
namespace {

// Keeps one fixed table of button-stepped settings, with the lookup, reading, storing and
// labelling that work on it. A caller finds an entry by name, asks it for its current choice and
// stores another by index. The entries hold no player state: what is chosen lives in the prefs
// handed to each call, so a label made after a store shows the new choice.
constexpr std::array off_on{
    SettingChoice{0, "", {"Off", "Mati"}},
    SettingChoice{1, "", {"On", "Nyala"}},
};

// The numbers stay 0 because this setting is stored as text; only the text tells the choices
// apart.
constexpr std::array render_scales{
    SettingChoice{0, "auto", {"Automatic", "Otomatis"}},
    SettingChoice{0, "1", {"100%", "100%"}},
    SettingChoice{0, "0.75", {"75%", "75%"}},
    SettingChoice{0, "0.5", {"50%", "50%"}},
    SettingChoice{0, "0.4", {"40%", "40%"}},
};

// As the touch controls' setting reads them (touch_controls_setting.h).
constexpr std::array touch_controls{
    SettingChoice{0, "auto", {"Automatic", "Otomatis"}},
    SettingChoice{0, "always", {"Always", "Selalu"}},
    SettingChoice{0, "never", {"Never", "Tidak pernah"}},
};

// Each entry's choices are a view of an array above, so those arrays must live as long as this
// table. The flag after the key says which member of a choice is stored and compared, text when
// true.
const std::array switches{
    SwitchSetting{
        "photosensitive", PhotosensitiveSetting::key, false, {"Photosensitive", "Peka cahaya"}, off_on},
    SwitchSetting{"captions", setting_keys::captions, false, {"Captions", "Teks suara"}, off_on},
    SwitchSetting{
        "invert_look", setting_keys::invert_look, false, {"Invert look", "Balik arah lihat"}, off_on},
    SwitchSetting{"touch_controls",
                  TouchControlsSetting::key,
                  true,
                  {"On-screen controls", "Tombol layar"},
                  touch_controls},
    SwitchSetting{"diagnostics", DiagnosticsSetting::key, false, {"Diagnostics", "Diagnostik"}, off_on},
    SwitchSetting{"fullscreen", setting_keys::fullscreen, false, {"Full screen", "Layar penuh"}, off_on},
    SwitchSetting{"render_scale", setting_keys::render_scale, true, {"Graphics", "Grafis"}, render_scales},
};

}  // namespace

// Goes by value, not by a stored index: "0.75" under render_scale gives 2, while "0.6" matches
// nothing and gives 0.
std::size_t SwitchSetting::current(const Prefs& prefs) const {
    if (!prefs.has_key(key))
        return 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool stored = stored_as_text ? prefs.get_string(key) == choices[i].text
                                           : prefs.get_int(key) == choices[i].number;
        if (stored)
            return i;
    }
    return 0;
}

// The index wraps, so one past the last choice is the first: with five render scales, 5 stores
// "auto". The remainder needs at least one choice in the entry.
void SwitchSetting::store(Prefs& prefs, std::size_t choice) const {
    const SettingChoice& chosen = choices[choice % choices.size()];
    if (stored_as_text)
        prefs.set_string(key, chosen.text);
    else
        prefs.set_int(key, chosen.number);
}

std::string SwitchSetting::label(const Prefs& prefs) const {
    return choose(prefs, title) + ": " + choose(prefs, choices[current(prefs)].label);
}

// The match is exact, case included. The pointer leads into the constant table, so the caller may
// keep it and must not free it.
const SwitchSetting* find_switch_setting(std::string_view name) {
    for (const SwitchSetting& setting : switches) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

bool setting_on(const Prefs& prefs, const char* key) {
    return prefs.has_key(key) && prefs.get_int(key) != 0;
}

}  // namespace velmora::game
