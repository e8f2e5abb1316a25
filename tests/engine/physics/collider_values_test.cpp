// Along x its length shows.

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/scene_loader.h"
#include "support/content_fixture.h"

namespace velmora::testing {
namespace {

using ColliderValuesTest = PhysicsTest;

// Checks that colliders keep usable values whether these come from setters or from scene text. A
// setter given a bad value in a running scene has to log it and leave the old one standing, while
// a real change has to show in the trace. Scene text is stricter: a bad value makes the whole load
// fail with an error. Rays are cast as well as getters read, so the shape that queries see is
// tested along with the stored number.
constexpr glm::vec3 east{1.0f, 0.0f, 0.0f};
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

TEST_F(ColliderValuesTest, SizesThatAreNotPositiveAreLoggedAndTheOldOnesKept) {
    auto& kepala = box("Cube_kepala_cewek_2", {3, 0, 0}, {1, 1, 1});
    auto& capsule = object("Capsule_deteksi_ibu_kamar_mandi", {0, 0, 6}).add_component<CapsuleCollider>();
    start();
    // One component is bad in each vector, so every axis has to be checked. NaN compares false
    // with everything and infinity is greater than 0, so a plain "not above 0" test would miss
    // some of these.
    for (const glm::vec3& bad :
         {glm::vec3(0, 1, 1), glm::vec3(1, -1, 1), glm::vec3(nan, 1, 1), glm::vec3(1, 1, inf)}) {
        kepala.set_size(bad);
        EXPECT_NE(last_log().find("Cube_kepala_cewek_2': ignored the size"), std::string::npos) << last_log();
    }
    EXPECT_EQ(kepala.size(), glm::vec3(1, 1, 1));
    kepala.set_center({nan, 0, 0});
    EXPECT_EQ(kepala.center(), glm::vec3(0, 0, 0));
    // The box is centred at x = 3 and 1 wide, so its near face is at 2.5. A refused size or centre
    // that still reached the physics shape would move this hit.
    EXPECT_NEAR(physics().raycast({0, 0, 0}, east, 10.0f)->distance, 2.5f, 1e-4f);

    // The radius and height calls alternate, so last_log() holds the other setter's text if one of
    // them stays silent.
    for (float bad : {0.0f, -0.65f, nan, inf}) {
        capsule.set_radius(bad);
        EXPECT_NE(last_log().find("ignored the radius"), std::string::npos);
        capsule.set_height(bad);
        EXPECT_NE(last_log().find("ignored the height"), std::string::npos);
    }
    // Axes count from 0, so 3 is the first value past z.
    capsule.set_axis(3);
    EXPECT_NE(last_log().find("ignored the axis 3"), std::string::npos);
    // Nothing valid has been set on this capsule yet, so these are its defaults: radius 0.5,
    // height 2, standing along y.
    EXPECT_EQ(capsule.radius(), 0.5f);
    EXPECT_EQ(capsule.height(), 2.0f);
    EXPECT_EQ(capsule.axis(), 1);
    EXPECT_NEAR(physics().raycast({-5, 0, 6}, east, 10.0f)->distance, 4.5f, 2e-3f);
    // Along x its length shows: height 3 from end to end.
    capsule.set_height(3);
    // Half of the height 3 now lies towards the ray: from x = -5 to -1.5 is 3.5. Upright, the same
    // ray met the radius instead, at 4.5.
    capsule.set_axis(0);
    EXPECT_NEAR(physics().raycast({-5, 0, 6}, east, 10.0f)->distance, 3.5f, 2e-3f);
}

TEST_F(ColliderValuesTest, ChangesOfSizeAndTriggerAreTraced) {
    auto& kepala = box("Cube_kepala_cewek_2", {3, 0, 0}, {2.25f, 1.5f, 1});
    start();
    // Drops what building and starting the scene recorded, so the count below covers only the
    // changes made here.
    engine_.trace().clear_recorded();
    kepala.set_size({0.6f, 1.5f, 1});
    kepala.set_trigger(true);
    kepala.set_trigger(true);  // no change, no event
    // Stops the test on a wrong count, because the search result below is dereferenced without a
    // check against end().
    ASSERT_EQ(count_events("collider"), 2);
    const auto& events = engine_.trace().recorded();
    const auto first =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "collider"; });
    EXPECT_EQ(first->object, "Cube_kepala_cewek_2");
    EXPECT_EQ(first->detail["type"], "BoxCollider");
    // The event carries the size after the change, 0.6, not the 2.25 the box was built with.
    EXPECT_FLOAT_EQ(first->detail["size"][0].get<float>(), 0.6f);
}

using ColliderSceneFileTest = ContentTest;

TEST_F(ColliderSceneFileTest, ReadsEveryKeyOfTheColliderComponents) {
    std::string error;
    auto scene = load_scene_text(engine(), R"({"scene": "t", "objects": [
        {"id": 1, "name": "lantai", "components": [{"type": "BoxCollider", "size": [10, 0.2, 8], "center": [0, -0.1, 0], "nav": "walkable"}]},
        {"id": 2, "name": "Cube_penutup_pintu", "components": [{"type": "BoxCollider", "trigger": true, "enabled": false}]},
        {"id": 3, "name": "tiang", "components": [{"type": "CapsuleCollider", "radius": 0.2, "height": 3, "axis": 2, "center": [0, 1, 0], "nav": "obstacle"}]},
        {"id": 4, "name": "player", "components": [{"type": "CharacterController", "radius": 0.5, "height": 1.6, "center": [0, 0.8, 0], "step_offset": 0.2, "slope_limit": 30}]},
        {"id": 5, "name": "nampan", "components": [{"type": "RigidBody", "kinematic": true, "use_gravity": false}]}
    ]})",
                                 "t.json", error);
    // Fatal on failure, since everything below reads through the scene; the loader's error text is
    // printed.
    ASSERT_TRUE(scene) << error;
    auto* lantai = scene->object_by_id(1)->get_component<BoxCollider>();
    EXPECT_EQ(lantai->size(), glm::vec3(10, 0.2f, 8));
    EXPECT_EQ(lantai->center(), glm::vec3(0, -0.1f, 0));
    EXPECT_EQ(lantai->nav_role(), NavRole::walkable);
    // The floor's entry has no "trigger" key, so this is the default. Object 2 likewise leaves out
    // its size and still loads.
    EXPECT_FALSE(lantai->is_trigger());
    auto* pintu = scene->object_by_id(2)->get_component<BoxCollider>();
    EXPECT_TRUE(pintu->is_trigger());
    EXPECT_FALSE(pintu->enabled());
    auto* tiang = scene->object_by_id(3)->get_component<CapsuleCollider>();
    EXPECT_EQ(tiang->radius(), 0.2f);
    EXPECT_EQ(tiang->height(), 3.0f);
    EXPECT_EQ(tiang->axis(), 2);
    EXPECT_EQ(tiang->nav_role(), NavRole::obstacle);
    auto* player = scene->object_by_id(4)->get_component<CharacterController>();
    EXPECT_EQ(player->radius(), 0.5f);
    EXPECT_EQ(player->height(), 1.6f);
    EXPECT_EQ(player->center(), glm::vec3(0, 0.8f, 0));
    EXPECT_EQ(player->step_offset(), 0.2f);
    EXPECT_EQ(player->slope_limit(), 30.0f);
    EXPECT_TRUE(scene->object_by_id(5)->get_component<RigidBody>()->kinematic());
}

// One refused component: the name becomes the test's suffix, so it must be unique and made of
// letters, digits and underscores. The component is a whole JSON object, and the message is a
// fragment the error has to contain.
struct BadValue {
    const char* name;
    const char* component;
    const char* message;
};

class ColliderSceneFileRefuses : public ColliderSceneFileTest,
                                 public ::testing::WithParamInterface<BadValue> {};

TEST_P(ColliderSceneFileRefuses, AValueTheEngineCannotUse) {
    // The component is spliced into the list of an otherwise valid scene, and the tail closes
    // components, object, objects and scene in turn. The only thing left to refuse is the bad
    // value.
    const std::string text =
        std::string(R"({"scene": "t", "objects": [{"id": 1, "name": "benda", "components": [)") +
        GetParam().component + "]}]}";
    std::string error;
    EXPECT_FALSE(load_scene_text(engine(), text, "bad.json", error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    // The error has to lead an author to the spot: file, object name and id, then the field.
    EXPECT_NE(error.find("object 'benda' (id 1)"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadValues, ColliderSceneFileRefuses,
    ::testing::Values(
        BadValue{"zero_size", R"({"type": "BoxCollider", "size": [1, 0, 1]})",
                 "field 'size': expected three sizes"},
        BadValue{"negative_size", R"({"type": "BoxCollider", "size": [-1, 1, 1]})", "field 'size'"},
        BadValue{"short_size", R"({"type": "BoxCollider", "size": [1, 1]})",
                 "field 'size': expected a list of 3"},
        BadValue{"unknown_nav", R"({"type": "BoxCollider", "nav": "floor"})",
                 "field 'nav': expected \"none\""},
        BadValue{"zero_radius", R"({"type": "CapsuleCollider", "radius": 0})",
                 "field 'radius': expected a number"},
        BadValue{"negative_height", R"({"type": "CapsuleCollider", "height": -2})", "field 'height'"},
        BadValue{"bad_axis", R"({"type": "CapsuleCollider", "axis": 3})", "field 'axis': expected 0 (x)"},
        BadValue{"zero_controller_radius", R"({"type": "CharacterController", "radius": 0})",
                 "field 'radius'"},
        BadValue{"negative_step", R"({"type": "CharacterController", "step_offset": -0.1})",
                 "field 'step_offset'"},
        BadValue{"steep_slope", R"({"type": "CharacterController", "slope_limit": 100})",
                 "field 'slope_limit'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
