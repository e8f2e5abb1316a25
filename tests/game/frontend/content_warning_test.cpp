// The start menu's content warning, pressed as a finger presses it: up over the menu the first time
// a profile opens it, in the stored language and switchable to the other, with the photosensitivity
// and caption switches on it; gone once read, and back from the menu's own button.
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/frontend/switch_settings.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

class ContentWarningTest : public velmora::testing::EngineTest {
protected:
    // The first launch: the splash sets the store up and opens the menu.
    void first_launch() {
        ASSERT_TRUE(engine_.load_scene_now("splash"));
        run_seconds(5.6);
        ASSERT_EQ(engine_.scene()->name(), "scene_menu_awal");
    }
    void reopen_menu() {
        ASSERT_TRUE(engine_.load_scene_now("scene_menu_awal"));
        step();
    }
    bool shown(const std::string& name) { return engine_.scene()->find(name) != nullptr; }
    std::string text(const std::string& name) {
        return engine_.scene()->find(name)->get_component<Text>()->text();
    }
    int stored(const char* key) { return engine_.prefs().get_int(key); }
};

TEST_F(ContentWarningTest, TheFirstMenuOfAProfileOpensUnderTheWarningWhichTakesEveryTouch) {
    ASSERT_NO_FATAL_FAILURE(first_launch());
    // Up in the menu's very first frame, before anything of the menu could be pressed.
    EXPECT_TRUE(shown("Panel_peringatan"));
    step();
    EXPECT_EQ(text("text_judul_peringatan"), "Content warning");
    EXPECT_NE(text("text_isi_peringatan").find("death of a child, suicide and blood"), std::string::npos);
    EXPECT_NE(text("text_isi_peringatan").find("flashing lights"), std::string::npos);
    EXPECT_EQ(text("text_tombol_peringatan_peka_cahaya"), "Photosensitive: Off");
    EXPECT_EQ(text("text_tombol_peringatan_teks_suara"), "Captions: Off");
    // A finger on New Game lands on the cover: no night starts, nothing is stored.
    ASSERT_TRUE(tap(engine_, "tombol_new_game"));
    run_seconds(5.0);
    EXPECT_EQ(engine_.scene()->name(), "scene_menu_awal");
    EXPECT_FALSE(engine_.prefs().has_key(setting_keys::content_warning_shown));
}

TEST_F(ContentWarningTest, ItsSwitchesStoreTheirSettingsAtOnceAndItsLanguageIsTheMenus) {
    ASSERT_NO_FATAL_FAILURE(first_launch());
    step();
    ASSERT_TRUE(tap(engine_, "tombol_peringatan_peka_cahaya"));
    EXPECT_TRUE(PhotosensitiveSetting::on(engine_.prefs()));
    EXPECT_EQ(text("text_tombol_peringatan_peka_cahaya"), "Photosensitive: On");
    ASSERT_TRUE(tap(engine_, "tombol_peringatan_teks_suara"));
    EXPECT_EQ(stored(setting_keys::captions), 1);
    EXPECT_EQ(text("text_tombol_peringatan_teks_suara"), "Captions: On");

    // The other language: the warning, its switches and the menu behind it all change together,
    // through the menu's own choice of language.
    EXPECT_EQ(text("text_tombol_bahasa_peringatan"), "Bahasa Indonesia");
    ASSERT_TRUE(tap(engine_, "tombol_bahasa_peringatan"));
    step();
    EXPECT_EQ(stored(keys::id_bahasa), 1);
    EXPECT_EQ(text("text_judul_peringatan"), "Peringatan konten");
    EXPECT_NE(text("text_isi_peringatan").find("kematian seorang anak"), std::string::npos);
    EXPECT_EQ(text("text_tombol_peringatan_peka_cahaya"), "Peka cahaya: Nyala");
    EXPECT_EQ(text("text_tombol_bahasa_peringatan"), "English");
    EXPECT_EQ(text("text_new_game"), "Mulai baru");
    EXPECT_TRUE(shown("Panel_peringatan")) << "switching the language does not close it";
    ASSERT_TRUE(tap(engine_, "tombol_bahasa_peringatan"));
    step();
    EXPECT_EQ(stored(keys::id_bahasa), 0);
    EXPECT_EQ(text("text_new_game"), "New Game");
}

TEST_F(ContentWarningTest, ReadOnceItStaysClosedAtTheNextLaunchAndTheMenuOpensItAgain) {
    ASSERT_NO_FATAL_FAILURE(first_launch());
    step();
    ASSERT_TRUE(tap(engine_, "tombol_lanjut_peringatan"));
    EXPECT_FALSE(shown("Panel_peringatan"));
    EXPECT_EQ(stored(setting_keys::content_warning_shown), 1);
    // The menu works as before underneath.
    EXPECT_TRUE(shown("Panel_tombol2x_1"));

    ASSERT_NO_FATAL_FAILURE(reopen_menu());
    EXPECT_FALSE(shown("Panel_peringatan"));
    EXPECT_EQ(text("text_tombol_buka_peringatan"), "Content warning");
    ASSERT_TRUE(tap(engine_, "tombol_buka_peringatan"));
    EXPECT_TRUE(shown("Panel_peringatan"));
    ASSERT_TRUE(tap(engine_, "tombol_lanjut_peringatan"));
    EXPECT_FALSE(shown("Panel_peringatan"));
    EXPECT_EQ(stored(setting_keys::content_warning_shown), 1);
}

}  // namespace
}  // namespace velmora::game
