// Tests of src/game/interaction/sc_buka_pintu.h: A hinged door of the ward.

#include <string>
#include <vector>

#include "engine/components/animator.h"
#include "engine/core/game_object.h"
#include "game/interaction/sc_buka_pintu.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::sc_buka_pintu;

// The grandmother's door with its animator. It raises no alarm here (the ward's own test rings the
// telephone), so it needs no telephone.
class DoorTest : public EngineTest {
protected:
    void build(const std::string& tag = "pintu") {
        Scene& scene = new_scene();
        door = &scene.create_object("pintu_kamar_mawar");
        door->set_tag(tag);
        animator = &door->add_component<Animator>();
        pintu = &door->add_component<sc_buka_pintu>();
        start();
        step();
        engine_.trace().clear_recorded();
    }

    int aksi() const { return animator->get_integer("aksi"); }

    // Scene times at which the door's tag changed to `tag`.
    std::vector<double> tag_times(const std::string& tag) const {
        std::vector<double> times;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "tag" && event.object == door->name() && event.detail.value("tag", "") == tag)
                times.push_back(event.time);
        }
        return times;
    }

    GameObject* door = nullptr;
    Animator* animator = nullptr;
    sc_buka_pintu* pintu = nullptr;
};

TEST_F(DoorTest, EachSwingLocksTheDoorUntaggedForOneSecondThenOffersItAgain) {
    build();
    EXPECT_EQ(pintu->anim_cc_pintu_kamar, animator);
    const double opened_at = engine_.time().time();
    pintu->membuka_pintu();
    EXPECT_TRUE(pintu->buka);
    EXPECT_TRUE(pintu->sekali);
    EXPECT_EQ(aksi(), 1);
    EXPECT_EQ(door->tag(), "Untagged");

    // Within the lock neither a close nor another open does anything.
    step(30);
    pintu->menutup_pintu();
    pintu->membuka_pintu();
    EXPECT_TRUE(pintu->buka);
    EXPECT_EQ(aksi(), 1);

    run_seconds(0.6);
    EXPECT_FALSE(pintu->sekali);
    EXPECT_EQ(door->tag(), "pintu");
    ASSERT_EQ(tag_times("pintu").size(), 1u);
    EXPECT_NEAR(tag_times("pintu")[0] - opened_at, 1.0, 1.0 / 60.0 + 1e-9);

    const double closed_at = engine_.time().time();
    pintu->menutup_pintu();
    EXPECT_FALSE(pintu->buka);
    EXPECT_EQ(aksi(), 2);
    EXPECT_EQ(door->tag(), "Untagged");
    run_seconds(1.1);
    EXPECT_EQ(door->tag(), "pintu");
    ASSERT_EQ(tag_times("pintu").size(), 2u);
    EXPECT_NEAR(tag_times("pintu")[1] - closed_at, 1.0, 1.0 / 60.0 + 1e-9);
}

TEST_F(DoorTest, ClosingAClosedDoorPlaysTheCloseAgainAndLocksIt) {
    build();
    pintu->menutup_pintu();
    EXPECT_FALSE(pintu->buka);
    EXPECT_TRUE(pintu->sekali);
    EXPECT_EQ(aksi(), 2);
    pintu->membuka_pintu();
    EXPECT_FALSE(pintu->buka) << "locked";
    run_seconds(1.1);
    EXPECT_EQ(door->tag(), "pintu");
}

TEST_F(DoorTest, ADoorOpenedInItsFinishStateIsNeverOfferedAgain) {
    build("Finish");
    pintu->membuka_pintu();
    EXPECT_TRUE(pintu->finishing);
    run_seconds(1.1);
    EXPECT_EQ(door->tag(), "Untagged");
    pintu->menutup_pintu();
    run_seconds(1.1);
    pintu->membuka_pintu();
    run_seconds(1.1);
    EXPECT_EQ(door->tag(), "Untagged");
    EXPECT_TRUE(tag_times("pintu").empty());
    EXPECT_FALSE(pintu->sekali) << "still usable by the story";
}

// The glitch box tags the grandmother's door "Finish" while the finished room's closer still has it
// in its swing: the end of the lock must not turn it back into a plain door, or opening it would not
// start the heart monitor.
TEST_F(DoorTest, ATagGivenDuringTheSwingOutlastsTheLock) {
    for (const char* tag : {"Finish", "benda"}) {
        SCOPED_TRACE(tag);
        build();
        pintu->menutup_pintu();
        run_seconds(0.5);
        door->set_tag(tag);
        run_seconds(0.6);
        EXPECT_FALSE(pintu->sekali);
        EXPECT_EQ(door->tag(), tag);
        EXPECT_TRUE(tag_times("pintu").empty());
    }
}

}  // namespace
}  // namespace velmora::testing
