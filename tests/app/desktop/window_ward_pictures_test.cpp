// The ward as the window draws it at moments of the autopilot's story: what the night changes between
// two of them (a lamp switched on, a figure faded in) is there on the screen, and its brightest view
// keeps its shading; measured over patches of the frame so that small differences in rasterising or
// post effects do not matter.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/desktop/window_pictures.h"

namespace {

using namespace velmora::testing::window;

struct Patch {
    int x0, y0, x1, y1;
};

// The window of the autopilot's night at `at` seconds of the story, seed 1, a fresh profile.
struct Frame {
    Picture picture;
    double luminance(const Patch& patch) const {
        return picture.luminance(patch.x0, patch.y0, patch.x1, patch.y1);
    }
};

Frame frame_of(int night, const std::string& at) {
    return {screenshot("--autoplay " + std::to_string(night) + " --seed 1", at)};
}

// On the fourth night (seed 1) the nurse opens the bathroom door onto a black room at 156.3 s and
// switches its light on at 156.75 s: the ceiling lamp, the lightmap set with the bathroom lit and the
// black cover over its doorway all change in that frame. The patch is the bathroom seen through the
// doorway, clear of its frame's jamb, past the door's swing and before she turns to look at the mother.
TEST(WindowWardPictures, TheBathroomIsBrighterWithItsLightOn) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Patch doorway{880, 150, 940, 450};
    const double off = frame_of(3, "156.7").luminance(doorway);
    const double on = frame_of(3, "156.8").luminance(doorway);
    ASSERT_GE(off, 0.0) << "no picture with the light off";
    ASSERT_GE(on, 0.0) << "no picture with the light on";
    EXPECT_LT(off, 40.0) << "the bathroom before its light is switched on";
    EXPECT_GT(on, off + 40.0) << "the bathroom once its light is on";
}

// In the eighth night's flashback (seed 1) the mother sits by the bed in a material whose alpha the
// game raises from 0 at 285.8 s; at 287.7 s she is drawn solid. The camera holds still throughout,
// but the flashback's glitch overlay and grey panel change the whole frame's brightness, so the
// measure is her dark hair against the wall just beside her head in the same frame.
TEST(WindowWardPictures, TheMothersSilhouetteAppearsAfterHerFadeIn) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Patch head{392, 68, 428, 100};
    const Patch beside_head{440, 68, 476, 100};
    const Frame before = frame_of(7, "285.5");
    const Frame after = frame_of(7, "288.5");
    ASSERT_GE(before.luminance(head), 0.0) << "no picture before the fade-in";
    ASSERT_GE(after.luminance(head), 0.0) << "no picture after the fade-in";
    const double contrast_before = before.luminance(beside_head) - before.luminance(head);
    const double contrast_after = after.luminance(beside_head) - after.luminance(head);
    EXPECT_LT(std::abs(contrast_before), 5.0) << "only the wall where her head will be";
    EXPECT_GT(contrast_after, 10.0) << "her hair against the wall";
}

// The eighth night's corridor by the Mawar door (455.5 s) is the ward's most brightly lit view: three
// ceiling lamps along a narrow corridor of white walls. The right-hand wall beside the window must keep
// the fall of the light along it and never burn out to a flat white.
TEST(WindowWardPictures, TheLitCorridorsWallKeepsItsFalloff) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Picture frame = frame_of(7, "455.5").picture;
    ASSERT_TRUE(whole_window(frame));
    const Patch wall{740, 130, 1150, 470};
    const int area = (wall.x1 - wall.x0) * (wall.y1 - wall.y0);
    const int burnt = frame.count(wall.x0, wall.y0, wall.x1, wall.y1,
                                  [](int r, int g, int b) { return 0.3 * r + 0.6 * g + 0.1 * b >= 235.0; });
    EXPECT_LT(burnt, area / 100) << "near-white pixels on the wall";
    // Still a lit wall, brighter near the lamps at the top than down by the floor.
    EXPECT_GT(frame.luminance(wall.x0, wall.y0, wall.x1, wall.y1), 100.0);
    EXPECT_GT(frame.luminance(wall.x0, 130, wall.x1, 200), frame.luminance(wall.x0, 400, wall.x1, 470) + 5.0);
}

// On the first night (seed 1) the nurse uses the ward computer from 51.8 s of the story: the monitor
// shows its idle screen, then from 52.8 s the screen of the order being worked on, then the one of the
// order sent. At 66 s of the program (about 55 s of the story) she faces it. The screen is its front
// face in the material the computer writes into the monitor's slot 1; the patch is the top of the
// screen, above the progress caption.
TEST(WindowWardPictures, TheComputersScreenIsLitWhileSheUsesIt) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Picture frame = frame_of(0, "66").picture;
    ASSERT_TRUE(whole_window(frame));
    const Patch screen{500, 385, 800, 455};
    const int area = (screen.x1 - screen.x0) * (screen.y1 - screen.y0);
    // The working screen glows blue: far brighter than the dark plastic around it would be.
    const int lit = frame.count(screen.x0, screen.y0, screen.x1, screen.y1,
                                [](int r, int, int b) { return b > 150 && b > r + 40; });
    EXPECT_GT(lit, area * 9 / 10) << "of " << area << " pixels of the screen";
}

// The first night (seed 1) ends when the boy turns his head: the screen goes black with "Ending 1/9"
// on it at 231.9 s of the story, and the game-over panel, with the title above the caption, comes in
// 3 s later. At 244 s of the program (about 233 s of the story) the caption is on the black screen
// and the title is not; at 249 s both are.
TEST(WindowWardPictures, TheEndingsCaptionShowsOnTheBlackScreenBeforeThePanel) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Patch caption{500, 365, 780, 415};
    const Patch title{440, 240, 840, 320};
    auto white = [](int r, int g, int b) {
        return r > 200 && g > 200 && b > 200;
    };
    auto red = [](int r, int g, int b) {
        return r > 150 && g < 80 && b < 80;
    };
    auto count = [](const Frame& frame, const Patch& patch, auto test) {
        return frame.picture.count(patch.x0, patch.y0, patch.x1, patch.y1, test);
    };
    const Frame before = frame_of(0, "244");
    const Frame after = frame_of(0, "249");
    ASSERT_TRUE(whole_window(before.picture));
    ASSERT_TRUE(whole_window(after.picture));
    EXPECT_LT(before.luminance(title), 5.0) << "the black screen, before the panel";
    EXPECT_GT(count(before, caption, white), 500) << "the caption's letters on the black screen";
    EXPECT_EQ(count(before, title, red), 0) << "no title before the panel";
    EXPECT_GT(count(after, title, red), 500) << "the panel's title";
    EXPECT_GT(count(after, caption, white), 500) << "the caption stays with the panel";
}

}  // namespace
