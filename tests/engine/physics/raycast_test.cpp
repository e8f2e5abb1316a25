// Short of the nearest.

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/physics_fixture.h"

namespace velmora::testing {
namespace {

using RaycastTest = PhysicsTest;

constexpr glm::vec3 east{1.0f, 0.0f, 0.0f};

TEST_F(RaycastTest, FindsTheNearestOfSeveralCollidersWithItsPointNormalAndDistance) {
    box("far", {9, 0, 0}, {1, 1, 1});
    auto& near = box("near", {4, 0, 0}, {1, 2, 2});
    object("pillar", {6, 0, 0}).add_component<CapsuleCollider>();
    start();

    auto hit = physics().raycast({0, 0.2f, 0}, east, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->object, &near.game_object());
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.2f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);

    // Short of the nearest: nothing.
    EXPECT_FALSE(physics().raycast({0, 0.2f, 0}, east, 3.4f));
    // With the nearest gone the capsule (radius 0.5) is next; an unnormalised direction is fine.
    near.game_object().set_active(false);
    hit = physics().raycast({0, 0.2f, 0}, east * 7.0f, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "pillar");
    EXPECT_NEAR(hit->distance, 5.5f, 2e-3f);
    near.set_enabled(false);
    near.game_object().set_active(true);
    EXPECT_EQ(physics().raycast({0, 0.2f, 0}, east, 20.0f)->object->name(), "pillar");
    near.set_enabled(true);
    EXPECT_EQ(physics().raycast({0, 0.2f, 0}, east, 20.0f)->object->name(), "near");
}

TEST_F(RaycastTest, SeesTriggersUnlessToldNotTo) {
    box("look_box", {3, 0, 0}, {1, 1, 1}, true);
    box("wall", {6, 0, 0}, {1, 3, 3});
    start();

    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f)->object->name(), "look_box");
    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f, default_raycast_mask, false)->object->name(), "wall");
}

TEST_F(RaycastTest, NeverHitsAColliderThatContainsItsOrigin) {
    // The nurse stands inside a trigger box and inside her own capsule, looking at the telephone.
    box("cube_tempat_player_ada_disini", {0, 1, 0}, {3, 3, 3}, true);
    auto& nurse = player({0, 0, 0});
    box("telepon", {0, 1.6f, 4}, {0.3f, 0.15f, 0.25f});
    start();

    const glm::vec3 eye = nurse.game_object().position() + glm::vec3(0, 1.6f, 0);
    auto hit = physics().raycast(eye, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "telepon");
    EXPECT_NEAR(hit->distance, 4.0f - 0.125f, 1e-3f);

    // Nothing behind the boxes: the boxes around the eye are not hit on the way out either.
    EXPECT_FALSE(physics().raycast(eye, {0, 0, -1}, 10.0f));
    // From outside, the same box is hit.
    EXPECT_EQ(physics().raycast({0, 1, -5}, {0, 0, 1}, 10.0f)->object->name(),
              "cube_tempat_player_ada_disini");
}

TEST_F(RaycastTest, JustInsideTheFaceOfAThinTurnedBoxCountsAsInside) {
    auto& partisi = box("partisi", {0, 0, -5}, {2, 2, 0.05f});
    partisi.game_object().set_local_euler({0, 30, 0});
    start();
    const GameObject& wall = partisi.game_object();
    const glm::vec3 inside = wall.transform_point({0, 0, 0.024f});
    const glm::vec3 outside = wall.transform_point({0, 0, 0.03f});
    EXPECT_FALSE(physics().raycast(inside, -wall.forward(), 1.0f));
    EXPECT_FALSE(physics().raycast(inside, wall.forward(), 1.0f));
    auto hit = physics().raycast(outside, -wall.forward(), 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 0.005f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit->normal, wall.forward()), 1.0f, 1e-4f);
}

TEST_F(RaycastTest, TheLayerMaskChoosesWhatTheRaySees) {
    auto& ghost = box("hantu", {2, 0, 0}, {1, 1, 1});
    ghost.game_object().set_layer(layers::hantu);
    auto& hidden = box("ignored", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    hidden.game_object().set_layer(layers::ignore_raycast);
    box("wall", {5, 0, 0}, {1, 1, 1});
    start();

    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f)->object->name(), "hantu");
    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f, ~0u)->object->name(), "ignored");
    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f, layer_bit(layers::default_layer))->object->name(),
              "wall");
    EXPECT_FALSE(physics().raycast({0, 0, 0}, east, 10.0f, layer_bit(layers::barang)));
    // A layer change counts at the next query.
    ghost.game_object().set_layer(layers::barang);
    EXPECT_EQ(physics().raycast({0, 0, 0}, east, 10.0f, layer_bit(layers::barang))->object->name(), "hantu");
}

TEST_F(RaycastTest, HitsAChildWhereItsScaledAndTurnedParentsPutIt) {
    auto& ward = object("ward", {10, 0, 0});
    ward.set_local_scale({2, 2, 2});
    ward.set_local_euler({0, 90, 0});
    // Locally 1 ahead (+z) of the ward, which turns +z into +x and doubles it: the child's centre
    // is at x = 12, its unit box 2 wide.
    box("kursi_lobby", {0, 0, 1}, {1, 1, 1}, false, &ward);
    start();

    auto hit = physics().raycast({0, 0.5f, 0}, east, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "kursi_lobby");
    EXPECT_NEAR(hit->distance, 11.0f, 1e-3f);
    // Above its scaled top (y = 1) the ray misses.
    EXPECT_FALSE(physics().raycast({0, 1.1f, 0}, east, 20.0f));
}

TEST_F(RaycastTest, AColliderMovedOrResizedBetweenTwoQueriesIsWhereTheSceneSays) {
    auto& tray = box("nampan", {3, 0, 0}, {1, 1, 1});
    auto& capsule = object("Capsule_deteksi_ibu_kamar_mandi", {0, 0, 6}).add_component<CapsuleCollider>();
    start();
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, 10.0f)->distance, 2.5f, 1e-3f);

    tray.game_object().set_position({5, 0, 0});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, 10.0f)->distance, 4.5f, 1e-3f);
    tray.set_size({3, 1, 1});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, 10.0f)->distance, 3.5f, 1e-3f);
    tray.set_center({-1, 0, 0});
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, 10.0f)->distance, 2.5f, 1e-3f);

    // The mother's capsule at the lift: height 4, radius 0.65, local scale (0.5, 0.5, 1).
    const glm::vec3 from{-5, 0, 6};
    EXPECT_NEAR(physics().raycast(from, east, 10.0f)->distance, 4.5f, 2e-3f);
    capsule.set_height(4);
    capsule.set_radius(0.65f);
    capsule.game_object().set_local_scale({0.5f, 0.5f, 1});
    EXPECT_NEAR(physics().raycast(from, east, 10.0f)->distance, 5.0f - 0.65f, 2e-3f);
    // Its height is 4 * 0.5 = 2: 0.9 above the centre is inside, 1.1 is above it.
    EXPECT_TRUE(physics().raycast(from + glm::vec3(0, 0.9f, 0), east, 10.0f));
    EXPECT_FALSE(physics().raycast(from + glm::vec3(0, 1.1f, 0), east, 10.0f));
    // Scaled down to nothing, it is out of every query; back to size, it is seen again.
    capsule.game_object().set_local_scale({0, 0, 0});
    EXPECT_FALSE(physics().raycast(from, east, 10.0f));
    capsule.game_object().set_local_scale({1, 1, 1});
    EXPECT_TRUE(physics().raycast(from, east, 10.0f));
}

TEST_F(RaycastTest, InvalidRaysAreLoggedAndHitNothing) {
    box("wall", {3, 0, 0}, {1, 1, 1});
    start();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float length;
        const char* logged;
    };
    const Case cases[] = {
        {"NaN direction", {0, 0, 0}, {nan, 0, 0}, 10.0f, "not a finite vector"},
        {"NaN origin", {0, nan, 0}, east, 10.0f, "not a finite vector"},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 10.0f, "has no length"},
        {"zero length", {0, 0, 0}, east, 0.0f, "greater than 0"},
        {"negative length", {0, 0, 0}, east, -1.0f, "greater than 0"},
        {"NaN length", {0, 0, 0}, east, nan, "greater than 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(physics().raycast(c.origin, c.direction, c.length));
        EXPECT_TRUE(engine_.log().contains(c.logged));
    }
    // An endless ray is a long one, not a fault.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, inf)->distance, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace velmora::testing
