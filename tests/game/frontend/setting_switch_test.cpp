// The settings panel's switches as the player meets them, in the start menu and in the ward's pause
// panel: each press steps its setting to the next choice, stores it at once under its own key and
// no other, and the label tells the setting and its state in the stored language.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/diagnostics_setting.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/frontend/player_settings_fixture.h"
#include "game/frontend/switch_settings.h"
#include "game/frontend/touch_controls_setting.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

// Presses the switches of the settings panel one after another and compares the label, the stored
// value and the keys written with a table. The base fixture loads the screen and, in the ward,
// pauses it; open_settings then taps the panel open, so it has to run before any switch is tapped.
// The engine with its store and its trace is shared by the rounds of a test, so each round resets
// its key and clears the trace before it reads written(). The other tests check that a setting
// outlives a change of scene and that the open panel catches taps meant for the buttons below.
class SettingSwitchTest : public testing::PlayerSettingsTest {
protected:
    void open_settings(const std::string& scene, int bahasa) {
        // A failed ASSERT inside open_screen only returns from open_screen; this wrapper stops
        // open_settings as well, before it taps in a scene that never loaded.
        ASSERT_NO_FATAL_FAILURE(open_screen(scene, bahasa));
        ASSERT_TRUE(tap(engine_, "tombol_pengaturan"));
    }
    // What the store holds under `key`, a text or a number.
    std::string stored(const char* key) {
        const Prefs& prefs = engine_.prefs();
        const std::string text_value = prefs.get_string(key);
        // An empty text falls back to the number, so a number 1 reads as "1" while the text "0.75"
        // comes back unchanged.
        return text_value.empty() ? std::to_string(prefs.get_int(key)) : text_value;
    }
};

// Labels run one longer than stored: labels[0] is read before any press, and press n (from 0)
// leads to labels[n + 1] and stored[n]. The on-screen controls have four labels for three presses.
// A missing label would make the test read past the end of its list.
struct Switch {
    const char* button;
    const char* key;
    // The label at each press from a fresh profile, the last one back at the first choice.
    std::vector<const char*> labels_en, labels_id;
    // What the store holds after each press.
    std::vector<const char*> stored;
};

// A new choice needs an entry in both label lists and in the stored list. The graphics go from
// Automatic over "1", "0.75", "0.5" and "0.4", and the fifth press stores "auto" again.
const std::vector<Switch> switches = {
    {"tombol_peka_cahaya",
     PhotosensitiveSetting::key,
     {"Photosensitive: Off", "Photosensitive: On", "Photosensitive: Off"},
     {"Peka cahaya: Mati", "Peka cahaya: Nyala", "Peka cahaya: Mati"},
     {"1", "0"}},
    {"tombol_setting_teks_suara",
     setting_keys::captions,
     {"Captions: Off", "Captions: On", "Captions: Off"},
     {"Teks suara: Mati", "Teks suara: Nyala", "Teks suara: Mati"},
     {"1", "0"}},
    {"tombol_setting_balik_lihat",
     setting_keys::invert_look,
     {"Invert look: Off", "Invert look: On", "Invert look: Off"},
     {"Balik arah lihat: Mati", "Balik arah lihat: Nyala", "Balik arah lihat: Mati"},
     {"1", "0"}},
    {"tombol_setting_tombol_layar",
     TouchControlsSetting::key,
     {"On-screen controls: Automatic", "On-screen controls: Always", "On-screen controls: Never",
      "On-screen controls: Automatic"},
     {"Tombol layar: Otomatis", "Tombol layar: Selalu", "Tombol layar: Tidak pernah",
      "Tombol layar: Otomatis"},
     {"always", "never", "auto"}},
    {"tombol_setting_diagnostik",
     DiagnosticsSetting::key,
     {"Diagnostics: Off", "Diagnostics: On", "Diagnostics: Off"},
     {"Diagnostik: Mati", "Diagnostik: Nyala", "Diagnostik: Mati"},
     {"1", "0"}},
    {"tombol_setting_layar_penuh",
     setting_keys::fullscreen,
     {"Full screen: Off", "Full screen: On", "Full screen: Off"},
     {"Layar penuh: Mati", "Layar penuh: Nyala", "Layar penuh: Mati"},
     {"1", "0"}},
    {"tombol_setting_grafis",
     setting_keys::render_scale,
     {"Graphics: Automatic", "Graphics: 100%", "Graphics: 75%", "Graphics: 50%", "Graphics: 40%",
      "Graphics: Automatic"},
     {"Grafis: Otomatis", "Grafis: 100%", "Grafis: 75%", "Grafis: 50%", "Grafis: 40%", "Grafis: Otomatis"},
     {"1", "0.75", "0.5", "0.4", "auto"}},
};

TEST_F(SettingSwitchTest, EachPressStepsItsSettingStoresOnlyItsOwnKeyAndTellsTheState) {
    for (const char* scene : {"scene_menu_awal", "Scene_fps_fix"}) {
        for (int bahasa : {0, 1}) {
            for (const Switch& each : switches) {
                SCOPED_TRACE(std::string(scene) + ", language " + std::to_string(bahasa) + ", " +
                             each.button);
                // The round before left its last value under this key, such as "auto" for the
                // graphics.
                engine_.prefs().set_string(each.key, "");  // as never set, whichever kind it is
                ASSERT_NO_FATAL_FAILURE(open_settings(scene, bahasa));
                const auto& labels = bahasa == 1 ? each.labels_id : each.labels_en;
                // The label is an object of its own, named after its button: tombol_setting_grafis
                // has text_tombol_setting_grafis.
                const std::string label_name = std::string("text_") + each.button;
                EXPECT_EQ(text(label_name), labels.front());
                for (std::size_t press = 0; press < each.stored.size(); ++press) {
                    // Cleared for each press, so neither the writes made while opening the screen
                    // nor those of the last press count in written().
                    engine_.trace().clear_recorded();
                    ASSERT_TRUE(tap(engine_, each.button));
                    EXPECT_EQ(text(label_name), labels[press + 1]);
                    EXPECT_EQ(stored(each.key), each.stored[press]);
                    // The panel is still open here, so the write cannot wait for its closing.
                    EXPECT_EQ(written(), std::set<std::string>{each.key}) << "its own key only, at once";
                }
            }
        }
    }
}

TEST_F(SettingSwitchTest, TheStoredSettingShowsInTheOtherScreenAndFollowsTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(open_settings("scene_menu_awal", 0));
    ASSERT_TRUE(tap(engine_, "tombol_setting_teks_suara"));
    // Loads the ward on the same engine. open_screen does not write the captions key, so "On" has
    // to come from the press made in the menu.
    ASSERT_NO_FATAL_FAILURE(open_settings("Scene_fps_fix", 0));
    EXPECT_EQ(text("text_tombol_setting_teks_suara"), "Captions: On");
    // The language changes in the store while the panel stays open; one frame is enough for the
    // label to follow.
    engine_.prefs().set_int(keys::id_bahasa, 1);
    step(1, frame);
    EXPECT_EQ(text("text_tombol_setting_teks_suara"), "Teks suara: Nyala");
}

TEST_F(SettingSwitchTest, TheSettingsPanelCoversWhatIsUnderIt) {
    for (const char* scene : {"scene_menu_awal", "Scene_fps_fix"}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(open_screen(scene, 0));
        // Each screen has its own buttons, so the one to tap through the panel depends on the
        // scene.
        const char* beneath = std::string(scene) == "Scene_fps_fix" ? "Button_restart" : "tombol_bahasa";
        ASSERT_TRUE(tap(engine_, "tombol_pengaturan"));
        // Drops the events of the tap that opened the panel, which would otherwise be open to the
        // count below.
        engine_.trace().clear_recorded();
        ASSERT_TRUE(tap(engine_, beneath));
        EXPECT_EQ(count_events("button"), 0) << beneath << " is under the panel";
        ASSERT_TRUE(tap(engine_, "tombol_tutup_pengaturan"));
        EXPECT_EQ(engine_.scene()->find("Panel_pengaturan"), nullptr);
    }
}

}  // namespace
}  // namespace velmora::game
