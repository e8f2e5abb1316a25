// A night starts unpaused whatever the game time was left at: the pause panel starts hidden, so a
// frozen time would hold the lift ride and every wait of the night with nothing to resume it.
#include <gtest/gtest.h>

#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

class NightStartUnpausedTest : public testing::WardNight {
protected:
    void load_ward(int skenario) {
        engine_.prefs().set_int(keys::id_skenario, skenario);
        std::string error;
        ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
    }
    // The lift ride frees her 13.25 s into the night; 20 s is plenty.
    bool lift_ride_ends() {
        for (int i = 0; i < 20 * 64; ++i) {
            step(1, frame);
            if (CharacterControl::canMove)
                return true;
        }
        return false;
    }
};

TEST_F(NightStartUnpausedTest, APauseTappedInTheFrameTheWardLoadsLeavesTheNightRunning) {
    ASSERT_NO_FATAL_FAILURE(load_ward(1));
    // The tap is handled before the director's scene start, in the ward's very first frame.
    ASSERT_TRUE(velmora::testing::tap(engine_, "Button_pause"));
    EXPECT_FALSE(object("Panel_game_pause").active_self());
    EXPECT_EQ(engine_.prefs().get_int(keys::lg_pause), 0);
    EXPECT_EQ(engine_.time_scale(), 1.0);
    EXPECT_TRUE(lift_ride_ends());
}

TEST_F(NightStartUnpausedTest, ANightLoadedWhileTheGameWasPausedStartsWithItsTimeRunning) {
    engine_.set_time_scale(0.0);
    ASSERT_NO_FATAL_FAILURE(load_ward(2));
    step(1, frame);
    EXPECT_EQ(engine_.time_scale(), 1.0);
    EXPECT_TRUE(lift_ride_ends());
}

}  // namespace
}  // namespace velmora::game
