// The window's frame cap: each frame sleeps out what is left of its sixtieth of a second, so a loop
// with no vsync holds 60 frames a second; a frame that overran starts the count afresh.
#include <gtest/gtest.h>

#include "app/desktop/frame_limiter.h"

namespace velmora::desktop {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiter, SleepsOutTheRestOfEachFrameAndStartsAfreshAfterAnOverrun) {
    FrameLimiter limiter;
    limiter.set_frame_rate(0);
    EXPECT_EQ(limiter.frame_rate(), 60) << "no target of the game's own: the game's 60";
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const Clock::time_point start{};
    EXPECT_EQ(limiter.sleep_before_next(start), Clock::duration::zero()) << "the first frame sets the pace";
    // A frame that took 4 ms sleeps the other 12.7.
    EXPECT_EQ(limiter.sleep_before_next(start + 4ms), period - 4ms);
    // A frame drawn while waiting for the display (vsync) has nothing left to sleep.
    EXPECT_EQ(limiter.sleep_before_next(start + 2 * period), Clock::duration::zero());
    EXPECT_EQ(limiter.sleep_before_next(start + 2 * period + 1ms), period - 1ms);
    // A stall of a second: the next frame comes at once and the pace counts from there.
    const auto late = start + 1s;
    EXPECT_EQ(limiter.sleep_before_next(late), Clock::duration::zero());
    EXPECT_EQ(limiter.sleep_before_next(late + 5ms), period - 5ms);
}

TEST(FrameLimiter, HoldsTheFrameRateItIsGiven) {
    FrameLimiter limiter;
    limiter.set_frame_rate(30);
    const Clock::time_point start{};
    limiter.sleep_before_next(start);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
    EXPECT_EQ(limiter.sleep_before_next(start + 10ms), period - 10ms);
}

}  // namespace
}  // namespace velmora::desktop
