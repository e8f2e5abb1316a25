// A walkable floor, its top at y = 0, from x0 to x1 and z -10 to 10.

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_fixture.h"

namespace velmora::testing {
namespace {

// Builds small rooms from boxes with navigation roles. The tests place colliders and agents first
// and call start() after that, because the mesh is made from the colliders present at load.
class NavigationTest : public PhysicsTest {
protected:
    NavigationWorld& navigation() { return scene().system<NavigationWorld>(); }

    // A walkable floor, its top at y = 0, from x0 to x1 and z -10 to 10.
    BoxCollider& floor_from(float x0, float x1, const std::string& name = "lantai") {
        // From 1 to 10, for example, gives a centre at x = 5.5 and a width of 9. The box is 0.2
        // thick with its centre at -0.1, which puts the top at 0.
        auto& f = box(name, {(x0 + x1) / 2, -0.1f, 0}, {x1 - x0, 0.2f, 20});
        f.set_nav_role(NavRole::walkable);
        return f;
    }
    // Returns the collider so that a test can still make it a trigger or disable it before the
    // mesh is made.
    BoxCollider& obstacle(const std::string& name, const glm::vec3& center, const glm::vec3& size) {
        auto& o = box(name, center, size);
        o.set_nav_role(NavRole::obstacle);
        return o;
    }
    NavMeshAgent& agent(const std::string& name, const glm::vec3& at, float speed) {
        auto& a = object(name, at).add_component<NavMeshAgent>();
        a.set_speed(speed);
        return a;
    }
    // Steps until the agent has no path left (or the time runs out); returns the length walked.
    float walk(NavMeshAgent& a, double seconds = 20.0) {
        float walked = 0.0f;
        glm::vec3 last = a.game_object().position();
        // Counts 60 frames to the second, so the default limit is 1200 steps. The limit keeps an
        // agent that never arrives from hanging the test.
        for (int i = 0; i < static_cast<int>(seconds * 60) && a.has_path(); ++i) {
            step();
            // Adds up the straight piece of each frame, so detours count towards the length and
            // not just the distance between the two ends.
            walked += glm::distance(last, a.game_object().position());
            last = a.game_object().position();
        }
        return walked;
    }
};

// The remaining distance is checked against the length really walked, both from the start and from
// a point on the way, so a straight-line estimate would fail.
TEST_F(NavigationTest, AnAgentWalksAroundAnObstacleAndKnowsTheLengthOfTheWayLeft) {
    floor_from(-10, 10);
    obstacle("ranjang", {0, 1, 0}, {2, 2, 2});
    auto& suster = agent("cewek_penunggu_nenek", {-3, 0, 0}, 2.0f);
    start();
    ASSERT_TRUE(navigation().has_mesh());
    ASSERT_TRUE(suster.set_destination({3, 0, 0}));
    const float at_start = suster.remaining_distance();
    // Around the bed (radius 0.3 kept from it) the shortest way is 6.79 long; straight it would be 6.
    EXPECT_GT(at_start, 6.7f);
    // The bed's corners are at 1 and the way rounds them at 0.3. Each side takes a straight 2.216
    // and an arc of 0.18, and the stretch along the bed is 2: 2 * 2.216 + 2 * 0.18 + 2 = 6.79.
    EXPECT_LT(at_start, 6.95f);

    float walked = 0.0f;
    glm::vec3 last = suster.game_object().position();
    // Stays negative if the walk ends before frame 60, and then the comparison after the loop
    // fails.
    float left_midway = -1.0f;
    float walked_midway = 0.0f;
    for (int i = 0; i < 600 && suster.has_path(); ++i) {
        step();
        const glm::vec3 now = suster.game_object().position();
        walked += glm::distance(last, now);
        last = now;
        // Both coordinates must be within 1.2 to count as inside. The limit is just short of the
        // rounded corner, where the way passes at about 1 + 0.3 * 0.707 = 1.21.
        EXPECT_FALSE(std::abs(now.x) < 1.2f && std::abs(now.z) < 1.2f) << "inside the bed at frame " << i;
        // After 61 steps at 2 units per second it has gone about 2.03, short of the first bend at
        // about 2.2, so its heading has had time to settle on the first leg.
        if (i == 60) {
            left_midway = suster.remaining_distance();
            walked_midway = walked;
            // It faces the way it walks.
            const auto ahead = suster.path_corners();
            ASSERT_GE(ahead.size(), 2u);
            const glm::vec3 way = glm::normalize(ahead[1] - ahead[0]);
            // A dot product of 0.9 allows about 26 degrees between the facing and the way.
            EXPECT_GT(glm::dot(suster.game_object().forward(), way), 0.9f);
        }
    }
    EXPECT_FALSE(suster.has_path());
    EXPECT_NEAR(at_start, walked, 0.05f);
    EXPECT_NEAR(left_midway, walked - walked_midway, 0.05f);
    EXPECT_NEAR(glm::distance(last, glm::vec3(3, 0, 0)), 0.0f, 0.05f);
    EXPECT_EQ(suster.remaining_distance(), 0.0f);
    // At 2 units per second: about 3.4 s.
    EXPECT_NEAR(engine_.time().time(), walked / 2.0f, 0.1f);
}

TEST_F(NavigationTest, StopsAtItsStoppingDistanceSoTheGameSeesItArrive) {
    floor_from(-10, 10);
    auto& suster = agent("cewek_penunggu_nenek", {-4, 0, 0}, 1.5f);
    suster.set_stopping_distance(0.8f);
    start();
    ASSERT_TRUE(suster.set_destination({2, 0, 0}));
    // From x = -4 it has 6 to go and stops 0.8 short, a walk of 5.2 that takes about 3.5 s. The
    // rest of the 6 s shows that it stays there.
    run_seconds(6.0);
    EXPECT_LE(suster.remaining_distance(), suster.stopping_distance());
    EXPECT_NEAR(suster.remaining_distance(), 0.8f, 0.01f);
    EXPECT_NEAR(suster.game_object().position().x, 1.2f, 0.02f);
    // Speed 0 (the father's blow) or stopped: it stands still with its way kept.
    suster.set_stopping_distance(0.0f);
    // With no stopping distance left the agent would walk the last 0.8, so the speed goes to 0
    // before the next frame is stepped.
    suster.set_speed(0.0f);
    run_seconds(1.0);
    EXPECT_NEAR(suster.game_object().position().x, 1.2f, 0.02f);
    suster.set_speed(2.0f);
    suster.set_stopped(true);
    run_seconds(1.0);
    EXPECT_NEAR(suster.game_object().position().x, 1.2f, 0.02f);
    // No new destination is given: the last 0.8, which takes 0.4 s at speed 2, is walked on the
    // path kept since the start.
    suster.set_stopped(false);
    run_seconds(1.0);
    EXPECT_NEAR(suster.game_object().position().x, 2.0f, 0.02f);
}

TEST_F(NavigationTest, AnUnreachableDestinationStopsTheAgentAtTheNearestReachablePointAndSaysSo) {
    floor_from(-10, -1, "lobi");
    floor_from(1, 10, "lift");  // a gap of 2 between them
    auto& bapak = agent("bapak", {-5, 0, 0}, 3.0f);
    start();
    // Succeeds although the goal is out of reach. A caller has to ask path_partial() to tell this
    // from a full path.
    ASSERT_TRUE(bapak.set_destination({5, 0, 0}));
    EXPECT_TRUE(bapak.path_partial());
    EXPECT_TRUE(engine_.log().contains("cannot be reached"));
    walk(bapak);
    const glm::vec3 stopped = bapak.game_object().position();
    // The edge of the lobby floor, less the agent's radius.
    EXPECT_NEAR(stopped.x, -1.3f, 0.12f);
    EXPECT_NEAR(stopped.z, 0.0f, 0.12f);
    EXPECT_FALSE(navigation().is_reachable({-5, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(navigation().is_reachable({-5, 0, 0}, {-2, 0, 3}));
}

TEST_F(NavigationTest, ADisabledAgentDoesNothing) {
    floor_from(-10, 10);
    auto& bapak = agent("bapak", {0, 0, 0}, 2.0f);
    bapak.set_enabled(false);
    start();
    EXPECT_FALSE(bapak.set_destination({4, 0, 0}));
    EXPECT_TRUE(engine_.log().contains("while the agent is disabled"));
    run_seconds(1.0);
    // Compared exactly: a disabled agent must not write the position at all, not even a rounded
    // copy of it.
    EXPECT_EQ(bapak.game_object().position(), glm::vec3(0, 0, 0));

    bapak.set_enabled(true);
    ASSERT_TRUE(bapak.set_destination({4, 0, 0}));
    run_seconds(0.5);
    const glm::vec3 halfway = bapak.game_object().position();
    EXPECT_NEAR(halfway.x, 1.0f, 0.05f);
    // Disabled on the way (the father's kick): it stays where it is, and placing him by hand holds.
    bapak.set_enabled(false);
    bapak.game_object().set_local_position({-2, 0, 1});
    run_seconds(1.0);
    EXPECT_EQ(bapak.game_object().position(), glm::vec3(-2, 0, 1));
    // Disabling drops the path, unlike set_stopped(), which keeps it for later. A new destination
    // is needed after enabling it again.
    EXPECT_FALSE(bapak.has_path());
}

TEST_F(NavigationTest, AnObjectMovedByHandWalksOnFromWhereItWasPut) {
    floor_from(-10, 10);
    auto& suster = agent("cewek_penunggu_nenek", {-4, 0, 0}, 2.0f);
    start();
    ASSERT_TRUE(suster.set_destination({4, 0, 0}));
    run_seconds(0.5);
    suster.game_object().set_position({0, 0, 3});
    step();
    // From (0, 0, 3) to (4, 0, 0) is 5, and the one frame stepped since has used 2/60 of it. The
    // path must therefore have been made anew from the new place.
    EXPECT_NEAR(suster.remaining_distance(),
                glm::distance(glm::vec3(0, 0, 3), glm::vec3(4, 0, 0)) - 2.0f / 60, 0.05f);
    walk(suster);
    EXPECT_NEAR(glm::distance(suster.game_object().position(), glm::vec3(4, 0, 0)), 0.0f, 0.05f);
}

// The bed's side is at z = 0.5 and the mesh starts about 0.3 from it, near z = 0.8, so the girl at
// 0.6 has to cover the first stretch off the mesh.
TEST_F(NavigationTest, AnAgentStandingJustOffTheMeshWalksOntoItWithoutJumping) {
    floor_from(-10, 10);
    obstacle("ranjang", {0, 0.5f, 0}, {2, 1, 1});
    // The girl at the bedside, 0.1 from the bed: inside the border the mesh keeps from it.
    auto& girl = agent("cewek", {0, 0, 0.6f}, 1.2f);
    start();
    ASSERT_TRUE(girl.set_destination({0, 0, 4}));
    const float at_start = girl.remaining_distance();
    const glm::vec3 before = girl.game_object().position();
    step();
    // One frame at speed 1.2 covers 0.02. A snap onto the mesh would be a jump of about 0.2.
    EXPECT_LE(glm::distance(before, girl.game_object().position()), 1.2f / 60 + 1e-4f);
    const float walked = glm::distance(before, girl.game_object().position()) + walk(girl);
    EXPECT_NEAR(at_start, walked, 0.05f);
    EXPECT_NEAR(glm::distance(girl.game_object().position(), glm::vec3(0, 0, 4)), 0.0f, 0.05f);
}

TEST_F(NavigationTest, WalksOnScaledTime) {
    floor_from(-10, 10);
    auto& suster = agent("cewek_penunggu_nenek", {0, 0, 0}, 2.0f);
    start();
    ASSERT_TRUE(suster.set_destination({5, 0, 0}));
    engine_.set_time_scale(0.0);
    run_seconds(1.0);
    EXPECT_EQ(suster.game_object().position(), glm::vec3(0, 0, 0));
    engine_.set_time_scale(0.5);
    run_seconds(1.0);
    // A second at half speed of time is 0.5 s for the agent, which at 2 units per second gives 1.
    EXPECT_NEAR(suster.game_object().position().x, 1.0f, 0.02f);
}

// Four boxes stand on four parallel lines, and each is left out of the mesh for a different
// reason. All of it is set before start(), since the mesh is made at load.
TEST_F(NavigationTest, TheMeshComesFromSolidEnabledStaticCollidersAtLoad) {
    floor_from(-10, 10);
    obstacle("ranjang", {0, 1, 0}, {2, 2, 2}).set_trigger(true);  // a trigger takes no room
    obstacle("kursi", {0, 1, 4}, {2, 2, 2}).set_enabled(false);   // nor a disabled one
    box("meja", {0, 1, -4}, {2, 2, 2});                           // nor one without a role
    obstacle("lemari", {0, 1, 8}, {2, 2, 2}).game_object().set_active(false);
    start();
    for (float z : {0.0f, 4.0f, -4.0f, 8.0f}) {
        const auto path = navigation().find_path({-5, 0, z}, {5, 0, z});
        // Two points are just the start and the end. A box that counted would stand across the
        // middle of its line and add corners to go round it.
        ASSERT_EQ(path.size(), 2u) << "a straight way at z = " << z;
        EXPECT_NEAR(path.front().x, -5.0f, 0.05f);
        EXPECT_NEAR(path.back().x, 5.0f, 0.05f);
    }
    // A point 0.5 above the floor still finds the mesh, while x = 40 is 30 past the floor's edge
    // and finds nothing. A path from such a point comes back empty.
    EXPECT_TRUE(navigation().nearest_point({0, 0.5f, 0}));
    EXPECT_FALSE(navigation().nearest_point({40, 0, 0}));
    EXPECT_TRUE(navigation().find_path({40, 0, 0}, {0, 0, 0}).empty());
}

// The floor has no navigation role, so there is nothing to build a mesh from. The agent must
// refuse destinations and stay put while the game runs on.
TEST_F(NavigationTest, InvalidValuesAndAMissingMeshAreLoggedNotFatal) {
    box("lantai_tanpa_peran", {0, -0.1f, 0}, {20, 0.2f, 20});
    auto& bapak = agent("bapak", {0, 0, 0}, 2.0f);
    start();
    EXPECT_TRUE(engine_.log().contains("navigation: no mesh"));
    EXPECT_FALSE(bapak.set_destination({3, 0, 0}));
    run_seconds(0.5);
    EXPECT_EQ(bapak.game_object().position(), glm::vec3(0, 0, 0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(bapak.set_destination({nan, 0, 0}));
    // Looks at the newest line, not the whole log, so that each bad value is shown to raise its
    // own message.
    EXPECT_NE(last_log().find("not a finite point"), std::string::npos);
    bapak.set_speed(-1.0f);
    EXPECT_NE(last_log().find("ignored the speed"), std::string::npos);
    bapak.set_stopping_distance(nan);
    EXPECT_NE(last_log().find("ignored the stopping distance"), std::string::npos);
    // A refused value leaves the one set before it: the 2 given to agent(), and a stopping
    // distance still at 0.
    EXPECT_EQ(bapak.speed(), 2.0f);
    EXPECT_EQ(bapak.stopping_distance(), 0.0f);
    EXPECT_FALSE(bapak.warp({1, 0, 0}));
}

}  // namespace
}  // namespace velmora::testing
