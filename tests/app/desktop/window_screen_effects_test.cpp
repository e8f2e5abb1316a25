// The effects drawn over the world in the window: the ward's camera carries the colour-channel shift,
// so the world's edges split into red and blue fringes, which --no-screen-effects takes away again;
// and when the lift's button bursts, its smoke shows.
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

struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

// A 1280x720 frame of the autopilot's story at `at` seconds; empty if no picture came.
Frame frame_at(const std::string& run, const std::string& at) {
    const velmora::testing::TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " " + run + " --screenshot '" + png + "' --at " + at + " --profile '" +
        dir.path().string() + "' > '" + (dir.path() / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Frame frame;
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &frame.width, &frame.height, &channels, 3);
    if (data) {
        frame.rgb.assign(data, data + static_cast<std::size_t>(frame.width) * frame.height * 3);
        stbi_image_free(data);
    }
    return frame;
}

// The part of the lobby's frame at 26 s with only the world in it: the desk, the monitor and the
// wall, clear of the clock text, the pause button, the joystick and the interact button.
constexpr int x0 = 330, y0 = 130, x1 = 1040, y1 = 390;

// How the shifted frame differs from the plain one inside the world's part: pixels whose red, or
// whose blue, moved strongly while green stayed. A shift moves those two channels only, each its own
// way, and only along the edges of what is drawn.
struct ChannelChanges {
    int red = 0, blue = 0, green = 0;
};

ChannelChanges changes(const Frame& shifted, const Frame& plain) {
    ChannelChanges n;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* s = shifted.at(x, y);
            const unsigned char* p = plain.at(x, y);
            if (std::abs(s[1] - p[1]) > 12) {
                ++n.green;
                continue;
            }
            n.red += std::abs(s[0] - p[0]) > 40 ? 1 : 0;
            n.blue += std::abs(s[2] - p[2]) > 40 ? 1 : 0;
        }
    }
    return n;
}

TEST(WindowScreenEffects, TheColourShiftSplitsTheWorldsEdgesAndCanBeTurnedOff) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Frame shifted = frame_at("--autoplay 0", "26");
    const Frame plain = frame_at("--autoplay 0 --no-screen-effects", "26");
    ASSERT_EQ(shifted.width, 1280);
    ASSERT_EQ(shifted.height, 720);
    ASSERT_EQ(plain.width, 1280);
    ASSERT_EQ(plain.height, 720);
    const ChannelChanges moved = changes(shifted, plain);
    // Red and blue each split off along the desk's, the monitor's and the column's edges...
    EXPECT_GT(moved.red, 300);
    EXPECT_GT(moved.blue, 300);
    // ...in thin lines, not a tint over the frame, and the world itself stays where it was.
    const int area = (x1 - x0) * (y1 - y0);
    EXPECT_LT(moved.red, area / 20);
    EXPECT_LT(moved.blue, area / 20);
    EXPECT_LT(moved.green, area / 100);
}

// Pixels inside [x0, x1) x [y0, y1) for which `test` holds.
template <class Test>
int count(const Frame& frame, int left, int top, int right, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned char* p = frame.at(x, y);
            n += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return n;
}

TEST(WindowParticles, TheBurstingLiftButtonSmokes) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    // Night 8's lift, a moment after its button bursts under the lightning: the button is the red
    // panel in the middle of the frame, the smoke rises from it up the lit wall (which is bare white
    // without it).
    const Frame frame = frame_at("--autoplay 8 --no-screen-effects", "104.3");
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);
    const int smoke = count(frame, 590, 0, 730, 235, [](int r, int g, int b) {
        return r > 120 && r < 215 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
    });
    EXPECT_GT(smoke, 2000) << "grey smoke over the bright wall above the button";
}

}  // namespace
