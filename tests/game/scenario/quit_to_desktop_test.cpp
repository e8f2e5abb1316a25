// Quitting the game from the pause panel, pressed as a finger presses it: the start menu's "Are you
// sure ?" first, Cancel back to the pause panel, Yes quits the program.
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/recording_platform.h"
#include "game/frontend/player_settings_fixture.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

class QuitToDesktopTest : public testing::PlayerSettingsTest {
protected:
    bool shown(const std::string& name) const { return engine_.scene()->find(name) != nullptr; }
    bool quit() { return static_cast<RecordingPlatform&>(engine_.platform()).quit_requested(); }
};

TEST_F(QuitToDesktopTest, ThePausePanelQuitsOnlyOnceTheConfirmationSaysYes) {
    ASSERT_NO_FATAL_FAILURE(open_screen("Scene_fps_fix", 0));
    ASSERT_TRUE(shown("Panel_game_pause"));
    ASSERT_TRUE(tap(engine_, "Button_keluar_game"));
    ASSERT_TRUE(shown("Panel_konfirmasi_keluar"));
    EXPECT_EQ(text("text_yakin_keluar"), "Are you sure ?");
    EXPECT_EQ(text("text_ya_keluar"), "Yes");
    EXPECT_EQ(text("text_tidak_keluar"), "Cancel");
    EXPECT_FALSE(quit());
    ASSERT_TRUE(tap(engine_, "tombol_tidak_keluar"));
    EXPECT_FALSE(shown("Panel_konfirmasi_keluar"));
    EXPECT_TRUE(shown("Panel_game_pause")) << "back on the pause panel, still paused";
    EXPECT_FALSE(quit());
    ASSERT_TRUE(tap(engine_, "Button_keluar_game"));
    ASSERT_TRUE(tap(engine_, "tombol_ya_keluar"));
    EXPECT_TRUE(quit());
}

TEST_F(QuitToDesktopTest, InIndonesianAndPutDownWhenThePauseEndsAnotherWay) {
    ASSERT_NO_FATAL_FAILURE(open_screen("Scene_fps_fix", 1));
    ASSERT_TRUE(tap(engine_, "Button_keluar_game"));
    EXPECT_EQ(text("text_yakin_keluar"), "Yakin ?");
    EXPECT_EQ(text("text_ya_keluar"), "Ya");
    EXPECT_EQ(text("text_tidak_keluar"), "Tidak");
    // The resume key closes the pause panel under it; the next pause opens without it.
    engine_.scene()->find_component<br_sc_skenario>()->hilangkan_panel_pause();
    step(2, frame);
    ASSERT_TRUE(tap(engine_, "Button_pause"));
    EXPECT_TRUE(shown("Panel_game_pause"));
    EXPECT_FALSE(shown("Panel_konfirmasi_keluar"));
    EXPECT_FALSE(quit());
}

}  // namespace
}  // namespace velmora::game
