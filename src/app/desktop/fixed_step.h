#pragma once

// The window's story clock: real time passed into the game's fixed steps.

#include <chrono>
#include <optional>

namespace velmora::desktop {

// A person's window plays the story in the same fixed steps as the autopilot and a replay, so a
// recording of play replays to the same story: the time that passes between two looks at the clock
// is owed to the story and paid in whole steps. A step is due when at most an eighth of it is still
// to come, so a loop held to the step's own rate by the display takes one step a frame rather than
// none and two by turns. A loop that fell far behind (a stall, a dragged window) takes at most
// `most_steps_at_once` and lets go of the rest: the story waits instead of running on unseen.
class FixedStep {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int most_steps_at_once = 6;

    explicit FixedStep(double step_seconds) : step_(step_seconds) {}

    // The steps due at `now`; the first look at the clock has one.
    int steps_due(Clock::time_point now);
    // The time since the last look is no part of the story (the sound being made).
    void restart(Clock::time_point now) { last_ = now; }

private:
    double step_;
    std::optional<Clock::time_point> last_;
    double owed_ = 0.0;
};

}  // namespace velmora::desktop
