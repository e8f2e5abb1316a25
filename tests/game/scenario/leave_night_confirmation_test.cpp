// Going back to the start menu from the pause panel, pressed as a finger presses it: "Main menu" asks
// first and says what is lost (the night starts again from the lift), in the chosen language; Cancel
// stays in the paused night, Yes leaves for the start menu at normal speed.
#include <string>

#include <gtest/gtest.h>

#include "game/frontend/player_settings_fixture.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

class LeaveNightTest : public testing::PlayerSettingsTest {
protected:
    bool shown(const std::string& name) const { return engine_.scene()->find(name) != nullptr; }
};

TEST_F(LeaveNightTest, MainMenuAsksAndSaysTheNightStartsAgainFromTheLift) {
    const struct {
        int bahasa;
        const char *are_you_sure, *lift, *yes, *cancel;
    } languages[] = {{0, "Are you sure ?", "start again from the lift", "Yes", "Cancel"},
                     {1, "Yakin ?", "diulang dari lift", "Ya", "Tidak"}};
    for (const auto& l : languages) {
        SCOPED_TRACE("language " + std::to_string(l.bahasa));
        ASSERT_NO_FATAL_FAILURE(open_screen("Scene_fps_fix", l.bahasa));
        ASSERT_TRUE(tap(engine_, "Button_menu_awal"));
        ASSERT_TRUE(shown("Panel_konfirmasi_menu_awal"));
        EXPECT_EQ(text("text_yakin_menu_awal"), l.are_you_sure);
        EXPECT_NE(text("text_ket_menu_awal").find(l.lift), std::string::npos) << text("text_ket_menu_awal");
        EXPECT_EQ(text("text_ya_menu_awal"), l.yes);
        EXPECT_EQ(text("text_tidak_menu_awal"), l.cancel);
        EXPECT_FALSE(engine_.pending_scene()) << "nothing is left before the answer";

        ASSERT_TRUE(tap(engine_, "tombol_tidak_menu_awal"));
        EXPECT_FALSE(shown("Panel_konfirmasi_menu_awal"));
        EXPECT_TRUE(shown("Panel_game_pause")) << "back on the pause panel, still paused";
        EXPECT_EQ(engine_.time_scale(), 0.0);
        EXPECT_FALSE(engine_.pending_scene());

        ASSERT_TRUE(tap(engine_, "Button_menu_awal"));
        ASSERT_TRUE(tap(engine_, "tombol_ya_menu_awal"));
        EXPECT_EQ(engine_.scene()->name(), "scene_menu_awal");
        EXPECT_EQ(engine_.time_scale(), 1.0);
    }
}

TEST_F(LeaveNightTest, TheQuestionIsPutDownWhenThePauseEndsAnotherWay) {
    ASSERT_NO_FATAL_FAILURE(open_screen("Scene_fps_fix", 0));
    ASSERT_TRUE(tap(engine_, "Button_menu_awal"));
    // The resume key closes the pause panel under it; the next pause opens without it.
    engine_.scene()->find_component<br_sc_skenario>()->hilangkan_panel_pause();
    step(2, frame);
    ASSERT_TRUE(tap(engine_, "Button_pause"));
    EXPECT_TRUE(shown("Panel_game_pause"));
    EXPECT_FALSE(shown("Panel_konfirmasi_menu_awal"));
}

}  // namespace
}  // namespace velmora::game
