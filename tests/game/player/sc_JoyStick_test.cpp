// Tests of src/game/player/sc_JoyStick.h: The on-screen walking stick on its background image.

#include <cmath>

#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

// Puts a finger or a keyboard direction on the stick and checks direction, knob and footstep
// source together, then whether the nurse really walks. A finger's offset from the centre divided
// by the rim distance gives the direction, shortened to length one when it is longer, and the knob
// moves by that direction times a third of the background. Two separate flags play a part: the
// nurse's lock stops her but not the stick, while the stick's own flag asks it to reset on its
// next frame.
class JoyStickTest : public PlayerTest {
protected:
    // The farthest the knob travels: 260 / 3, about 86.7 pixels.
    static constexpr float third = stick_size / 3.0f;
    // The offset that gives full deflection along an axis: 130 pixels.
    static constexpr float rim = stick_size / 2.0f;
};

TEST_F(JoyStickTest, DirectionKnobAndFootstepsFollowWhereTheFingerIs) {
    struct Case {
        const char* name;
        glm::vec2 offset;  // from the centre of the background, in pixels
        int scenario;
        glm::vec2 direction;
        bool footsteps;
    };
    // Each component of a diagonal of length one, about 0.707. The corner at (130, 130) would give
    // (1, 1), of length 1.41, and is shortened to this.
    const float s = std::sqrt(0.5f);
    // Footsteps need both components to be non-zero, so a finger exactly on an axis stays silent
    // while 0.65 / 130 = 0.005 to the side is enough. The last two rows differ only in the
    // scenario number.
    const Case cases[] = {
        {"exactly on the centre", {0.0f, 0.0f}, 0, {0.0f, 0.0f}, false},
        {"right rim, on the axis", {rim, 0.0f}, 0, {1.0f, 0.0f}, false},
        {"half way back, on the axis", {0.0f, -rim / 2}, 0, {0.0f, -0.5f}, false},
        {"half way diagonally", {rim / 2, rim / 2}, 0, {0.5f, 0.5f}, true},
        {"corner of the background", {rim, rim}, 0, {s, s}, true},
        {"a hair off the forward axis", {0.65f, rim / 2}, 0, {0.005f, 0.5f}, true},
        {"diagonal in the eighth night", {rim / 2, -rim / 2}, 8, {0.5f, -0.5f}, true},
        {"diagonal in the epilogue", {rim / 2, -rim / 2}, 9, {0.5f, -0.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before the scene is built, so that the new components find it whenever they read
        // it.
        engine_.prefs().set_int(game::keys::id_skenario, c.scenario);
        build_free();
        press(0, stick_centre + c.offset);
        step();
        EXPECT_NEAR(direction().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(direction().y, c.direction.y, 1e-5f);
        EXPECT_LE(glm::length(direction()), 1.0f + 1e-6f);
        EXPECT_NEAR(knob_position().x, c.direction.x * third, 1e-3f);
        EXPECT_NEAR(knob_position().y, c.direction.y * third, 1e-3f);
        EXPECT_EQ(footsteps_on(), c.footsteps);

        // Lifted away from the centre on purpose: the stick must return to zero wherever the
        // finger leaves it.
        release(0, stick_centre + c.offset);
        step();
        EXPECT_EQ(direction(), glm::vec2(0.0f));
        EXPECT_EQ(knob_position(), glm::vec2(0.0f));
        EXPECT_FALSE(footsteps_on());
    }
}

TEST_F(JoyStickTest, DragFarOutsideKeepsLengthOneAndTheKnobAtAThird) {
    build_free();
    press(0, stick_centre);
    step();
    // The offset is (1010, 460), about 1110 pixels long, so the direction becomes roughly (0.91,
    // 0.41).
    drag(0, {1200.0f, 650.0f});  // over the look field: the stick keeps its finger
    step();
    EXPECT_NEAR(glm::length(direction()), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(knob_position()), third, 1e-3f);
    EXPECT_TRUE(footsteps_on());
    EXPECT_FALSE(field->Pressed) << "a drag never presses the look field";
}

TEST_F(JoyStickTest, FootstepLoudnessFollowsTheWalkingSpeed) {
    struct Case {
        const char* name;
        float walking;
        float volume;
        float pitch;
    };
    // Set before the drag to 0.7 and 0.9, so an untouched value shows.
    const Case cases[] = {
        {"walking", 4.0f, 1.0f, 1.0f},
        {"slow walk", 1.0f, 0.5f, 0.35f},
        {"cautious approach", 2.0f, 0.7f, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build_free();
        // Changed after the build and before the press, so the stick has to read the current speed
        // when the finger lands.
        control->walkingSpeed = c.walking;
        footsteps->set_volume(0.7f);
        footsteps->set_pitch(0.9f);
        // Off both axes, since a press on an axis would leave the footsteps silent.
        press(0, stick_centre + glm::vec2(20.0f, 20.0f));
        step();
        EXPECT_TRUE(footsteps_on());
        EXPECT_FLOAT_EQ(footsteps->volume(), c.volume);
        EXPECT_FLOAT_EQ(footsteps->pitch(), c.pitch);
    }
}

TEST_F(JoyStickTest, FootstepsAreSilentUntilTheFirstDrag) {
    build(Options{});
    // Switched on after the build, while the panel is still hidden, so the stick has to silence
    // the source when it wakes.
    footsteps->set_enabled(true);  // the scene may leave the shared source on
    step();
    control->bisa_gerak(true);  // shows the stick, which wakes now
    step();
    EXPECT_FALSE(footsteps_on());
}

TEST_F(JoyStickTest, LockedNurseStandsWhileTheKnobStillMoves) {
    build_free();
    control->bisa_gerak(false);
    const glm::vec3 from = player->position();
    press(0, stick_centre + glm::vec2(0.0f, rim));
    step();
    // Moves from the forward axis to a diagonal, which turns the footsteps on even though she is
    // locked.
    drag(0, stick_centre + glm::vec2(rim / 2, rim / 2));
    step(30);
    EXPECT_NE(knob_position(), glm::vec2(0.0f));
    EXPECT_TRUE(footsteps_on());
    EXPECT_NEAR(glm::distance(player->position(), from), 0.0f, 1e-4f);
}

TEST_F(JoyStickTest, ResetRequestClearsTheStickOnItsNextFrame) {
    build_free();
    press(0, stick_centre + glm::vec2(rim / 2, rim / 2));
    step();
    // Only raises the request, by setting the flag to false. The stick clears itself in the next
    // step and sets the flag back to true, so one request resets it once, even with the finger
    // still down.
    stick->bisa_gerak(false);
    EXPECT_FALSE(sc_JoyStick::canMove);
    EXPECT_TRUE(CharacterControl::canMove) << "a flag of the stick's own";
    step();
    EXPECT_EQ(direction(), glm::vec2(0.0f));
    EXPECT_EQ(knob_position(), glm::vec2(0.0f));
    EXPECT_TRUE(footsteps_on()) << "the reset leaves the footsteps alone";
    EXPECT_TRUE(sc_JoyStick::canMove);

    stick->bisa_gerak(true);
    EXPECT_TRUE(sc_JoyStick::canMove);
}

TEST_F(JoyStickTest, KeyboardDirectionWalksLikeADragAndLetsGoLikeARelease) {
    build_free();
    // Takes effect at once, without a step. The length of 1.41 is cut to 1, which puts the knob at
    // 0.707 * 86.7, about 61 pixels, on x.
    stick->set_keyboard_direction({1.0f, 1.0f});
    EXPECT_NEAR(glm::length(direction()), 1.0f, 1e-6f);
    EXPECT_NEAR(knob_position().x, std::sqrt(0.5f) * third, 1e-3f);
    EXPECT_TRUE(footsteps_on());

    // The same direction again does nothing, so a drag in between is not undone every frame.
    press(0, stick_centre + glm::vec2(0.0f, rim / 2));
    step();
    // Equal to the last keyboard direction, so the finger's 65 / 130 = 0.5 forward remains.
    stick->set_keyboard_direction({1.0f, 1.0f});
    EXPECT_EQ(direction(), glm::vec2(0.0f, 0.5f));
    release(0, stick_centre);
    step();

    stick->set_keyboard_direction({0.0f, 1.0f});
    const glm::vec3 from = player->position();
    step(60);
    // Sixty frames are one second, so a walking speed of 4 covers 4 units; the tolerance leaves
    // room for the first frames.
    EXPECT_NEAR(player->position().z - from.z, 4.0f, 0.15f);
    stick->set_keyboard_direction({0.0f, 0.0f});
    EXPECT_EQ(direction(), glm::vec2(0.0f));
    EXPECT_EQ(knob_position(), glm::vec2(0.0f));
    EXPECT_FALSE(footsteps_on());
}

TEST_F(JoyStickTest, ADragWalksTheNurseAndTheReleaseStopsHerAtOnce) {
    build_free();
    const glm::vec3 from = player->position();
    press(0, stick_centre + glm::vec2(0.0f, rim));
    step(61);  // the press frame, then one second of walking
    EXPECT_NEAR(player->position().z - from.z, 4.0f, 0.15f);

    release(0, stick_centre + glm::vec2(0.0f, rim));
    step(2);  // the bridge hands the stopped stick on within a frame
    // Taken only after the stop has reached the nurse; taken earlier, it would count the last
    // moving frame as drift.
    const glm::vec3 stopped = player->position();
    step(30);
    EXPECT_NEAR(glm::distance(player->position(), stopped), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace velmora::testing
