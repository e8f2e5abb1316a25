// Tests of src/engine/core/sequence.h: A timed sequence.

#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

// Drives coroutine sequences through the engine and checks when they resume and what ends them.
// The helper coroutines log the engine's time or frame around their waits, a Probe starts them,
// and the tests then move time forward and read the log. A sequence runs to its first wait inside
// start_sequence, later resumes as scaled time passes, and ends when its object is deactivated,
// directly or through a parent, or destroyed. Disabling only the behaviour leaves it running.
Sequence timed_steps(std::vector<std::pair<std::string, double>>* log, const Engine* engine, double first,
                     double second) {
    log->push_back({"begin", engine->time().time()});
    co_await wait(first);
    log->push_back({"first", engine->time().time()});
    co_await wait(second);
    log->push_back({"second", engine->time().time()});
}

// Notes the frame number at the start and after each of two waits. The coroutine holds only copies
// of the pointers, so the vector and the engine must outlive it.
Sequence frame_steps(std::vector<std::int64_t>* frames, const Engine* engine) {
    frames->push_back(engine->time().frame());
    co_await next_frame();
    frames->push_back(engine->time().frame());
    co_await next_frame();
    frames->push_back(engine->time().frame());
}

class SequenceTest : public EngineTest {
protected:
    // Makes a new scene on each call, so a test that needs two objects together builds its scene
    // itself.
    Probe& probe_on(const std::string& name) {
        auto& object = new_scene().create_object(name);
        return object.add_component<Probe>();
    }
    std::vector<std::pair<std::string, double>> log_;
};

TEST_F(SequenceTest, RunsAtOnceToItsFirstWaitThenResumesWhenEachWaitIsDue) {
    auto& probe = probe_on("owner");
    start();
    step();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.25, 2.75));
    // No step has run since the start, so the first entry was written during start_sequence.
    ASSERT_EQ(log_.size(), 1u);
    run_seconds(1.25);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NEAR(log_[1].second - log_[0].second, 1.25, 1e-9);
    run_seconds(2.75);
    ASSERT_EQ(log_.size(), 3u);
    // Measured from the beginning, 1.25 + 2.75 = 4.0: the second wait adds no drift to the first.
    EXPECT_NEAR(log_[2].second - log_[0].second, 4.0, 1e-9);
    EXPECT_EQ(engine_.scene()->running_sequence_count(), 0);
}

TEST_F(SequenceTest, WaitsLandOnTheFrameTheyAreDueAtAnyFrameRate) {
    for (double fps : {20.0, 30.0, 60.0, 144.0, 240.0}) {
        // The log is shared by the runs, and the loop below counts its entries from zero.
        log_.clear();
        auto& probe = probe_on("owner");
        start();
        probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 0.5));
        const double dt = 1.0 / fps;
        while (log_.size() < 3)
            step(1, dt);
        // The wait may not end early and may overshoot by less than one frame: at 20 frames per
        // second it ends between 1.0 and 1.05 s. The 1e-9 absorbs rounding in the summed frame
        // times.
        EXPECT_GE(log_[1].second - log_[0].second, 1.0 - 1e-9) << fps;
        EXPECT_LT(log_[1].second - log_[0].second, 1.0 + dt) << fps;
    }
}

TEST_F(SequenceTest, NextFrameResumesOnEachFollowingFrame) {
    auto& probe = probe_on("owner");
    start();
    std::vector<std::int64_t> frames;
    probe.start_sequence("frames", frame_steps(&frames, &engine_));
    step(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[0] + 2);
}

TEST_F(SequenceTest, EndsWhenItsObjectIsDeactivatedAndNeverResumes) {
    auto& probe = probe_on("owner");
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    run_seconds(0.5);
    probe.game_object().set_active(false);
    // The count falls within set_active, before another frame runs.
    EXPECT_EQ(engine_.scene()->running_sequence_count(), 0);
    // Switching the object back on must not revive the sequence, so the log keeps only its first
    // entry.
    probe.game_object().set_active(true);
    run_seconds(5);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(count_events("sequence_ended"), 1);
}

Sequence deactivate_after(GameObject* object, double seconds) {
    co_await wait(seconds);
    object->set_active(false);
}

// Two waits due in the same frame: the first ends the second's sequence, which is then never resumed,
// though its wait was already taken out as due.
TEST_F(SequenceTest, ASequenceEndedByAnEarlierWaitOfTheSameFrameIsNotResumed) {
    auto& scene = new_scene();
    auto& killer = scene.create_object("door").add_component<Probe>();
    auto& victim = scene.create_object("lamp").add_component<Probe>();
    start();
    // Started first, so that of the two waits due at 1.0 s this one is handled first and switches
    // the lamp off before its turn comes.
    killer.start_sequence("switch_off", deactivate_after(&victim.game_object(), 1.0));
    victim.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    run_seconds(1.0);
    EXPECT_FALSE(victim.game_object().active_self());
    // With the lamp active again, its inactivity can't be what holds the steps back; they stay
    // away because the sequence has ended.
    victim.game_object().set_active(true);
    run_seconds(3);
    EXPECT_EQ(log_.size(), 1u) << "the lamp's steps went on after its end";
    EXPECT_EQ(engine_.scene()->running_sequence_count(), 0);
}

TEST_F(SequenceTest, EndsWhenAParentIsDeactivated) {
    auto& scene = new_scene();
    auto& parent = scene.create_object("room");
    auto& child = scene.create_object("lamp", 0, &parent);
    auto& probe = child.add_component<Probe>();
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    // Off and on again with no frame between: the moment of deactivation is enough to end a
    // child's sequence.
    parent.set_active(false);
    parent.set_active(true);
    run_seconds(3);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(SequenceTest, DisablingTheBehaviourAloneDoesNotEndIt) {
    auto& probe = probe_on("owner");
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    probe.set_enabled(false);
    run_seconds(2.1);
    EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SequenceTest, StartedOnAnInactiveObjectStillRunsAndIsLogged) {
    auto& probe = probe_on("owner");
    // What ends a sequence is its object becoming inactive. Starting one on an object that is
    // already inactive is allowed and only logged.
    probe.game_object().set_active(false);
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 0.5, 0.5));
    run_seconds(1.1);
    EXPECT_EQ(log_.size(), 3u);
    EXPECT_TRUE(engine_.log().contains("inactive object 'owner'"));
}

TEST_F(SequenceTest, WaitsFreezeAtTimeScaleZeroWhileUpdatesGoOn) {
    auto& probe = probe_on("owner");
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    engine_.set_time_scale(0);
    const int updates_before = probe.updates;
    run_seconds(10);
    EXPECT_EQ(log_.size(), 1u);
    // Updates do not depend on the time scale: 10 s at 60 frames per second make 600 of them.
    EXPECT_EQ(probe.updates - updates_before, 600);
    engine_.set_time_scale(1);
    // No part of the wait elapsed during the freeze, so a full second is still needed.
    run_seconds(1.0);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsIt) {
    auto& probe = probe_on("owner");
    start();
    probe.start_sequence("steps", timed_steps(&log_, &engine_, 1.0, 1.0));
    engine_.scene()->destroy(&probe.game_object());
    // Destruction is deferred, so this step carries it out before the longer run.
    step();
    run_seconds(3);
    EXPECT_EQ(log_.size(), 1u);
}

Sequence deactivate_self(GameObject* self, int* after) {
    co_await wait(0.5);
    self->set_active(false);
    ++*after;  // the rest of this step still runs; the sequence ends at its next wait
    co_await wait(0.5);
    ++*after;
}

TEST_F(SequenceTest, ASequenceThatDeactivatesItsOwnObjectFinishesItsStepAndEnds) {
    auto& probe = probe_on("owner");
    start();
    int after = 0;
    probe.start_sequence("self", deactivate_self(&probe.game_object(), &after));
    run_seconds(2);
    // The count is 1 and not 2: the increment after the deactivation ran, the one after the second
    // wait did not.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine_.scene()->running_sequence_count(), 0);
}

}  // namespace
}  // namespace velmora::testing
