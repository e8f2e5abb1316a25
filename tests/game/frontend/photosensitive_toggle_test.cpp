/*
 * Taps the photosensitivity switch in the start menu and in the ward's pause panel, and checks the
 * stored value against the label. Each test opens a screen through the shared fixture, which
 * writes several keys itself, so the trace is cleared after opening wherever writes are checked.
 * The store lasts across scene loads within a test, so one screen's result is the next one's
 * starting state.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/frontend/player_settings_fixture.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

// The photosensitivity switch as the player meets it: in the start menu, or in the ward's pause panel.
class PhotosensitiveToggleTest : public testing::PlayerSettingsTest {
protected:
    std::string label() const { return text("text_tombol_peka_cahaya"); }
};

// Each round presses twice, on and then off, so the next place starts from off again. Both presses
// write the same key, which the set from written() holds once.
TEST_F(PhotosensitiveToggleTest, EachPressTurnsItOverStoresOnlyItsOwnKeyAndTellsTheState) {
    struct Place {
        const char* scene;
        int bahasa;
        const char* off;
        const char* on;
    };
    const Place places[] = {
        {"scene_menu_awal", 0, "Photosensitive: Off", "Photosensitive: On"},
        {"scene_menu_awal", 1, "Peka cahaya: Mati", "Peka cahaya: Nyala"},
        {"Scene_fps_fix", 0, "Photosensitive: Off", "Photosensitive: On"},
        {"Scene_fps_fix", 1, "Peka cahaya: Mati", "Peka cahaya: Nyala"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(std::string(place.scene) + " in language " + std::to_string(place.bahasa));
        // An ASSERT inside open_screen only returns from that helper; this wrapper makes the
        // failure end the test too.
        ASSERT_NO_FATAL_FAILURE(open_screen(place.scene, place.bahasa));
        EXPECT_EQ(label(), place.off) << "never set, or set off by the last place";

        engine_.trace().clear_recorded();
        ASSERT_TRUE(tap(engine_, "tombol_peka_cahaya"));
        EXPECT_TRUE(PhotosensitiveSetting::on(engine_.prefs()));
        EXPECT_EQ(engine_.prefs().get_int(PhotosensitiveSetting::key), 1);
        EXPECT_EQ(label(), place.on);
        ASSERT_TRUE(tap(engine_, "tombol_peka_cahaya"));
        EXPECT_FALSE(PhotosensitiveSetting::on(engine_.prefs()));
        EXPECT_EQ(label(), place.off);
        EXPECT_EQ(written(), std::set<std::string>{PhotosensitiveSetting::key})
            << "the switch touches none of the game's stored keys";
    }
}

TEST_F(PhotosensitiveToggleTest, TheStoredSettingShowsInTheOtherScreenAndFollowsTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(open_screen("scene_menu_awal", 0));
    ASSERT_TRUE(tap(engine_, "tombol_peka_cahaya"));
    ASSERT_NO_FATAL_FAILURE(open_screen("Scene_fps_fix", 0));
    EXPECT_EQ(label(), "Photosensitive: On");
    // The language is changed straight in the store with no scene load, so the label has to pick
    // it up while frames run.
    engine_.prefs().set_int(keys::id_bahasa, 1);
    step(1, frame);
    EXPECT_EQ(label(), "Peka cahaya: Nyala");
}

// The state is compared with `before` and not with a fixed value, because the first scene leaves
// the setting on and the second scene starts from there.
TEST_F(PhotosensitiveToggleTest, TheSoundPanelCoversTheSwitchWhileItIsUp) {
    for (const char* scene : {"scene_menu_awal", "Scene_fps_fix"}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(open_screen(scene, 0));
        const bool before = PhotosensitiveSetting::on(engine_.prefs());
        ASSERT_TRUE(tap(engine_, "tombol_volume"));
        // Here tap returns true although the setting must not change, so its result does not show
        // that the switch took the press.
        ASSERT_TRUE(tap(engine_, "tombol_peka_cahaya"));
        EXPECT_EQ(PhotosensitiveSetting::on(engine_.prefs()), before);
        ASSERT_TRUE(tap(engine_, "tombol_tutup_volume"));
        ASSERT_TRUE(tap(engine_, "tombol_peka_cahaya"));
        EXPECT_NE(PhotosensitiveSetting::on(engine_.prefs()), before);
    }
}

}  // namespace
}  // namespace velmora::game
