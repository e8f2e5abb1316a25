// The ward as the window draws it at two moments of the autopilot's story: what the night changes
// between them (a lamp switched on, a figure faded in) is there on the screen, measured over a patch
// of the frame so that small differences in rasterising or post effects do not matter.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "support/engine_fixture.h"

namespace {

bool can_take_pictures() {
    const std::string probe = std::string(VELMORA_EXE) + " --help 2>&1 | grep -q -- --screenshot";
    return std::system(probe.c_str()) == 0 && std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct Patch {
    int x0, y0, x1, y1;
};

struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // Mean luminance over the patch (top-left origin), 0 to 255; -1 for a missing or cut-off frame.
    double luminance(const Patch& patch) const {
        if (width < patch.x1 || height < patch.y1)
            return -1.0;
        double sum = 0.0;
        for (int y = patch.y0; y < patch.y1; ++y) {
            for (int x = patch.x0; x < patch.x1; ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                sum += 0.3 * p[0] + 0.6 * p[1] + 0.1 * p[2];
            }
        }
        return sum / (static_cast<double>(patch.x1 - patch.x0) * (patch.y1 - patch.y0));
    }
};

// The 1280x720 window of the autopilot's night at `at` seconds of the story, seed 1, a fresh profile.
Frame frame_of(int night, const std::string& at) {
    const velmora::testing::TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " --autoplay " + std::to_string(night) + " --seed 1 --screenshot '" + png +
        "' --at " + at + " --profile '" + dir.path().string() + "' > '" + (dir.path() / "out.txt").string() +
        "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Frame frame;
    int channels = 0;
    if (unsigned char* data = stbi_load(png.c_str(), &frame.width, &frame.height, &channels, 3)) {
        frame.rgb.assign(data, data + static_cast<std::size_t>(frame.width) * frame.height * 3);
        stbi_image_free(data);
    }
    return frame;
}

// On the fourth night (seed 1) the nurse opens the bathroom door onto a black room at 156.3 s and
// switches its light on at 156.75 s: the ceiling lamp, the lightmap set with the bathroom lit and the
// black cover over its doorway all change in that frame. The patch is the bathroom seen through the
// doorway, past the door's swing and before she turns to look at the mother.
TEST(WindowWardPictures, TheBathroomIsBrighterWithItsLightOn) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Patch doorway{860, 150, 940, 450};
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

}  // namespace
