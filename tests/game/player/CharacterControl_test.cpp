// Tests of src/game/player/CharacterControl.h: The nurse's body on the player object.

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/frontend/switch_settings.h"
#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

namespace keys = game::keys;

// Adds to the player fixture the means to read the log out of the trace, to feed the axes by hand
// and to measure the body's turn.
class CharacterControlTest : public PlayerTest {
protected:
    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "log")
                lines.push_back(event.detail.value("text", ""));
        }
        return lines;
    }
    // Counts whole lines that match exactly, so a longer line containing the same words is left
    // out.
    int count_log(const std::string& line) const {
        int count = 0;
        for (const auto& text : log_lines())
            count += text == line ? 1 : 0;
        return count;
    }
    // Holds the axes for a number of frames, as the bridge would write them.
    void hold(glm::vec2 run, glm::vec2 look, int frames) {
        // The axes are written again before each step, so every frame sees the same push. The
        // tests that call this build the player without the bridge, which would otherwise write
        // them too.
        for (int i = 0; i < frames; ++i) {
            control->RunAxis = run;
            control->LookAxis = look;
            step();
        }
    }
    // Zero faces +z and positive values turn towards +x, so a quarter turn to the right reads as
    // 90.
    float yaw_degrees() const {
        const glm::vec3 f = player->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(CharacterControlTest, WalksAlongTheBodysForwardAndRightAtTheWalkingSpeed) {
    build_free({.bridge = false});
    const glm::vec3 from = player->position();
    // Sixty frames make one second, so a full push at speed 4 covers 4 metres.
    hold({0.0f, 1.0f}, {0.0f, 0.0f}, 60);
    EXPECT_NEAR(player->position().z - from.z, 4.0f, 0.1f) << "one second at full push, walking speed 4";
    EXPECT_NEAR(player->position().x - from.x, 0.0f, 1e-3f);

    // Turned a quarter to the right, a push to the right walks towards -z.
    control->lookSpeed = 1.0f;
    // A single frame is enough, since the look axis is multiplied by the look speed and not by the
    // frame time: 90 times 1.0 turns the body 90 degrees.
    hold({0.0f, 0.0f}, {90.0f, 0.0f}, 1);
    EXPECT_NEAR(yaw_degrees(), 90.0f, 1e-3f);
    const glm::vec3 turned = player->position();
    control->isRunning = true;
    // The body now faces +x, so its right is -z, and 30 frames at speed 6 give -3 on that axis.
    hold({1.0f, 0.0f}, {0.0f, 0.0f}, 30);
    EXPECT_NEAR(player->position().z - turned.z, -3.0f, 0.1f) << "half a second at the running speed 6";
    EXPECT_NEAR(player->position().x - turned.x, 0.0f, 1e-3f);
}

TEST_F(CharacterControlTest, LockedNurseIgnoresWalkAndLookButStillFallsToTheFloor) {
    // The nurse starts three metres up, so the fall can be seen apart from the walk and look that
    // are refused.
    build({.start = {2.0f, 3.0f, 1.0f}, .bridge = false});
    control->bisa_gerak(false);
    const glm::quat body = player->rotation();
    // Both axes are pushed hard for two seconds, which leaves ample time to land. Any leak through
    // the lock would show in the position or the rotations below.
    hold({1.0f, 1.0f}, {80.0f, 80.0f}, 120);

    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_NEAR(player->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(player->position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(player->position().y, 0.0f, 0.05f) << "fell three metres onto the floor";
    EXPECT_TRUE(controller->is_grounded());
    // The stored pitch is checked as well as the camera, because a value gathered while locked
    // would make the view jump on release.
    EXPECT_EQ(control->rotationX, 0.0f);
    EXPECT_EQ(camera->local_rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(player->rotation(), body);
}

TEST_F(CharacterControlTest, PitchFollowsTheLookAxisAndStopsAtTheLimit) {
    struct Case {
        const char* name;
        float look_y;
        int frames;
        float pitch;
    };
    // A finger moving down (negative y) tilts the view down (positive pitch).
    const Case cases[] = {
        {"partial tilt down", -40.0f, 1, 10.0f},
        {"past the limit down", -400.0f, 1, 45.0f},
        {"past the limit up", 400.0f, 1, -45.0f},
        {"creeping up past the limit", 30.0f, 10, -45.0f},
    };
    // Each frame adds minus look_y times the look speed: -40 times 0.25 gives 10, and -400 would
    // give 100 but stops at 45. In the last case each frame adds -7.5, so the limit of -45 is
    // reached on the sixth and the remaining four must not pass it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new player, so no pitch carries over from the one before.
        build_free({.bridge = false});
        control->lookSpeed = 0.25f;
        hold({0.0f, 0.0f}, {0.0f, c.look_y}, c.frames);
        EXPECT_FLOAT_EQ(control->rotationX, c.pitch);
        const glm::quat expected = glm::angleAxis(glm::radians(c.pitch), glm::vec3(1, 0, 0));
        // For unit quaternions a dot product of 1 means the same rotation, which ties the camera
        // to the number in rotationX.
        EXPECT_NEAR(glm::dot(camera->local_rotation(), expected), 1.0f, 1e-6f);
        EXPECT_NEAR(yaw_degrees(), 0.0f, 1e-4f) << "pitch never turns the body";
    }
}

// The player's invert look: the same finger, mouse or stick tilts the view the other way, and only
// up and down: the turn to the sides stays as it was.
TEST_F(CharacterControlTest, InvertLookTiltsTheOtherWayAndLeavesTheTurn) {
    struct Case {
        bool inverted;
        float pitch;
    };
    for (const Case c : {Case{false, 10.0f}, Case{true, -10.0f}}) {
        SCOPED_TRACE(c.inverted ? "inverted" : "as it comes");
        build_free({.bridge = false});
        // The choice is stored after the player is built, so it has to be read from the
        // preferences later than that.
        engine_.prefs().set_int(game::setting_keys::invert_look, c.inverted ? 1 : 0);
        control->lookSpeed = 0.25f;
        hold({0.0f, 0.0f}, {20.0f, -40.0f}, 1);
        EXPECT_FLOAT_EQ(control->rotationX, c.pitch);
        // The sideways look of 20 times 0.25 gives 5 degrees in both cases, whatever the invert
        // setting says.
        EXPECT_NEAR(yaw_degrees(), 5.0f, 1e-3f);
    }
}

TEST_F(CharacterControlTest, GaitCuesMatchTheForwardSpeedExactly) {
    struct Case {
        const char* name;
        float walking;
        bool running;
        float push;
        bool locked;
        const char* cue;
        float pitch;
        float volume;
    };
    // The source starts at pitch 0.8 and volume 0.7, so an untouched value shows.
    const Case cases[] = {
        {"walk at full push", 4.0f, false, 1.0f, false, "Jalan", 1.0f, 0.7f},
        {"slow walk", 1.0f, false, 1.0f, false, "Selow", 0.35f, 0.5f},
        {"run", 4.0f, true, 1.0f, false, "Lari", 1.25f, 0.7f},
        {"partial push", 4.0f, false, 0.5f, false, "", 0.8f, 0.7f},
        {"walking backwards", 4.0f, false, -1.0f, false, "", 0.8f, 0.7f},
        {"locked at full push", 4.0f, false, 1.0f, true, "", 0.8f, 0.7f},
    };
    // The cue depends on the resulting forward speed: 4 gives "Jalan", 1 gives "Selow" and the
    // running speed 6 gives "Lari". A half push makes 2, which matches none of them, so the cue
    // stays empty and the source untouched; walking backwards makes -4 and does the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace outlives the build, so lines from the previous case would spoil the count
        // below.
        engine_.trace().clear_recorded();
        build_free({.bridge = false});
        control->walkingSpeed = c.walking;
        control->isRunning = c.running;
        footsteps->set_pitch(0.8f);
        footsteps->set_volume(0.7f);
        // The lock comes after the source is set up, so the row for it shows that a locked nurse
        // leaves pitch and volume alone even at full push.
        if (c.locked)
            control->bisa_gerak(false);
        // Three frames at the same speed: a cue logged on every frame would be counted more than
        // once.
        hold({0.0f, c.push}, {0.0f, 0.0f}, 3);
        EXPECT_EQ(control->string_test, c.cue);
        EXPECT_EQ(control->text_test->text(), c.cue);
        EXPECT_FLOAT_EQ(footsteps->pitch(), c.pitch);
        EXPECT_FLOAT_EQ(footsteps->volume(), c.volume);
        // Looks at the first character, so the cases with an empty cue skip the log check.
        if (*c.cue) {
            EXPECT_EQ(count_log(c.cue), 1) << "the log names the cue once, as it changes";
        }
    }
}

TEST_F(CharacterControlTest, StoredSensitivitySetsTheLookSpeedZeroIsRepairedAndTheRestKeptToTheSlider) {
    struct Case {
        const char* name;
        bool stored;
        int value;
        int after;
        float look_speed;
        bool repaired;
    };
    // In this order: the fresh profile first.
    const Case cases[] = {
        {"never stored", false, 0, 25, 0.25f, true},
        {"stored 80", true, 80, 80, 0.8f, false},
        {"slider left at zero", true, 0, 25, 0.25f, true},
        {"stored 25", true, 25, 25, 0.25f, false},
        // Beyond what the slider sets (0 to 100): the nearest it sets, and zero's repair below it.
        {"the slider's top", true, 100, 100, 1.0f, false},
        {"one past the top", true, 101, 100, 1.0f, false},
        {"the largest int", true, INT_MAX, 100, 1.0f, false},
        {"below zero", true, -40, 25, 0.25f, true},
        {"the smallest int", true, INT_MIN, 25, 0.25f, true},
    };
    // The stored value stays from case to case, which is why the unset one must run first. The
    // later cases each write their own value before the build.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.trace().clear_recorded();
        if (c.stored)
            engine_.prefs().set_int(keys::mouse_sensitivity, c.value);
        build({.bridge = false});
        step();
        // The corrected number is written back, not just used: 101 is stored as 100, and -40 as
        // 25.
        EXPECT_EQ(engine_.prefs().get_int(keys::mouse_sensitivity), c.after);
        // The look speed is the stored number divided by 100, and the slider shows the same
        // fraction.
        EXPECT_FLOAT_EQ(control->lookSpeed, c.look_speed);
        EXPECT_FLOAT_EQ(control->slider_mouse_sensitivity->value(), c.look_speed);
        // The first log line belongs to the repair of zero and below. Values cut down to 100 do
        // not write it, while the second line appears for every case with the final number.
        EXPECT_EQ(count_log("BBB KOSONG :25"), c.repaired ? 1 : 0);
        EXPECT_EQ(count_log("SSSens:" + std::to_string(c.after)), 1);
        EXPECT_FALSE(panel->active_self()) << "the control panel waits for the night's opening";
    }
}

TEST_F(CharacterControlTest, SensitivityResetActsAtOnceButLeavesTheStoredValue) {
    engine_.prefs().set_int(keys::mouse_sensitivity, 70);
    build_free({.bridge = false});
    // Setting the slider is followed by the explicit call that carries its value over to the look
    // speed.
    control->slider_mouse_sensitivity->set_value(0.9f);
    control->rubah_look_sensitivity();
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.9f);

    control->tombol_reset_look_sensitivity();
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.25f);
    EXPECT_FLOAT_EQ(control->slider_mouse_sensitivity->value(), 0.25f);
    // The stored 70 must have become neither 90 from the slider nor 25 from the reset.
    EXPECT_EQ(engine_.prefs().get_int(keys::mouse_sensitivity), 70) << "stored when the pause panel closes";
}

TEST_F(CharacterControlTest, LockDropsTheFallingSpeedAndReleasesTheJoystickButLeavesThePanel) {
    // The bridge stays in this time because the test needs the real joystick, and the start four
    // metres up keeps the nurse falling during the press.
    build_free({.start = {0.0f, 4.0f, 0.0f}});
    press(0, stick_centre + glm::vec2(60.0f, 60.0f));
    step(10);
    // These assertions make sure there is a falling speed, a footstep sound and a displaced knob
    // to clear. Without them the zero checks below could pass on things that never moved.
    ASSERT_LT(control->moveDirection.y, 0.0f);
    ASSERT_TRUE(footsteps_on());
    ASSERT_NE(knob_position(), glm::vec2(0.0f));

    control->bisa_gerak(false);
    EXPECT_EQ(control->moveDirection, glm::vec3(0.0f)) << "the falling speed too";
    EXPECT_EQ(direction(), glm::vec2(0.0f));
    EXPECT_EQ(knob_position(), glm::vec2(0.0f));
    EXPECT_FALSE(footsteps_on());
    EXPECT_TRUE(panel->active_self()) << "callers hide the panel themselves";

    // The panel is hidden by hand, as a caller would do it, so that its return can only come from
    // the release.
    panel->set_active(false);
    control->bisa_gerak(true);
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_TRUE(panel->active_self());
}

TEST_F(CharacterControlTest, StandingStillStopsTheWalkButNotTheLook) {
    build_free({.bridge = false});
    // The volume is raised first, so that the zero below is seen to be written by the call.
    footsteps->set_volume(1.0f);
    control->tidak_jalan();
    EXPECT_EQ(control->walkingSpeed, 0.0f);
    EXPECT_EQ(control->runningSpeed, 0.0f);
    EXPECT_EQ(footsteps->volume(), 0.0f);
    // Standing still is not the lock: it takes away the speeds and leaves canMove as it was, which
    // is why the look goes on working.
    EXPECT_TRUE(CharacterControl::canMove);

    const glm::vec3 from = player->position();
    control->lookSpeed = 0.25f;
    // A full push goes nowhere at speed 0, while the look of 100 times 0.25 still turns the body
    // 25 degrees.
    hold({0.0f, 1.0f}, {100.0f, 0.0f}, 1);
    EXPECT_NEAR(glm::distance(player->position(), from), 0.0f, 1e-4f);
    EXPECT_NEAR(yaw_degrees(), 25.0f, 1e-3f);

    // The slow walk sets both speeds to 1, so running is no faster, and it gives the muted
    // footsteps a volume again.
    control->jalan_pelan();
    EXPECT_EQ(control->walkingSpeed, 1.0f);
    EXPECT_EQ(control->runningSpeed, 1.0f);
    EXPECT_FLOAT_EQ(footsteps->pitch(), 0.35f);
    EXPECT_FLOAT_EQ(footsteps->volume(), 0.5f);
}

// The story writes the speeds directly and locks through bisa_gerak: the trace has each change of a
// speed with its value, and every lock and release (a lock on a locked nurse too), as they happen.
TEST_F(CharacterControlTest, TheLockAndEveryChangeOfASpeedAreTraced) {
    build_free({.bridge = false});
    // Building the player may leave events of its own, so the record starts empty here.
    engine_.trace().clear_recorded();
    control->bisa_gerak(false);
    control->bisa_gerak(false);
    // Both speeds go to zero, which makes two events. Writing zero to the walking speed once more
    // must add none, since only a changed value is traced.
    control->tidak_jalan();
    control->walkingSpeed = 0.0f;  // no change
    control->lookSpeed = 0.0f;
    control->bisa_gerak(true);
    std::vector<std::string> traced;
    for (const auto& event : engine_.trace().recorded()) {
        // Locks and speeds go into one list in the order they were recorded, so the comparison
        // below checks how they interleave and not just their number.
        if (event.kind == "movement_lock")
            traced.push_back(std::string("lock ") + (event.detail["can_move"] ? "free" : "held"));
        if (event.kind == "speed") {
            EXPECT_EQ(event.object, "player");
            // std::to_string prints a float with six decimals, hence the "0.000000" in the
            // expected lines.
            traced.push_back(event.detail["name"].get<std::string>() + " " +
                             std::to_string(event.detail["value"].get<float>()));
        }
    }
    // The second lock is listed although the nurse was already held: locks are traced per call,
    // speeds per change.
    EXPECT_EQ(traced, (std::vector<std::string>{"lock held", "lock held", "walkingSpeed 0.000000",
                                                "runningSpeed 0.000000", "lookSpeed 0.000000", "lock free"}));
}

TEST_F(CharacterControlTest, TheMovementLockOutlivesTheScene) {
    build_free({.bridge = false});
    // The flag is read through the class and not through the player object, so replacing the scene
    // and its player below does not reset it. A test that needs a free nurse cannot rely on a new
    // scene alone.
    control->bisa_gerak(false);
    build({.bridge = false});
    step();
    EXPECT_FALSE(CharacterControl::canMove) << "every night begins as the last one left it";
}

}  // namespace
}  // namespace velmora::testing
