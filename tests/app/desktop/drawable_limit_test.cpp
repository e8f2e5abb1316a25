// Tests of src/app/desktop/drawable_limit.h: The largest window the game draws into, in pixels along...

#include "app/desktop/drawable_limit.h"

#include <gtest/gtest.h>

namespace velmora::desktop {
namespace {

TEST(DrawableLimit, IsTheDriversSmallestLimitOrLessWhenAskedFor) {
    EXPECT_EQ(DrawableLimit(16384, 16384, 16384, 16384, nullptr).largest(), 16384);
    EXPECT_EQ(DrawableLimit(32768, 16384, 8192, 16384, nullptr).largest(), 8192);
    EXPECT_EQ(DrawableLimit(16384, 16384, 16384, 16384, "1000").largest(), 1000);
    // Asking never raises it, and what is not a size is not heeded.
    for (const char* ignored : {"50000", "", "big", "1000x", "-5", "10"})
        EXPECT_EQ(DrawableLimit(16384, 16384, 8192, 16384, ignored).largest(), 8192) << ignored;
}

TEST(DrawableLimit, AWindowPastItIsFittedSideBySide) {
    const DrawableLimit limit(16384, 16384, 16384, 16384, nullptr);
    EXPECT_TRUE(limit.fits({16384, 16384}));
    EXPECT_FALSE(limit.fits({32767, 32767}));
    EXPECT_FALSE(limit.fits({20000, 720}));
    EXPECT_EQ(limit.fitted({32767, 32767}), glm::ivec2(16384, 16384));
    EXPECT_EQ(limit.fitted({20000, 720}), glm::ivec2(16384, 720));
}

}  // namespace
}  // namespace velmora::desktop
