// A misspelt name no longer compiles.

#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

// Schedules delayed calls on a Probe and moves engine time forward to see when, and whether, they
// run. A call is due after a span of scaled game time, can be cancelled before that, and goes away
// with its owner, though not when the owner is merely inactive. The tests build the scene first,
// call start() and only then schedule. Results are read from the probe's counter, the scene's
// pending count, the trace and the log.
class InvokeTest : public EngineTest {
protected:
    Probe& probe() {
        auto& object = new_scene().create_object("owner");
        return object.add_component<Probe>();
    }
};

TEST_F(InvokeTest, CallsTheMethodWhenDueAndTheTraceNamesIt) {
    auto& p = probe();
    start();
    p.invoke(&Probe::ping, 1.0);
    // After 0.99 s the call is still waiting; the single step that follows is the first to reach
    // 1.0 s.
    run_seconds(0.99);
    EXPECT_EQ(p.pings, 0);
    step();
    EXPECT_EQ(p.pings, 1);
    // Exactly one event is required first, since the loop below would pass without checking
    // anything if there were none.
    ASSERT_EQ(count_events("invoke"), 1);
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "invoke") {
            EXPECT_EQ(event.detail.value("name", ""), "ping");
        }
    }
}

TEST_F(InvokeTest, IsPendingUntilCancelledAndACancelledCallNeverRuns) {
    auto& p = probe();
    start();
    p.invoke(&Probe::ping, 0.5);
    EXPECT_TRUE(p.is_invoking(&Probe::ping));
    p.cancel_invoke(&Probe::ping);
    EXPECT_FALSE(p.is_invoking(&Probe::ping));
    run_seconds(1);
    EXPECT_EQ(p.pings, 0);
}

TEST_F(InvokeTest, FiresEvenWhileTheObjectIsInactive) {
    auto& p = probe();
    start();
    p.invoke(&Probe::ping, 0.5);
    p.game_object().set_active(false);
    run_seconds(1);
    EXPECT_EQ(p.pings, 1);
}

TEST_F(InvokeTest, IsDroppedWhenTheOwnerIsDestroyed) {
    auto& p = probe();
    start();
    p.invoke(&Probe::ping, 0.5);
    // Destruction takes effect at the end of a frame, so the run below both completes it and
    // passes the due time.
    engine_.scene()->destroy(&p.game_object());
    run_seconds(1);
    EXPECT_EQ(p.pings, 0);
    EXPECT_EQ(engine_.scene()->pending_invoke_count(), 0);
}

// A misspelt name no longer compiles; what is left to go wrong is a method the type does not declare,
// which the trace could not name.
TEST_F(InvokeTest, AMethodTheTypeDoesNotDeclareIsLoggedAndNothingIsScheduled) {
    auto& p = probe();
    start();
    p.invoke(&Probe::undeclared, 0.1);
    // Checked before a frame has run: the refusal happens in the call itself.
    EXPECT_EQ(engine_.scene()->pending_invoke_count(), 0);
    EXPECT_FALSE(p.is_invoking(&Probe::undeclared));
    EXPECT_TRUE(engine_.log().contains("does not declare"));
    run_seconds(1);
    EXPECT_EQ(p.pings, 0);
}

TEST_F(InvokeTest, FreezesAtTimeScaleZero) {
    auto& p = probe();
    start();
    p.invoke(&Probe::ping, 0.5);
    engine_.set_time_scale(0);
    // At scale zero no game time passes, so the full 0.5 s is still left when the scale returns to
    // 1.
    run_seconds(5);
    EXPECT_EQ(p.pings, 0);
    engine_.set_time_scale(1);
    run_seconds(0.5);
    EXPECT_EQ(p.pings, 1);
}

TEST_F(InvokeTest, CallsDueInOneFrameRunInOrderOfTheirDueTime) {
    auto& p = probe();
    start();
    std::vector<int> order;
    p.on_update = nullptr;
    // The due times are 0.02, 0.01 and 0.02, and one frame of 0.1 s passes them all. The earliest
    // runs first, and the tie between "b" and "c" goes to the one scheduled first, which gives 1,
    // 2, 3.
    engine_.scene()->invoke(p, "b", 0.02, [&] { order.push_back(2); });
    engine_.scene()->invoke(p, "a", 0.01, [&] { order.push_back(1); });
    engine_.scene()->invoke(p, "c", 0.02, [&] { order.push_back(3); });
    step(1, 0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace velmora::testing
