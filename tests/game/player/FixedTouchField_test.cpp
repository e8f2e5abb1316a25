// Tests of src/game/player/FixedTouchField.h: The invisible look area.

#include <cmath>

#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

// Drives the look field with queued finger events and reads back TouchDist, the travel of the
// pressing finger within the latest frame. The tests start from a freed nurse, and an event has no
// effect until the next step. Besides the plain case they cover fingers that change order, a look
// cut off from outside, movement added without a finger, and the turn that reaches the player.
class FixedTouchFieldTest : public PlayerTest {
protected:
    static constexpr glm::vec2 look_at{900.0f, 400.0f};
    // Zero when she faces +z, growing as she turns towards +x, because x is passed to atan2 first.
    float yaw_degrees() const {
        const glm::vec3 f = player->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(FixedTouchFieldTest, FollowsThePressingFingerWhileAnotherHoldsTheJoystick) {
    build_free();
    press(0, stick_centre);  // finger 0 walks
    step();
    press(1, look_at);  // finger 1 looks
    step();
    EXPECT_TRUE(field->Pressed);
    EXPECT_EQ(field->PointerId, 1);
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f)) << "the press frame gives no jump";

    drag(0, stick_centre + glm::vec2(30.0f, 90.0f));
    drag(1, look_at + glm::vec2(12.0f, -5.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(12.0f, -5.0f));

    drag(0, stick_centre + glm::vec2(-40.0f, 10.0f));  // only the walking finger moves
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f));

    // Travel counts from the last frame, not from the press: x goes from 12 to 20, which gives 8,
    // and y stays at -5, which gives 0.
    drag(1, look_at + glm::vec2(20.0f, -5.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(8.0f, 0.0f));

    release(1, look_at);
    step();
    EXPECT_FALSE(field->Pressed);
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f));
}

TEST_F(FixedTouchFieldTest, NeverFollowsTheWalkingFingerAfterFingersChange) {
    build_free();
    press(0, stick_centre);
    press(1, look_at);
    step();
    release(0, stick_centre);  // the walking finger lifts and comes down again
    step();
    press(0, stick_centre);
    step();
    // The touch list now holds the look finger first and the walking finger second.
    ASSERT_EQ(engine_.input().touches().size(), 2u);
    // Finger 1 no longer sits at index 1, so using its id as an index would follow the walking
    // finger and report (0, 100) below.
    ASSERT_EQ(engine_.input().touches()[1].pointer_id, 0);

    drag(0, stick_centre + glm::vec2(0.0f, 100.0f));
    drag(1, look_at + glm::vec2(-6.0f, 3.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(-6.0f, 3.0f));
}

TEST_F(FixedTouchFieldTest, ACutOffLookStaysStillUntilTheNextPress) {
    build_free();
    press(0, look_at);
    step();
    drag(0, look_at + glm::vec2(10.0f, 0.0f));
    step();
    ASSERT_EQ(field->TouchDist, glm::vec2(10.0f, 0.0f));

    // The finger stays down, so the 50 pixels dragged next must not count.
    field->Pressed = false;  // a scripted scene takes the view over
    drag(0, look_at + glm::vec2(60.0f, 0.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f));
    release(0, look_at + glm::vec2(60.0f, 0.0f));
    step();

    press(0, look_at + glm::vec2(300.0f, 100.0f));  // far from the old place: still no jump
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f));
    // Measured from the new press at 300, so 304 gives 4.
    drag(0, look_at + glm::vec2(304.0f, 100.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(4.0f, 0.0f));
}

TEST_F(FixedTouchFieldTest, TurnFollowsTheFingersTravelAtAnyFrameRate) {
    for (const int frames : {1, 10, 37}) {
        SCOPED_TRACE(frames);
        build_free();
        ASSERT_FLOAT_EQ(control->lookSpeed, 0.25f) << "the stored sensitivity of a first launch";
        press(0, look_at);
        step();
        for (int i = 1; i <= frames; ++i) {
            // Each place is computed from the total rather than summed, so the last one is 100
            // pixels out for any frame count. At 0.25 degrees a pixel that makes 25 degrees.
            drag(0, look_at + glm::vec2(100.0f * static_cast<float>(i) / static_cast<float>(frames), 0.0f));
            step();
        }
        // Idle frames let the last travel be handed on and would show a turn that kept going.
        step(3);
        EXPECT_NEAR(yaw_degrees(), 25.0f, 1e-3f) << "100 pixels sideways turn her by 25 degrees";
    }
}

TEST_F(FixedTouchFieldTest, DesktopLookMovementJoinsTheNextFrameOnly) {
    build_free();
    field->add_look_delta({3.0f, 1.0f});
    // Calls within one frame add up: 3 + 2 = 5 and 1 - 1 = 0.
    field->add_look_delta({2.0f, -1.0f});
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(5.0f, 0.0f));
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f));

    // One bad component drops the whole pair, so the valid 1.0 must not show up either.
    field->add_look_delta({NAN, 1.0f});
    step();
    EXPECT_EQ(field->TouchDist, glm::vec2(0.0f)) << "a broken reading is dropped";
}

}  // namespace
}  // namespace velmora::testing
