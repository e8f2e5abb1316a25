// The window's story clock: real time paid to the story in whole fixed steps, one a frame at the
// display's rate however the frames jitter, a few to catch up after a slow frame, and no more after a
// stall.
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/fixed_step.h"

namespace velmora::desktop {
namespace {

using namespace std::chrono_literals;

TEST(FixedStep, PaysRealTimeInWholeStepsOneAFrameAtTheDisplaysRate) {
    struct Case {
        const char* what;
        std::vector<double> frame_ms;  // the time between looks at the clock
        std::vector<int> steps;        // the steps due at each look after the first
    };
    const std::vector<Case> cases = {
        {"frames at the step's rate, jittering", {16.0, 17.4, 16.2, 17.1, 16.9, 16.4}, {1, 1, 1, 1, 1, 1}},
        {"a frame twice as long", {16.7, 33.3, 16.7}, {1, 2, 1}},
        {"a fast display: a step every other frame", {8.33, 8.33, 8.33, 8.33}, {0, 1, 0, 1}},
        {"a slow frame caught up", {16.7, 70.0, 16.7}, {1, 4, 1}},
        {"a stall: at most six steps, the rest let go", {16.7, 2000.0, 16.7}, {1, 6, 1}},
    };
    for (const auto& c : cases) {
        FixedStep clock(1.0 / 60.0);
        FixedStep::Clock::time_point now{};
        EXPECT_EQ(clock.steps_due(now), 1) << c.what << ": the first look draws a frame";
        std::vector<int> steps;
        for (const double ms : c.frame_ms) {
            now += std::chrono::duration_cast<FixedStep::Clock::duration>(ms * 1ms);
            steps.push_back(clock.steps_due(now));
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(FixedStep, TimeSpentOutsideTheStoryIsNotOwed) {
    FixedStep clock(1.0 / 60.0);
    FixedStep::Clock::time_point now{};
    clock.steps_due(now);
    clock.restart(now + 3s);  // the sound was being made
    EXPECT_EQ(clock.steps_due(now + 3s + 17ms), 1);
}

}  // namespace
}  // namespace velmora::desktop
