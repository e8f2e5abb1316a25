// A query asked again with nothing changed is answered from the last time it was asked.

#include <functional>
#include <string>

#include "engine/core/layers.h"
#include "engine/physics/physics_fixture.h"

// A query asked again with nothing changed is answered from the last time it was asked; these cases
// change one thing after a long still spell and check the very next answer sees it.
namespace velmora::testing {
namespace {

using RememberedQueriesTest = PhysicsTest;

// Lets queries settle into repeated answers, then changes the scene and checks the next frame or
// ray. The parameterised cases take the floor from under a standing nurse, each Change doing it
// another way. The other two tests repeat a ray while boxes change around it, and move a trigger
// onto a still nurse and off again, reading the calls from the shared journal.
struct Change {
    const char* name;
    std::function<void(BoxCollider& floor, CharacterController& nurse)> act;
};

class StandingNurseTest : public PhysicsTest, public ::testing::WithParamInterface<Change> {};

TEST_P(StandingNurseTest, FallsInTheFrameHerFloorStopsHoldingHer) {
    auto& ground = floor({4, 1, 4});
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {0, 0, 0});
    start();
    run_seconds(1.0);
    // Without this a nurse who never landed would pass the check after the change.
    ASSERT_TRUE(nurse.is_grounded());
    const float standing = nurse.game_object().position().y;
    GetParam().act(ground, nurse);
    step();
    EXPECT_FALSE(nurse.is_grounded());
    // Walker adds gravity only in an update that finds her off the ground, so two more frames give
    // the fall time to show in her height.
    step(2);
    EXPECT_LT(nurse.game_object().position().y, standing);
}

INSTANTIATE_TEST_SUITE_P(Changes, StandingNurseTest,
                         ::testing::Values(Change{"floor_disabled",
                                                  [](BoxCollider& floor, CharacterController&) {
                                                      floor.set_enabled(false);
                                                  }},
                                           Change{"floor_made_a_trigger",
                                                  [](BoxCollider& floor, CharacterController&) {
                                                      floor.set_trigger(true);
                                                  }},
                                           Change{"floor_moved_away",
                                                  [](BoxCollider& floor, CharacterController&) {
                                                      // The floor is 4 wide, so it now spans x = 8 to 12,
                                                      // well clear of her at 0.
                                                      floor.game_object().set_position({10, -0.5f, 0});
                                                  }},
                                           // What she carries never holds her up, even where it stays put.
                                           Change{"floor_carried_by_her",
                                                  [](BoxCollider& floor, CharacterController& nurse) {
                                                      floor.game_object().set_parent(&nurse.game_object());
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RememberedQueriesTest, TheSameRayAgainSeesATriggerMadeSolidAndABoxThatAppearsOrChangesLayer) {
    auto& door = box("pintu", {3, 0, 0}, {1, 1, 1}, true);
    auto& wall = box("dinding", {6, 0, 0}, {1, 1, 1});
    start();
    const glm::vec3 from{0, 0, 0};
    const glm::vec3 east{1, 0, 0};
    // Asks the same ray three times so that a remembered answer exists. The last argument leaves
    // triggers out, so the ray passes the door and meets the wall.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(physics().raycast(from, east, 10.0f, default_raycast_mask, false)->object->name(),
                  "dinding");
    door.set_trigger(false);
    EXPECT_EQ(physics().raycast(from, east, 10.0f, default_raycast_mask, false)->object->name(), "pintu");
    // The default mask leaves this layer out, so the wall is nearest again although the door is
    // solid.
    door.game_object().set_layer(layers::ignore_raycast);
    EXPECT_EQ(physics().raycast(from, east, 10.0f, default_raycast_mask, false)->object->name(), "dinding");
    // Added while the scene runs; it spans x = 1.25 to 1.75, in front of everything else.
    box("kursi", {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(physics().raycast(from, east, 10.0f, default_raycast_mask, false)->object->name(), "kursi");
    wall.game_object().set_active(false);
    // Starting at x = 2 leaves the chair behind, the door's layer is masked out and the wall is
    // inactive, so nothing remains to hit.
    EXPECT_FALSE(physics().raycast({2, 0, 0}, east, 10.0f, default_raycast_mask, false));
}

TEST_F(RememberedQueriesTest, ATriggerMovedOntoANurseStandingStillIsEnteredAndLeftWhenItGoes) {
    floor();
    auto& nurse = player({0, 0, 0});
    walker_on(nurse, {0, 0, 0});
    journal_on(nurse.game_object());
    auto& box_collider = box("Cube_pindah_scene", {5, 1, 0}, {1, 2, 1}, true);
    start();
    run_seconds(1.0);
    ASSERT_TRUE(journal_.empty());
    box_collider.game_object().set_position({0, 1, 0});
    step();
    // Comparing the whole list also shows that the frame of entry brings no stay call.
    EXPECT_EQ(journal_, (std::vector<std::string>{"player: enter Cube_pindah_scene"}));
    step(30);
    EXPECT_EQ(journal_.back(), "player: stay Cube_pindah_scene") << "a stay each frame while nothing moves";
    // One enter and 30 stays, one for each step.
    EXPECT_EQ(journal_.size(), 31u);
    box_collider.game_object().set_position({5, 1, 0});
    step();
    EXPECT_EQ(journal_.back(), "player: exit Cube_pindah_scene");
}

}  // namespace
}  // namespace velmora::testing
