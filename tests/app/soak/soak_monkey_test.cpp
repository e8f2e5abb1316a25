// The soak's monkey on the real ward: it leaves the night by the pause panel only where a finger
// reaches the pause button. The child's lunge ("Ending 2/9") puts the on-screen controls under its
// red until the ending's screen, so the button shows there, dimmed, but a tap lands on the red.
#include <random>

#include <gtest/gtest.h>

#include "app/soak/monkey.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::app::soak {
namespace {

class SoakMonkeyTest : public game::testing::WardNight {
protected:
    void SetUp() override {
        OPEN_NIGHT(1);
        // Past the lift ride, which frees her.
        run(14.0);
    }
    void TearDown() override { game::CharacterControl::canMove = true; }

    std::mt19937_64 random_{512};
    Figures figures_;
    Monkey monkey_{engine_, random_, figures_, Monkey::Hands{[this] {
                       step(1, frame);
                       return true;
                   }}};
};

TEST_F(SoakMonkeyTest, LeavesTheNightByThePausePanelWhereTheButtonIsWithinReach) {
    ASSERT_TRUE(monkey_.within_reach("Button_pause"));
    std::string error;
    EXPECT_TRUE(monkey_.leave(Monkey::Leave::restart, error)) << error;
    EXPECT_EQ(figures_.restarts, 1);
}

TEST_F(SoakMonkeyTest, ThePauseButtonUnderTheLungesRedIsOutOfReachAndTheNightIsNotLeftThere) {
    object("anak_kecil").set_active(true);
    engine_.scene()->find_component<game::br_sc_raycast>()->anak_kecil_mematung_memerah();
    run(0.5);  // past the step that puts the controls under the red
    ASSERT_TRUE(object("bg_merah").active_in_hierarchy());
    EXPECT_TRUE(object("Button_pause").active_in_hierarchy()) << "shown through the red";
    EXPECT_FALSE(monkey_.within_reach("Button_pause"));
    std::string error;
    EXPECT_FALSE(monkey_.leave(Monkey::Leave::restart, error));
    EXPECT_EQ(error, "the pause button is not within reach");
    EXPECT_FALSE(object("Panel_game_pause").active_in_hierarchy());
    EXPECT_EQ(figures_.presses, 0) << "no tap was tried";
}

}  // namespace
}  // namespace velmora::app::soak
