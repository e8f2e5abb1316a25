// A trigger box 2 wide at x = 3 and the nurse standing at `feet`, both with journals.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/components/audio_source.h"
#include "engine/components/audio_system.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    // A trigger box 2 wide at x = 3 and the nurse standing at `feet`, both with journals.
    void build_ward(const glm::vec3& feet) {
        floor();
        // Made before the nurse on purpose: the tests expect the box's line ahead of hers in each
        // pair. It spans x = 2 to 4 and y = 0 to 2, so it rests on the floor.
        box_ = &box("Cube_penutup_pintu", {3, 1, 0}, {2, 2, 2}, true);
        journal_on(box_->game_object());
        nurse_ = &player(feet);
        journal_on(nurse_->game_object());
    }
    // The lines of the journal from `first` on.
    Lines since(std::size_t first) const {
        // `first` must not exceed the journal's size; a size read earlier in the test qualifies,
        // because lines are only ever appended.
        return Lines(journal_.begin() + static_cast<long>(first), journal_.end());
    }

    // Null until build_ward or the test body sets them, so a test that builds its own scene must
    // assign them before use.
    BoxCollider* box_ = nullptr;
    CharacterController* nurse_ = nullptr;
};

TEST_F(TriggerTest, WalkingThroughABoxRaisesEnterThenStayEachFrameThenExitOnBothObjects) {
    build_ward({0, 0, 0});
    walker_on(*nurse_, {4, 0, 0});
    std::vector<std::int64_t> enter_frames;
    box_->game_object().get_component<TriggerJournal>()->then = [&](const std::string& kind,
                                                                    Collider& other) {
        if (kind == "enter")
            enter_frames.push_back(engine_.time().frame());
        EXPECT_EQ(&other, nurse_);
    };
    start();
    run_seconds(2.0);

    // The box comes first in the scene, so it hears each call first.
    ASSERT_GE(journal_.size(), 6u);
    EXPECT_THAT(Lines(journal_.begin(), journal_.begin() + 2),
                ElementsAre("Cube_penutup_pintu: enter player", "player: enter Cube_penutup_pintu"));
    EXPECT_THAT(Lines(journal_.end() - 2, journal_.end()),
                ElementsAre("Cube_penutup_pintu: exit player", "player: exit Cube_penutup_pintu"));
    const Lines middle(journal_.begin() + 2, journal_.end() - 2);
    ASSERT_EQ(middle.size() % 2, 0u);
    for (std::size_t i = 0; i < middle.size(); i += 2) {
        EXPECT_EQ(middle[i], "Cube_penutup_pintu: stay player");
        EXPECT_EQ(middle[i + 1], "player: stay Cube_penutup_pintu");
    }
    // The capsule (radius 0.3) overlaps the box from x = 1.7 to 4.3: 2.6 units at 4 units/s.
    const double frames_inside = static_cast<double>(middle.size() / 2 + 1);
    EXPECT_NEAR(frames_inside, 2.6 / 4.0 * 60.0, 2.0);
    ASSERT_EQ(enter_frames.size(), 1u);
    EXPECT_TRUE(physics().contact_count() == 0);

    // The trace has the box's enter, its first stay only and its exit, each with the body.
    std::vector<std::string> traced;
    std::vector<std::int64_t> traced_frames;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind.starts_with("trigger_")) {
            traced.push_back(event.kind + " " + event.object + " " + event.detail.value("body", "") + " " +
                             std::to_string(event.detail.value("body_id", 0) == nurse_->game_object().id()));
            traced_frames.push_back(event.frame);
        }
    }
    EXPECT_THAT(traced, ElementsAre("trigger_enter Cube_penutup_pintu player 1",
                                    "trigger_stay Cube_penutup_pintu player 1",
                                    "trigger_exit Cube_penutup_pintu player 1"));
    ASSERT_EQ(traced_frames.size(), 3u);
    EXPECT_EQ(traced_frames[0], enter_frames[0]);
    EXPECT_EQ(traced_frames[1], enter_frames[0] + 1);
}

TEST_F(TriggerTest, AMoveInAnUpdateIsHeardAsAnEnterInTheSameFrameBeforeTheNextUpdate) {
    build_ward({0, 0, 0});
    auto& mover = object("mover").add_component<Probe>();
    std::int64_t moved_in = 0;
    std::int64_t heard_in = 0;
    // Starts at -1 so that an enter that never arrives fails the check below.
    int updates_before_enter = -1;
    mover.on_update = [&] {
        if (mover.updates == 3) {
            // A single displacement, not a velocity: she goes from x = 0, outside the box, to its
            // centre at x = 3 within one update.
            nurse_->move({3, 0, 0});
            moved_in = engine_.time().frame();
        }
    };
    nurse_->game_object().get_component<TriggerJournal>()->then = [&](const std::string& kind, Collider&) {
        if (kind != "enter")
            return;
        heard_in = engine_.time().frame();
        updates_before_enter = mover.updates;
    };
    start();
    step(5);
    EXPECT_EQ(heard_in, moved_in);
    // Still 3 means the enter arrived after the third update and before the fourth.
    EXPECT_EQ(updates_before_enter, 3);
    EXPECT_TRUE(physics().in_contact(*box_, *nurse_));
}

// A step from one box straight into another within a frame: the box left hears its exit before the box
// entered hears its enter, even when the box entered comes first in the scene, so a handler of the
// exit (a light switched off on leaving a room) never undoes what the enter did.
TEST_F(TriggerTest, InOneFrameTheExitOfTheBoxLeftGoesOutBeforeTheEnterOfTheNext) {
    journal_on(box("Cube_kamar_sebelah", {7, 1, 0}, {2, 2, 2}, true).game_object());
    build_ward({3, 0, 0});
    auto& mover = object("mover").add_component<Probe>();
    mover.on_update = [&] {
        if (mover.updates == 3)
            nurse_->game_object().set_position({7, 0, 0});
    };
    start();
    step(2);
    const std::size_t before = journal_.size();
    step(1);
    EXPECT_THAT(since(before),
                ElementsAre("Cube_penutup_pintu: exit player", "player: exit Cube_penutup_pintu",
                            "Cube_kamar_sebelah: enter player", "player: enter Cube_kamar_sebelah"));
}

// One way to end a contact while the nurse stands in the box: `act` does it between two frames,
// and `heard` is the exact list of lines that must follow.
struct Leaving {
    const char* name;
    std::function<void(BoxCollider& box, CharacterController& nurse)> act;
    Lines heard;  // what the journals hear in the frame (a destroy happens at its end, after the stays)
    // False where the box or the nurse is destroyed, since nothing is left to switch back on.
    bool comes_back;
};

// Uses WithParamInterface because the fixture already derives from a gtest Test; TestWithParam
// would add a second Test base.
class LeavingTest : public TriggerTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, DeactivatingDisablingOrDestroyingEitherSideWhileInsideRaisesExit) {
    const Leaving& leaving = GetParam();
    // Stays at the origin, so the box's local position is also its world position. It exists for
    // the case that deactivates the box through its parent.
    auto& parent = object("kamar");
    floor();
    box_ = &box("Cube_penutup_pintu", {0, 1, 0}, {2, 2, 2}, true, &parent);
    journal_on(box_->game_object());
    nurse_ = &player({0, 0, 0});
    journal_on(nurse_->game_object());
    start();
    step(3);
    ASSERT_TRUE(physics().in_contact(*box_, *nurse_));

    // Taken before `act`, so exits raised inside that call count as well as those raised by the
    // step.
    const std::size_t before = journal_.size();
    leaving.act(*box_, *nurse_);
    step();  // destroys happen at the end of the frame
    EXPECT_EQ(since(before), leaving.heard);
    EXPECT_FALSE(physics().in_contact(*box_, *nurse_));
    step(3);
    EXPECT_EQ(since(before), leaving.heard) << "nothing more while apart";
    if (leaving.comes_back) {
        // Each returning case turned off just one of these five switches; setting all of them lets
        // one block serve every such case.
        box_->game_object().set_active(true);
        parent.set_active(true);
        box_->set_enabled(true);
        nurse_->game_object().set_active(true);
        nurse_->set_enabled(true);
        step();
        EXPECT_TRUE(physics().in_contact(*box_, *nurse_));
    }
}

// Who hears the exit depends on what was switched off. A deactivated or destroyed object hears
// none itself, only the other side does; disabling just the collider leaves its object active, so
// both hear it. The last lambda makes each `name` part of the test's name, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Triggers, LeavingTest,
    ::testing::Values(
        Leaving{"deactivate_box",
                [](BoxCollider& b, CharacterController&) { b.game_object().set_active(false); },
                {"player: exit Cube_penutup_pintu"},
                true},
        Leaving{"deactivate_box_parent",
                [](BoxCollider& b, CharacterController&) { b.game_object().parent()->set_active(false); },
                {"player: exit Cube_penutup_pintu"},
                true},
        Leaving{"disable_box_collider",
                [](BoxCollider& b, CharacterController&) { b.set_enabled(false); },
                {"Cube_penutup_pintu: exit player", "player: exit Cube_penutup_pintu"},
                true},
        Leaving{"deactivate_player",
                [](BoxCollider&, CharacterController& n) { n.game_object().set_active(false); },
                {"Cube_penutup_pintu: exit player"},
                true},
        Leaving{"disable_controller",
                [](BoxCollider&, CharacterController& n) { n.set_enabled(false); },
                {"Cube_penutup_pintu: exit player", "player: exit Cube_penutup_pintu"},
                true},
        Leaving{"destroy_box",
                [](BoxCollider& b, CharacterController&) { b.scene().destroy(&b.game_object()); },
                {"Cube_penutup_pintu: stay player", "player: stay Cube_penutup_pintu",
                 "player: exit Cube_penutup_pintu"},
                false},
        Leaving{"destroy_player",
                [](BoxCollider&, CharacterController& n) { n.scene().destroy(&n.game_object()); },
                {"Cube_penutup_pintu: stay player", "player: stay Cube_penutup_pintu",
                 "Cube_penutup_pintu: exit player"},
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AHandlerThatHidesTheBoxItEnteredGetsItsExitAndNothingMore) {
    // The tray placer at the desk hides itself when the nurse walks in, and is shown again later.
    floor();
    auto& placer = box("Cube_pemuncul_nampan_di_meja", {0, 1, 0}, {2, 2, 2}, true);
    nurse_ = &player({0, 0, 0});
    auto& journal = journal_on(nurse_->game_object());
    int entries = 0;
    journal.then = [&](const std::string& kind, Collider& other) {
        if (kind == "enter") {
            ++entries;
            // This journal was added before `second`, so the box is hidden before `second` gets
            // its enter: that enter is dropped and `second` hears only the exit.
            other.game_object().set_active(false);
        }
    };
    // A second behaviour of the nurse hears the exit but never an enter after it.
    auto& second = nurse_->game_object().add_component<TriggerJournal>();
    start();
    step();
    EXPECT_THAT(journal.calls, ElementsAre("player: enter Cube_pemuncul_nampan_di_meja",
                                           "player: exit Cube_pemuncul_nampan_di_meja"));
    EXPECT_THAT(second.calls, ElementsAre("player: exit Cube_pemuncul_nampan_di_meja"));
    step(3);
    EXPECT_EQ(journal.calls.size(), 2u);

    // Showing the box around a nurse who never moved counts as a new contact, so a second enter
    // comes and the handler hides the box again.
    placer.game_object().set_active(true);
    step();
    EXPECT_EQ(entries, 2);
}

TEST_F(TriggerTest, AHandlerThatDestroysOrDisablesThingsMidFrameLeavesNoStaleCalls) {
    // Two boxes around the nurse; the first one's handler turns the second one off and destroys
    // itself. The second never announces an enter it cannot follow with an exit.
    floor();
    auto& first = box("first", {0, 1, 0}, {2, 2, 2}, true);
    // Reaches from z = -0.5 to 1.5, so it also holds the nurse at the origin and would have raised
    // an enter of its own.
    auto& second = box("second", {0, 1, 0.5f}, {2, 2, 2}, true);
    auto& first_journal = journal_on(first.game_object());
    journal_on(second.game_object());
    nurse_ = &player({0, 0, 0});
    journal_on(nurse_->game_object());
    first_journal.then = [&](const std::string& kind, Collider&) {
        if (kind != "enter")
            return;
        second.set_enabled(false);
        // The destroy waits for the end of the frame, so the player still hears her enter for
        // `first` before the exit. `first` is gone by then and hears no exit.
        first.scene().destroy(&first.game_object());
    };
    start();
    step();
    EXPECT_THAT(journal_, ElementsAre("first: enter player", "player: enter first", "player: exit first"));
    step(2);
    EXPECT_EQ(journal_.size(), 3u);
    EXPECT_EQ(physics().contact_count(), 0);
}

// Slides along -z at 1.5 units/s until it enters something tagged "batas", then stays put and
// swaps the tags of both objects.
class SlidingTray : public Behaviour {
public:
    void update() override {
        if (!kena)
            game_object().set_position(game_object().position() +
                                       glm::vec3(0, 0, -1.5f) * float(time().delta()));
    }
    void on_trigger_enter(Collider& other) override {
        if (!other.game_object().compare_tag("batas"))
            return;
        kena = true;
        // With its tag gone, the stopper no longer passes the check above, so a later enter
        // against it changes nothing.
        other.game_object().set_tag("Untagged");
        game_object().set_tag("benda");
    }
    bool kena = false;
};
VELMORA_COMPONENT(SlidingTray);

TEST_F(TriggerTest, ATraysRigidBodyMeetsItsStopperAndRemovingBodyAndBoxEndsTheContact) {
    auto& tray = box("nampan", {0, 1, 0}, {0.4f, 0.05f, 0.3f}, true);
    // Makes the tray a body. Without it, tray and stopper would be a static pair like the one
    // below, and no contact would arise.
    tray.game_object().add_component<RigidBody>();
    auto& sliding = tray.game_object().add_component<SlidingTray>();
    journal_on(tray.game_object());
    auto& stopper = box("Cube_penghenti", {0, 1, -1}, {0.5f, 0.5f, 0.1f});
    stopper.game_object().set_tag("batas");
    journal_on(stopper.game_object());
    // A static trigger over a static solid is no contact: neither is a body.
    box("static_trigger", {5, 1, 0}, {1, 1, 1}, true);
    box("static_solid", {5, 1, 0}, {0.5f, 0.5f, 0.5f});
    start();
    // The tray touches after sliding 0.8 units, about 0.53 s at 1.5 units/s, so one second is
    // enough.
    run_seconds(1.0);

    ASSERT_TRUE(sliding.kena);
    EXPECT_EQ(tray.game_object().tag(), "benda");
    EXPECT_EQ(stopper.game_object().tag(), "Untagged");
    // Stopped within one frame's slide of where the two first touch (z = -1 + 0.05 + 0.15).
    EXPECT_NEAR(tray.game_object().position().z, -0.8f, 1.5f / 60.0f + 1e-3f);
    EXPECT_TRUE(physics().in_contact(tray, stopper));
    // Just the tray and its stopper; the overlapping static pair adds nothing.
    EXPECT_EQ(physics().contact_count(), 1);

    // Taken into the hand: the rigid body and the box go.
    const std::size_t before = journal_.size();
    tray.game_object().get_component<RigidBody>()->set_enabled(false);
    // No step has run since the body was disabled: the exits are raised within set_enabled itself.
    EXPECT_THAT(since(before), ElementsAre("nampan: exit Cube_penghenti", "Cube_penghenti: exit nampan"));
    // The contact has already ended, so disabling the box as well must not raise a second pair of
    // exits.
    tray.set_enabled(false);
    step(3);
    EXPECT_EQ(journal_.size(), before + 2);
}

TEST_F(TriggerTest, ABoxMadeSolidEndsItsContactsFromTheNextFrame) {
    build_ward({3, 0, 0});
    start();
    step();
    ASSERT_TRUE(physics().in_contact(*box_, *nurse_));
    const std::size_t before = journal_.size();
    // Unlike disabling a collider's body, this is checked only after a step. Both objects stay
    // active, so both hear the exit.
    box_->set_trigger(false);
    step();
    EXPECT_THAT(since(before),
                ElementsAre("Cube_penutup_pintu: exit player", "player: exit Cube_penutup_pintu"));
    box_->set_trigger(true);
    step();
    EXPECT_TRUE(physics().in_contact(*box_, *nurse_));
}

TEST_F(TriggerTest, AHandlerThatBringsInANewEngineSystemDoesNotRepeatTheFrame) {
    // The scene has sound (so a system after physics) and no navigation; a handler gives an object
    // its first navigation agent, which makes the navigation system in the middle of the frame.
    build_ward({3, 0, 0});
    object("audio_s_efek").add_component<AudioSource>();
    auto& girl = object("cewek_penunggu_nenek");
    nurse_->game_object().get_component<TriggerJournal>()->then = [&](const std::string& kind, Collider&) {
        // Limited to the enter, so the stay calls of later frames do not add further agents.
        if (kind == "enter")
            girl.add_component<NavMeshAgent>();
    };
    start();
    // Both checks guard the setup: if navigation already existed, the handler would create no
    // system and the test would prove nothing.
    ASSERT_TRUE(scene().find_system<AudioSystem>());
    ASSERT_FALSE(scene().find_system<NavigationWorld>());
    step();
    EXPECT_THAT(journal_,
                ElementsAre("Cube_penutup_pintu: enter player", "player: enter Cube_penutup_pintu"));
    EXPECT_TRUE(scene().find_system<NavigationWorld>());
    step();
    // Two enter lines from the first frame and two stay lines from the second; a repeated frame
    // would leave more.
    EXPECT_EQ(journal_.size(), 4u);
}

TEST_F(TriggerTest, UnloadingTheSceneRaisesNothingInIt) {
    build_ward({3, 0, 0});
    start();
    step(2);
    const std::size_t before = journal_.size();
    // The nurse is still inside the box when the scene is replaced, yet no exit may be written;
    // the size is compared before another frame runs.
    engine_.adopt_scene(std::make_unique<Scene>(engine_, "next"));
    EXPECT_EQ(journal_.size(), before);
    step();
}

}  // namespace
}  // namespace velmora::testing
