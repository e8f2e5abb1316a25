// Tests of src/game/interaction/sc_pergerakan_barang.h: A tray in the medicine room's hatch.

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/sc_pergerakan_barang.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::sc_pergerakan_barang;

// The hatch of the medicine room: two trays waiting on their start marker inside it, a stopper 1.2 m
// towards -z on the ledge, and the nurse's camera somewhere in the corridor.
class TrayTest : public EngineTest {
protected:
    static constexpr glm::vec3 awal{-1.5f, 1.0f, 3.9f};
    static constexpr float z_penghenti = 2.7f;

    void build() {
        Scene& scene = new_scene();
        camera = &scene.create_object("MainCamera_player");
        camera->set_local_position({-1.5f, 1.6f, 1.5f});
        auto& marker = scene.create_object("Cube_lokasi_nampan");
        marker.set_local_position(awal);
        stopper = &scene.create_object("Cube_penghenti");
        stopper->set_local_position({awal.x, awal.y, z_penghenti});
        stopper->add_component<BoxCollider>().set_size({0.7f, 0.1f, 0.06f});
        obat = tray(scene, "nampan_obat", marker);
        infus = tray(scene, "nampan_infus", marker);
        start();
        step();
    }

    sc_pergerakan_barang* tray(Scene& scene, const char* name, GameObject& marker) {
        auto& object = scene.create_object(name);
        // Somewhere else on the scene: the tray's start() puts it on the marker.
        object.set_local_position({5.0f, 0.0f, 5.0f});
        auto& box = object.add_component<BoxCollider>();
        box.set_size({0.45f, 0.08f, 0.32f});
        box.set_trigger(true);
        object.add_component<RigidBody>();
        auto& behaviour = object.add_component<sc_pergerakan_barang>();
        behaviour.MainCamera_player = camera;
        behaviour.Cube_lokasi_nampan = &marker;
        return &behaviour;
    }

    // What the medicine-room action does: the stopper is armed and one tray is asked to slide out.
    void minta(sc_pergerakan_barang& nampan) {
        stopper->set_tag("batas");
        nampan.minta_obat = true;
    }

    static GameObject& go(sc_pergerakan_barang* b) { return b->game_object(); }

    GameObject* camera = nullptr;
    GameObject* stopper = nullptr;
    sc_pergerakan_barang* obat = nullptr;
    sc_pergerakan_barang* infus = nullptr;
};

TEST_F(TrayTest, WaitsOnItsMarkerUntilAskedThenSlidesAlongMinusZAtOneAndAHalfUnitsASecond) {
    build();
    EXPECT_EQ(go(obat).position(), awal);
    step(60);
    EXPECT_EQ(go(obat).position(), awal) << "not asked yet";

    minta(*obat);
    step(20);
    EXPECT_NEAR(go(obat).position().z, awal.z - 1.5f * 20.0f / 60.0f, 1e-4f);
    EXPECT_EQ(go(obat).position().x, awal.x);
    EXPECT_EQ(go(obat).position().y, awal.y);
    EXPECT_EQ(go(obat).tag(), "Untagged") << "not takeable while it slides";
    EXPECT_EQ(go(infus).position(), awal) << "the other tray stays in the hatch";
}

TEST_F(TrayTest, StopsAtTheArmedStopperBecomesTakeableAndSpendsTheStopper) {
    build();
    minta(*obat);
    run_seconds(3.0);

    EXPECT_TRUE(obat->kena);
    EXPECT_EQ(obat->batas, stopper);
    EXPECT_EQ(go(obat).tag(), "benda");
    EXPECT_EQ(stopper->tag(), "Untagged");
    const float z = go(obat).position().z;
    // Stopped where the tray's front edge first touched the stopper: no more than a frame's travel in.
    const float touching = z_penghenti + 0.03f + 0.16f;
    EXPECT_LE(z, touching + 1e-4f);
    EXPECT_GT(z, touching - 1.5f / 60.0f - 1e-4f);
    run_seconds(1.0);
    EXPECT_EQ(go(obat).position().z, z) << "stays stopped";
}

TEST_F(TrayTest, SlidesPastAStopperThatIsNotArmed) {
    build();
    obat->minta_obat = true;  // the stopper keeps its "Untagged"
    run_seconds(3.0);
    EXPECT_FALSE(obat->kena);
    EXPECT_LT(go(obat).position().z, z_penghenti - 1.0f);
    EXPECT_EQ(go(obat).tag(), "Untagged");
}

TEST_F(TrayTest, TakenTrayRidesInTheHandAtAFixedPlaceInViewAndNoLongerCollides) {
    build();
    minta(*obat);
    run_seconds(2.0);
    obat->benda_diambil();
    step();

    EXPECT_EQ(go(obat).parent(), camera);
    EXPECT_EQ(go(obat).tag(), "Untagged");
    EXPECT_NEAR(glm::distance(go(obat).local_position(), glm::vec3(0.096f, -0.149f, 0.376f)), 0.0f, 1e-6f);
    const glm::quat held = quat_from_euler_degrees({-110.0f, 0.0f, -5.0f});
    EXPECT_NEAR(std::abs(glm::dot(go(obat).local_rotation(), held)), 1.0f, 1e-6f);
    EXPECT_FALSE(go(obat).get_component<RigidBody>()->enabled());
    EXPECT_FALSE(go(obat).get_component<BoxCollider>()->enabled());

    // The nurse walks off and turns round: the tray keeps its place in view.
    camera->set_local_position({-6.0f, 1.6f, -1.0f});
    camera->set_local_euler({10.0f, 180.0f, 0.0f});
    run_seconds(1.0);
    EXPECT_NEAR(glm::distance(go(obat).position(), camera->transform_point({0.096f, -0.149f, 0.376f})), 0.0f,
                1e-5f);
    EXPECT_NEAR(glm::distance(go(obat).local_position(), glm::vec3(0.096f, -0.149f, 0.376f)), 0.0f, 1e-6f);
}

TEST_F(TrayTest, TheSecondTrayReachesTheStopperOnceItIsArmedAgain) {
    build();
    minta(*obat);
    run_seconds(2.0);
    obat->benda_diambil();
    step();

    minta(*infus);
    run_seconds(2.0);
    EXPECT_TRUE(infus->kena);
    EXPECT_EQ(go(infus).tag(), "benda");
    EXPECT_EQ(stopper->tag(), "Untagged");
    EXPECT_EQ(go(obat).parent(), camera) << "the first tray stays in the hand";
}

}  // namespace
}  // namespace velmora::testing
