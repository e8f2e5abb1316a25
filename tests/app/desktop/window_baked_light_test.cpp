// The ward's static surfaces in the window are lit by the baked set the game has put in: when the
// lighting behaviours switch sets, the room on the screen changes with them.
#include <string>

#include <gtest/gtest.h>

#include "app/desktop/window_pictures.h"

namespace {

using namespace velmora::testing::window;

// The mean luminance over the middle of the frame of the autopilot's story at `at` seconds, where no
// panel of the ward's canvas is; -1 if no picture came.
double brightness_at(const std::string& run, const std::string& at) {
    return screenshot(run, at).luminance(320, 120, 960, 440);
}

// On night 1 (seed 1) the lobby's lights go out at 226 s of the story as the nurse walks the corridor
// towards the lobby. The corridor's walls and floor are baked surfaces and the lamps that went out are
// baked ones, so the corridor only goes dark if the renderer draws it with the new set.
TEST(WindowBakedLight, TheCorridorGoesDarkWhenTheLobbysLightsGoOut) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const double lit = brightness_at("--autoplay 1 --seed 1", "225.9");
    const double out = brightness_at("--autoplay 1 --seed 1", "226.3");
    EXPECT_GT(lit, 60.0) << "the corridor under the lobby's lights";
    EXPECT_GE(out, 0.0) << "no picture after the lights went out";
    EXPECT_LT(out, lit * 0.4) << "the corridor once the lobby's lights are out";
}

}  // namespace
