// The soak's watchdog on the real ward: the nurse held with nothing on screen to free her is a
// soft-lock once the longest scripted hold is past, reported with the trace's tail; a conversation
// or the pause panel holds her legitimately; a frozen time with no pause panel is caught at once.
#include <gtest/gtest.h>

#include "app/soak/trace_tail.h"
#include "app/soak/watchdog.h"
#include "engine/ui/button.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::app::soak {
namespace {

class SoakWatchdogTest : public game::testing::WardNight {
protected:
    void SetUp() override {
        OPEN_NIGHT(1);
        // Past the lift ride, which frees her.
        run(14.0);
        ASSERT_TRUE(game::CharacterControl::canMove);
    }
    void TearDown() override { game::CharacterControl::canMove = true; }

    // Frames of the ward watched by the dog; the first report, or empty.
    std::string watch(double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            step(1, frame);
            if (auto report = dog_.observe())
                return *report;
        }
        return "";
    }

    TraceTail tail_{engine_, 20};
    Watchdog dog_{engine_, tail_};
};

TEST_F(SoakWatchdogTest, SheIsFreeToWalkSoNothingIsReported) {
    EXPECT_EQ(watch(60.0), "");
}

TEST_F(SoakWatchdogTest, HeldWithNothingPendingIsASoftLockOnceTheLongestScriptedHoldIsPast) {
    game::CharacterControl::canMove = false;
    EXPECT_EQ(watch(Watchdog::limit_seconds - 1.0), "");
    const std::string report = watch(2.0);
    EXPECT_NE(report.find("soft-lock"), std::string::npos) << report;
    EXPECT_NE(report.find("canMove false"), std::string::npos) << report;
    EXPECT_NE(report.find("the trace's last events"), std::string::npos) << report;
    EXPECT_NE(report.find("display_Text"), std::string::npos) << "the tail names the last events:\n"
                                                              << report;
}

TEST_F(SoakWatchdogTest, OnlyAHoldWatchedFrameAfterFrameCounts) {
    // The route's steps run frames the dog does not see; what it missed may have freed her meanwhile.
    game::CharacterControl::canMove = false;
    EXPECT_EQ(watch(1.0), "");
    run(2 * Watchdog::limit_seconds);
    EXPECT_EQ(watch(1.0), "");
    EXPECT_NE(watch(Watchdog::limit_seconds), "");
}

TEST_F(SoakWatchdogTest, AConversationOnScreenHoldsHerWithoutASoftLock) {
    game::CharacterControl::canMove = false;
    object("Panel_bg_dialog").set_active(true);
    object("Button_next_dialog").set_active(true);
    EXPECT_EQ(watch(2 * Watchdog::limit_seconds), "");
    // The conversation closes and nothing else comes: now the hold counts.
    object("Panel_bg_dialog").set_active(false);
    EXPECT_NE(watch(Watchdog::limit_seconds + 1.0), "");
}

TEST_F(SoakWatchdogTest, AnOpenDialogueBoxWithNoWayOnIsASoftLock) {
    // A box left open with its last line typed and no button to lead on, as a conversation with no
    // lines would leave it.
    game::CharacterControl::canMove = false;
    object("Panel_bg_dialog").set_active(true);
    object("Button_next_dialog").set_active(false);
    object("Button_skip_dialog").set_active(false);
    EXPECT_EQ(watch(Watchdog::limit_seconds - 1.0), "");
    EXPECT_NE(watch(Watchdog::limit_seconds + 2.0), "");
}

TEST_F(SoakWatchdogTest, AFrozenTimeIsASoftLockOnlyWithoutThePausePanel) {
    component<Button>("Button_pause").click();
    ASSERT_EQ(engine_.time_scale(), 0.0);
    EXPECT_EQ(watch(10.0), "") << "paused: the panel gives the time back";

    object("Panel_game_pause").set_active(false);
    const std::string report = watch(3.0);
    EXPECT_NE(report.find("frozen"), std::string::npos) << report;
}

}  // namespace
}  // namespace velmora::app::soak
