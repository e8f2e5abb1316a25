// The window's still screens: a menu nobody touches is drawn a few times a second, every frame while
// the player acts or a night plays.
#include <gtest/gtest.h>

#include "app/desktop/still_screen.h"

namespace velmora::desktop {
namespace {

using namespace std::chrono_literals;

TEST(StillScreen, DrawsEveryFrameWhileSomethingHappensAndAFewTimesASecondOtherwise) {
    StillScreen screen;
    const StillScreen::Clock::time_point start{};
    const auto frame = [](int n) {
        return std::chrono::duration_cast<StillScreen::Clock::duration>(n * 1s / 60.0);
    };
    // A scene opens: a second of every frame.
    EXPECT_TRUE(screen.draw(start, true, true));
    for (int n = 1; n < 60; ++n)
        EXPECT_TRUE(screen.draw(start + frame(n), true, false)) << n;
    // Then half a second between drawn frames.
    int drawn = 0;
    for (int n = 60; n < 120; ++n)
        drawn += screen.draw(start + frame(n), true, false) ? 1 : 0;
    EXPECT_EQ(drawn, 2);
    // A key: every frame again at once.
    EXPECT_TRUE(screen.draw(start + frame(120), true, true));
    EXPECT_TRUE(screen.draw(start + frame(121), true, false));
    // A night in play is drawn every frame, touched or not.
    for (int n = 300; n < 320; ++n)
        EXPECT_TRUE(screen.draw(start + frame(n), false, false)) << n;
}

}  // namespace
}  // namespace velmora::desktop
