// Holds a loop to a frame rate by sleeping out what is left of each frame's share of time.

#include "app/desktop/frame_limiter.h"

#include <thread>

namespace velmora::desktop {

namespace {
constexpr int target_frame_rate = 60;
}

void FrameLimiter::set_frame_rate(int frames_per_second) {
    frames_per_second_ = frames_per_second > 0 ? frames_per_second : target_frame_rate;
}

FrameLimiter::Clock::duration FrameLimiter::sleep_before_next(Clock::time_point now) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / static_cast<double>(frames_per_second_)));
    if (!next_ || now >= *next_ + period) {
        next_ = now + period;
        return Clock::duration::zero();
    }
    const Clock::duration sleep = *next_ > now ? *next_ - now : Clock::duration::zero();
    *next_ += period;
    return sleep;
}

FrameLimiter::Clock::duration FrameLimiter::wait() {
    const auto sleep = sleep_before_next(Clock::now());
    if (sleep > Clock::duration::zero())
        std::this_thread::sleep_for(sleep);
    return sleep;
}

}  // namespace velmora::desktop
