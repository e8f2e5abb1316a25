// Holds a loop to a frame rate by sleeping out what is left of each frame's share of time.
#pragma once

#include <chrono>
#include <optional>

namespace velmora::desktop {

// Holds a loop to a frame rate by sleeping out what is left of each frame's share of time. Where the
// display has vsync the wait for it has spent most of that share already and little is left to
// sleep; where it has none (a virtual display, a driver that ignores the swap interval) the sleep
// is what keeps the frame rate, and the processor, down. A frame that overran starts the count
// afresh rather than hurrying the next ones.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // 0 or less: the game's target of 60.
    void set_frame_rate(int frames_per_second);
    int frame_rate() const { return frames_per_second_; }
    // Once a frame, after it has been shown. Returns how long it slept.
    Clock::duration wait();
    // How long to sleep at `now`, at the end of a frame, and the deadline moved on a frame: what
    // wait() sleeps.
    Clock::duration sleep_before_next(Clock::time_point now);

private:
    int frames_per_second_ = 60;
    std::optional<Clock::time_point> next_;
};

}  // namespace velmora::desktop
