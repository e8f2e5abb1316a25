// The facts of the ward that every night's walk depends on.

#include <string>

#include "engine/navigation/navigation_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

// The facts of the ward that every night's walk depends on, checked on the real scene with the
// engine's own physics and navigation.
class WardFacts : public EngineTest {
protected:
    // The night is stored before the scene loads because the ward opens on the stored number. A
    // failed load ends the set-up, and the test body is then skipped.
    void SetUp() override {
        engine_.prefs().set_int(game::keys::id_skenario, 0);
        ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix"));
        step();
    }
    // The first object with the name wins; later duplicates are ignored. A miss records a failure
    // but still returns the scene's first object, so the reference stays valid and the test runs
    // on.
    GameObject& named(const std::string& name) {
        for (auto* object : engine_.scene()->objects()) {
            if (object->name() == name)
                return *object;
        }
        ADD_FAILURE() << "no object named " << name;
        return *engine_.scene()->objects().front();
    }
    // The world box of an object's box collider, as min and max corners (axis-aligned objects only).
    std::pair<glm::vec3, glm::vec3> world_box(const std::string& name) {
        GameObject& object = named(name);
        auto* box = object.get_component<BoxCollider>();
        EXPECT_TRUE(box) << name << " has no box collider";
        // Two opposite corners are enough only without slanted rotation: a 2 by 2 box turned 45
        // degrees about y would come out with no extent along one axis. The min and max below
        // reorder corners swapped by a half turn or a negative scale.
        const glm::vec3 a = object.transform_point(box->center() - box->size() * 0.5f);
        const glm::vec3 b = object.transform_point(box->center() + box->size() * 0.5f);
        return {glm::min(a, b), glm::max(a, b)};
    }
    glm::vec3 nurse_start() { return named("lokasi_player_dalam_lift").position(); }
};

TEST_F(WardFacts, TheNurseStartsInsideTheLiftCar) {
    const auto [low, high] = world_box("lantai_lift");
    const glm::vec3 start = nurse_start();
    EXPECT_GT(start.x, low.x);
    EXPECT_LT(start.x, high.x);
    EXPECT_GT(start.z, low.z);
    EXPECT_LT(start.z, high.z);
}

TEST_F(WardFacts, TheLiftCloserLiesOutsideTheDoorsOnTheWayOut) {
    const auto [low, high] = world_box("Cube_penutup_lift");
    const glm::vec3 doors = named("pintu_lift").position();
    const glm::vec3 start = nurse_start();
    // The car is behind the doors, the closer in front of them.
    EXPECT_LT(start.z, doors.z);
    // The closer may begin up to 1 cm behind the doors' position.
    EXPECT_GT(low.z, doors.z - 0.01f);
    // Walking straight out of the car through the doors passes through the closer.
    EXPECT_GT(start.x, low.x);
    EXPECT_LT(start.x, high.x);
    EXPECT_TRUE(engine_.scene()->system<NavigationWorld>().is_reachable(start, (low + high) * 0.5f));
}

class WalkInBoxes : public WardFacts, public ::testing::WithParamInterface<const char*> {};

TEST_P(WalkInBoxes, CanBeReachedOnTheNavigationMeshFromTheLift) {
    const auto [low, high] = world_box(GetParam());
    glm::vec3 centre = (low + high) * 0.5f;
    // The target is put at the bottom of the box, since half the height of a tall box would lie
    // well above the floor.
    centre.y = low.y;
    EXPECT_TRUE(engine_.scene()->system<NavigationWorld>().is_reachable(nurse_start(), centre)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Ward, WalkInBoxes,
                         ::testing::Values("Cube_penutup_lift", "Cube_deteksi_ruangan_obat",
                                           "Cube_penutup_pintu", "Cube_penutup_pintu_kamar_mawar_yg_finish",
                                           "Cube_pemuncul_glith", "cube_mendengar_suara_di_kamar_mandi",
                                           "Cube_ending_skenario_6", "Cube_pemuncul_nampan_di_meja",
                                           "cube_tempat_player_ada_disini", "Cube_penghenti_kamar_mandi",
                                           "Cube_penghenti_gerak_di_depan_kamar_kosong",
                                           "Cube_berbicara_saat_jadi_hantu"));

class Trays : public WardFacts, public ::testing::WithParamInterface<const char*> {};

TEST_P(Trays, MeetTheirStopperWhenSlidingAlongMinusZ) {
    // A tray slides through trigger boxes; the first solid thing ahead of it must be its stopper.
    const auto [low, high] = world_box(GetParam());
    glm::vec3 front = (low + high) * 0.5f;
    // Starting 1 mm outside the front face keeps the ray clear of the tray's own collider: a face
    // at z 2.0 gives 1.999.
    front.z = low.z - 0.001f;
    const auto hit = engine_.scene()->system<PhysicsWorld>().raycast(front, {0, 0, -1}, 5.0f, ~LayerMask{0},
                                                                     /*include_triggers=*/false);
    ASSERT_TRUE(hit) << GetParam() << " slides away with no stopper ahead";
    EXPECT_EQ(hit->object->name(), "Cube_penghenti")
        << GetParam() << " is stopped by " << hit->object->name();
}

INSTANTIATE_TEST_SUITE_P(Ward, Trays, ::testing::Values("nampan_obat", "nampan_infus"));

// The game finds these objects by name (the first active one in scene order): each must be there, and
// be the only one of its name, or a search could find another.
class FoundByName : public WardFacts, public ::testing::WithParamInterface<const char*> {};

TEST_P(FoundByName, IsTheOnlyObjectOfItsName) {
    int count = 0;
    for (auto* object : engine_.scene()->objects())
        count += object->name() == GetParam() ? 1 : 0;
    EXPECT_EQ(count, 1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Ward, FoundByName,
                         ::testing::Values("telepon", "monitor", "ibu", "anak_kecil",
                                           "Cube_deteksi_ruangan_obat", "Cube_penghenti",
                                           "Cube_ngobrol_sama_cewek", "pintu_kamar_mawar",
                                           "pintu_kamar_mandi", "Cube_tombol_on_off_kamar_mandi",
                                           "Cube_tombol_on_off_kamar_kosong", "Cube_kepala_cewek_2",
                                           "tirai_panjang_depan_kosong", "kursi_lobby", "lift", "player"));

}  // namespace
}  // namespace velmora::testing
