// Tests of src/engine/physics/character_controller.h: The walking capsule of a character.

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_fixture.h"

namespace velmora::testing {
namespace {

using ControllerTest = PhysicsTest;

// The nurse's capsule: radius 0.3, a gap (skin) of 0.01 kept to walls.
constexpr float radius = 0.3f;
constexpr float gap = 0.01f;

// The object's origin is at the bottom of the capsule, so a character standing on the floor reads
// y close to 0.
glm::vec3 feet(const CharacterController& c) {
    return c.game_object().position();
}

// The walk has equal parts towards the wall and along it. The first ends at 2 - 0.3 - 0.01 = 1.69;
// the second must still cover 4 * 2 = 8, with nothing lost to friction or to the contact.
TEST_F(ControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    floor();
    box("dinding", {2.5f, 1, 0}, {1, 2, 40});  // its face at x = 2
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {4, 0, 4});
    start();
    run_seconds(2.0);

    EXPECT_NEAR(feet(nurse).x, 2.0f - radius - gap, 0.01f);
    // The part of the walk along the wall is kept whole.
    EXPECT_NEAR(feet(nurse).z, 8.0f, 0.05f);
    EXPECT_NEAR(feet(nurse).y, 0.0f, 0.02f);
    EXPECT_TRUE(nurse.is_grounded());
}

TEST_F(ControllerTest, StopsInACornerWithoutCreepingOrShaking) {
    floor();
    box("dinding_x", {2.5f, 1, 0}, {1, 2, 10});
    box("dinding_z", {0, 1, 2.5f}, {10, 2, 1});
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {4, 0, 3});
    start();
    run_seconds(2.0);
    const glm::vec3 cornered = feet(nurse);
    EXPECT_NEAR(cornered.x, 2.0f - radius - gap, 0.01f);
    EXPECT_NEAR(cornered.z, 2.0f - radius - gap, 0.01f);
    // The walker keeps pushing into both walls for this second, so drift or jitter in resolving
    // the two contacts would show as movement.
    run_seconds(1.0);
    EXPECT_LT(glm::length(feet(nurse) - cornered), 1e-3f);
}

TEST_F(ControllerTest, FallsUnderGravityToTheFloorAndReportsGrounded) {
    floor();
    auto& nurse = player({0, 3, 0});
    walker_on(nurse, {0, 0, 0});
    start();
    step();
    EXPECT_FALSE(nurse.is_grounded());
    run_seconds(0.3);
    // Half of 20 units/s² for the 0.3 s and the frame before: down by about 1 (the frame steps
    // add a little).
    const float fallen = 0.3f + 1.0f / 60.0f;
    // 0.3 s and one frame are about 0.317 s, and half of 20 times its square is 1.0, so the feet
    // should be near y = 2.
    EXPECT_NEAR(feet(nurse).y, 3.0f - 0.5f * 20.0f * fallen * fallen, 0.08f);
    EXPECT_FALSE(nurse.is_grounded());
    run_seconds(1.0);
    EXPECT_TRUE(nurse.is_grounded());
    EXPECT_NEAR(feet(nurse).y, 0.0f, 0.02f);
    // The check before this one would accept feet slightly below the floor; this one does not.
    EXPECT_GE(feet(nurse).y, 0.0f);
    // Standing still it stays grounded and does not sink.
    run_seconds(1.0);
    EXPECT_TRUE(nurse.is_grounded());
    EXPECT_NEAR(feet(nurse).y, 0.0f, 0.02f);
}

// The box changes while the character is pressed against it, so a solid contact must turn into a
// trigger overlap without being placed again.
TEST_F(ControllerTest, WalksThroughABoxOnceItHasBeenMadeATrigger) {
    floor();
    auto& kursi = box("kursi_lobby", {2.5f, 0.5f, 0}, {1, 1, 1});
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {2, 0, 0});
    journal_on(nurse.game_object());
    start();
    run_seconds(1.5);
    // Free to walk, it would be at x = 3 after 1.5 s at speed 2. The box's face at x = 2 holds it
    // at 1.69.
    EXPECT_NEAR(feet(nurse).x, 2.0f - radius - gap, 0.01f);
    EXPECT_TRUE(journal_.empty()) << "a solid box raises no trigger calls";

    kursi.set_trigger(true);
    run_seconds(1.5);
    // Another 3 units from 1.69 lead to about 4.69, past the box's far side at x = 3.
    EXPECT_GT(feet(nurse).x, 3.5f);
    // Has to stop the test, because front() must not be called on an empty journal.
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.front(), "player: enter kursi_lobby");
}

struct Approach {
    double fps;
    float speed;
    float angle_degrees;  // from straight at the wall
};

class TunnelTest : public ControllerTest, public ::testing::WithParamInterface<Approach> {};

// The wall is 0.02 thick, while 6 units per second at 20 frames is 0.3 a frame. A test for overlap
// at the end of each move would miss the wall, so the path between has to be swept.
TEST_P(TunnelTest, NeverPassesThroughAThinWall) {
    const Approach a = GetParam();
    floor();
    box("partisi", {1.0f, 1, 0}, {0.02f, 2, 40});
    auto& nurse = player({0, 0, 0});
    const float angle = glm::radians(a.angle_degrees);
    // The angle turns the walk from +x, straight at the wall, towards +z. At 80 degrees and speed
    // 6 about 1.04 per second still goes at the wall, enough to reach it within the 3 s.
    walker_on(nurse, glm::vec3(std::cos(angle), 0, std::sin(angle)) * a.speed);
    start();
    float furthest = 0.0f;
    for (int i = 0; i < static_cast<int>(3.0 * a.fps); ++i) {
        step(1, 1.0 / a.fps);
        // Keeps the greatest x of all frames, so passing into the wall and being pushed back out
        // is caught too.
        furthest = std::max(furthest, feet(nurse).x);
    }
    // The wall's near face is at 1 - 0.01 = 0.99, so the feet may come no further than 0.69. The
    // next check wants more than 0.67.
    EXPECT_LE(furthest, 0.99f - radius);
    EXPECT_GT(furthest, 0.99f - radius - gap - 0.01f) << "it reached the wall";
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndSpeeds, TunnelTest,
                         ::testing::Values(Approach{20, 6, 0}, Approach{20, 6, 60}, Approach{20, 1, 0},
                                           Approach{30, 6, 30}, Approach{60, 4, 0}, Approach{60, 6, 80},
                                           Approach{144, 6, 0}, Approach{240, 6, 0}, Approach{240, 6, 45},
                                           Approach{240, 1, 10}),
                         [](const auto& info) {
                             // Cuts the values to whole numbers, because a decimal point is not
                             // allowed in a test name. Two cases that differ just in a fraction
                             // would get the same name.
                             return std::to_string(int(info.param.fps)) + "fps_" +
                                    std::to_string(int(info.param.speed)) + "ups_" +
                                    std::to_string(int(info.param.angle_degrees)) + "deg";
                         });

TEST_F(ControllerTest, StepsUpALowLedgeButNotAHighOne) {
    floor();
    box("anak_tangga", {3, 0.1f, -2}, {2, 0.2f, 2});  // 0.2 high: under the step offset of 0.3
    box("panggung", {3, 0.25f, 2}, {2, 0.5f, 2});     // 0.5 high
    auto& low = player({0, 0, -2}, "low");
    auto& high = player({0, 0, 2}, "high");
    walker_on(low, {3, 0, 0});
    walker_on(high, {3, 0, 0});
    start();
    // Checked after 1 s, when the low one is near x = 3. The ledge ends at x = 4, and at 1.5 s it
    // would have walked off the far side.
    run_seconds(1.0);
    EXPECT_NEAR(feet(low).y, 0.2f, 0.02f);
    EXPECT_GT(feet(low).x, 2.5f);
    EXPECT_TRUE(low.is_grounded());
    run_seconds(0.5);
    // The high ledge acts as a wall: its face is at 3 - 1 = 2, so the stop is at 1.69 again.
    EXPECT_NEAR(feet(high).x, 2.0f - radius - gap, 0.02f);
    EXPECT_NEAR(feet(high).y, 0.0f, 0.02f);
}

TEST_F(ControllerTest, ClimbsAGentleRampAndIsStoppedByASteepOne) {
    floor();
    // Two ramps 6 long and 0.2 thick rising towards +x, the low edge of their top at (2, 0).
    const auto ramp = [&](const std::string& name, float degrees, float z) {
        // The box's centre is 3 up the slope from the low edge and then 0.1, half the thickness,
        // down from the surface at a right angle to it. For 25 degrees that gives about (4.76,
        // 1.18).
        const float a = glm::radians(degrees);
        auto& r =
            box(name, {2 + 3 * std::cos(a) + 0.1f * std::sin(a), 3 * std::sin(a) - 0.1f * std::cos(a), z},
                {6, 0.2f, 2});
        r.game_object().set_local_euler({0, 0, degrees});
    };
    ramp("ramp_gentle", 25, -3);
    ramp("ramp_steep", 65, 3);
    auto& up = player({0, 0, -3}, "up");
    auto& stopped = player({0, 0, 3}, "stopped");
    walker_on(up, {2, 0, 0});
    walker_on(stopped, {2, 0, 0});
    start();
    run_seconds(2.0);
    EXPECT_GT(feet(up).y, 0.5f);
    EXPECT_GT(feet(up).x, 3.0f);
    // The steep limit on height is a little over the step offset of 0.3, so a small step onto the
    // foot of the ramp passes but climbing does not.
    EXPECT_LT(feet(stopped).y, 0.35f);
    EXPECT_LT(feet(stopped).x, 2.2f);
}

// Radius, height and centre change while the character is in play. The steps share one character,
// so each starts where the last one left it.
TEST_F(ControllerTest, AWiderOrNarrowerCapsuleCountsFromTheNextMove) {
    floor();
    box("dinding", {2.5f, 1, 0}, {1, 2, 10});
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {2, 0, 0});
    start();
    run_seconds(1.5);
    ASSERT_NEAR(feet(nurse).x, 2.0f - radius - gap, 0.01f);

    // Scenario eight: radius 0.5 while touching the wall; it is pushed out, not stuck inside.
    nurse.set_radius(0.5f);
    run_seconds(0.5);
    // The feet were at 1.69 and the wider capsule fits at 2 - 0.5 - 0.01 = 1.49, so it has to be
    // moved back by 0.2 although the walker still pushes forward.
    EXPECT_NEAR(feet(nurse).x, 2.0f - 0.5f - gap, 0.01f);
    EXPECT_LE(feet(nurse).x, 2.0f - 0.5f);
    EXPECT_EQ(nurse.radius(), 0.5f);
    // The father's beating: radius 0.1, and she comes closer.
    nurse.set_radius(0.1f);
    run_seconds(0.5);
    EXPECT_NEAR(feet(nurse).x, 2.0f - 0.1f - nurse.skin(), 0.01f);
    // A lower capsule fits under a beam the default one does not.
    box("balok", {-3, 1.5f, 0}, {1, 1, 10});
    auto* walker = nurse.game_object().get_component<Walker>();
    walker->velocity = {-2, 0, 0};
    // Long enough to pass the beam: from 1.89 at speed 2 a free walk would end near -4.1. The
    // beam's face at x = -2.5 stops it.
    run_seconds(3.0);
    EXPECT_GT(feet(nurse).x, -2.5f + 0.1f - 0.02f);
    nurse.set_height(0.9f);
    // The beam's underside is at y = 1. With its centre at half the new height, the capsule
    // reaches from 0 to 0.9 above the feet and fits below; the height alone would leave the centre
    // where it was.
    nurse.set_center({0, 0.45f, 0});
    run_seconds(3.0);
    EXPECT_LT(feet(nurse).x, -3.5f);
}

TEST_F(ControllerTest, ASolidMovedIntoTheCapsulePushesItOutAtItsNextMove) {
    floor();
    auto& pintu = box("pintu_kamar_mawar", {2, 1, 0}, {0.1f, 2, 2});
    auto& nurse = player({0, 0, 0});
    // The walker has no speed of its own, so a sideways change of position can come from the push
    // alone.
    walker_on(nurse, {0, 0, 0});
    start();
    run_seconds(0.5);
    ASSERT_NEAR(feet(nurse).x, 0.0f, 1e-4f);
    // The door swings into her: its face now 0.1 inside her capsule.
    pintu.game_object().set_position({0.25f, 1, 0});
    step();
    EXPECT_NEAR(feet(nurse).x, 0.2f - radius, 0.01f);
    EXPECT_LE(feet(nurse).x, 0.2f - radius + 1e-3f);
    // Placed into a wall by the game, the same.
    nurse.game_object().set_position({0.2f, 0, 0});
    step();
    EXPECT_LE(feet(nurse).x, 0.2f - radius + 1e-3f);
}

TEST_F(ControllerTest, InvalidValuesAreLoggedAndLeaveTheCapsuleAsItWas) {
    floor();
    auto& nurse = player({0, 0, 0});
    start();
    step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {0.0f, -0.5f, nan, inf}) {
        nurse.set_radius(bad);
        // Read after each setter, so that every bad value has to raise its own message and not
        // rely on an earlier one.
        EXPECT_NE(last_log().find("ignored the radius"), std::string::npos) << bad;
        nurse.set_height(bad);
        EXPECT_NE(last_log().find("ignored the height"), std::string::npos) << bad;
    }
    nurse.set_step_offset(-1.0f);
    EXPECT_NE(last_log().find("step offset"), std::string::npos);
    nurse.set_slope_limit(120.0f);
    EXPECT_NE(last_log().find("slope limit"), std::string::npos);
    nurse.set_trigger(true);
    EXPECT_NE(last_log().find("cannot be a trigger"), std::string::npos);
    EXPECT_FALSE(nurse.is_trigger());
    // After all the refused calls the radius and height are still those the capsule started with.
    EXPECT_EQ(nurse.radius(), radius);
    EXPECT_EQ(nurse.height(), 1.8f);

    const glm::vec3 before = feet(nurse);
    nurse.move({nan, 0, 0});
    nurse.move({0, inf, 0});
    EXPECT_TRUE(engine_.log().contains("not finite"));
    // Compared exactly: a move that is not finite is dropped whole, and no part of it may reach
    // the position.
    EXPECT_EQ(feet(nurse), before);
    // A huge but finite move is cut, and still stops at what is in the way.
    box("dinding", {5.5f, 1, 0}, {1, 2, 10});
    // Called directly, with no frame stepped, so the wall added a line earlier must already be in
    // the way. Its face is at 5, which gives a stop at 4.69.
    nurse.move({1e20f, 0, 0});
    EXPECT_NEAR(feet(nurse).x, 5.0f - radius - gap, 0.01f);
    // A disabled controller does not move.
    nurse.set_enabled(false);
    nurse.move({-1, 0, 0});
    EXPECT_TRUE(engine_.log().contains("while it is disabled"));
    // The move of -1 would have led to 3.69; staying at 4.69 shows that it was ignored as well as
    // logged.
    EXPECT_NEAR(feet(nurse).x, 5.0f - radius - gap, 0.01f);
}

}  // namespace
}  // namespace velmora::testing
