// The first call of a night in the real ward, played as a player plays it: the nurse leaves the lift,
// the lift closes behind her, the telephone rings, she looks at it and presses the interact button,
// then the next-line button at every prompt until the call hangs up.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/components/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_telepon.h"
#include "game/characters/first_call_fixture.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/player/CharacterControl.h"

namespace velmora::game {
namespace {

class FirstCallStory : public testing::FirstCallFixture {};

TEST_F(FirstCallStory, TheFirstNightsFirstCallSendsTheNurseToTheComputer) {
    OPEN_NIGHT(0);
    ride_up();
    const double closed = leave_the_lift();
    ASSERT_GE(closed, 0) << "the lift did not close behind the nurse";
    run(12.5);
    EXPECT_NEAR(first("sound_play", "telepon", "clip", "suara_telepon"), closed + 12.0, 1e-9);
    EXPECT_EQ(object("telepon").tag(), "benda");

    const std::int64_t pressed_after = answer();
    step(1, frame);
    int stops = 0;
    for (const auto& e : engine_.trace().recorded()) {
        if (e.kind == "sound_stop" && e.object == "telepon") {
            ++stops;
            EXPECT_EQ(e.frame, pressed_after + 1);
        }
    }
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(CharacterControl::canMove);

    // In English the call folds three pairs of lines into one each.
    const Conversation& order = call(0, 0);
    std::vector<std::string> expected;
    for (int step : {0, 1, 2, 4, 5, 6, 8, 9})
        expected.push_back(order.lines[static_cast<std::size_t>(step)].en);
    EXPECT_EQ(talk_through(), expected);
    EXPECT_FALSE(object("Button_skip_dialog").active_self());

    EXPECT_FALSE(in_call());
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_EQ(component<Text>("text_taskbar").text(), "Check the computer");
    EXPECT_TRUE(object("bg_hitam_taskbar").active_self());
    EXPECT_EQ(object("monitor").tag(), "benda");
    run(0.5);
    stand_at(5.6f, 0.3f);
    look_at("monitor");
    EXPECT_TRUE(offered());
}

TEST_F(FirstCallStory, OnTheSecondNightTheCallComesSoonerAndMayBeSkipped) {
    OPEN_NIGHT(1);
    ride_up();
    const double closed = leave_the_lift();
    ASSERT_GE(closed, 0) << "the lift did not close behind the nurse";
    run(6.5);
    EXPECT_NEAR(first("sound_play", "telepon", "clip", "suara_telepon"), closed + 6.0, 1e-9);

    answer();
    const double answered = now();
    run(0.5);
    EXPECT_FALSE(object("Button_skip_dialog").active_self());
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_TRUE(object("Button_skip_dialog").active_self());
    const double typed = br_sc_anim_text_dialog::panjang_teks(call(0, 1).lines[0].en) * 0.035 + 0.25;
    EXPECT_NEAR(first("activated", "Button_skip_dialog") - answered, typed, frame);

    component<Button>("Button_skip_dialog").click();
    EXPECT_EQ(component<Text>("text_dialog").text(), "*Dialogue skipped");
    component<Button>("Button_next_dialog").click();
    EXPECT_FALSE(in_call());
    EXPECT_EQ(component<Text>("text_taskbar").text(), "Check the computer");
}

}  // namespace
}  // namespace velmora::game
