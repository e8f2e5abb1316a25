// The effects drawn over the world in the window: the ward's camera carries the colour-channel shift,
// so the world's edges split into red and blue fringes, which --no-screen-effects takes away again;
// the bleach, switched on in the scene, drains the colour; the flashback's grey layer and glitch
// pictures shade the world the same at any render scale; the film's grain lies over it at any render
// scale unless its setting turns it off; and when the lift's button bursts, its smoke shows.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/window_pictures.h"

namespace {

using namespace velmora::testing::window;

// The part of the lobby's frame at 26 s with only the world in it: the desk, the monitor and the
// wall, clear of the clock text, the pause button, the joystick and the interact button.
constexpr int x0 = 330, y0 = 130, x1 = 1040, y1 = 390;

// How the shifted frame differs from the plain one inside the world's part: pixels whose red, or
// whose blue, moved strongly while green stayed. A shift moves those two channels only, each its own
// way, and only along the edges of what is drawn.
struct ChannelChanges {
    int red = 0, blue = 0, green = 0;
};

ChannelChanges changes(const Picture& shifted, const Picture& plain) {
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
    const Picture shifted = screenshot("--autoplay 0", "26");
    const Picture plain = screenshot("--autoplay 0 --no-screen-effects", "26");
    ASSERT_TRUE(whole_window(shifted));
    ASSERT_TRUE(whole_window(plain));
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

// The mean difference in luminance between two pictures' 32-pixel blocks inside [0, 1280) x [top,
// bottom): blurring by a smaller render scale hardly moves a block's mean, a change of shading does.
double block_difference(const Picture& a, const Picture& b, int top, int bottom) {
    double total = 0.0;
    int blocks = 0;
    for (int y = top; y + 32 <= bottom; y += 32) {
        for (int x = 0; x + 32 <= 1280; x += 32) {
            total += std::abs(a.luminance(x, y, x + 32, y + 32) - b.luminance(x, y, x + 32, y + 32));
            ++blocks;
        }
    }
    return total / blocks;
}

// The flashback's grey layer and its glitch pictures are full-screen layers at the bottom of the
// interface. Drawn over the small world picture before the stretch (a smaller render scale) they must
// shade the world as drawn over the window (the full scale): without the grey the world's blocks
// differ by some 16 levels. At 300 s the grey alone is up, at 286.5 s a glitch picture over it.
TEST(WindowScreenEffects, TheFlashbacksLayersShadeTheWorldAlikeAtEveryRenderScale) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    for (const char* at : {"300", "286.5"}) {
        const Picture full = screenshot("--autoplay 7 --seed 1 --render-scale 1", at);
        const Picture small = screenshot("--autoplay 7 --seed 1 --render-scale 0.5", at);
        ASSERT_TRUE(whole_window(full)) << at;
        ASSERT_TRUE(whole_window(small)) << at;
        // The world between the counter text at the top and the dialogue box at the bottom.
        EXPECT_LT(block_difference(full, small, 100, 470), 1.5) << at;
    }
}

// The mean difference in brightness between two pictures' pixels inside the world's part of the frame.
double pixel_difference(const Picture& a, const Picture& b) {
    double total = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            total += std::abs(a.brightness(x, y) - b.brightness(x, y));
    }
    return total / ((x1 - x0) * (y1 - y0));
}

// The film's grain lies over the world whether the world fills the window or is drawn smaller and
// stretched (two ways through the effects), and goes with its setting: the grainy frame differs from
// the grainless one pixel by pixel by a few levels while its blocks keep their brightness, as a grain
// that darkens or lightens the picture would not.
TEST(WindowScreenEffects, TheFilmsGrainLiesOverTheWorldAtEveryRenderScaleAndGoesWithItsSetting) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const std::string no_grain = R"({"string": {"velmora.film_grain": "off"}})";
    for (const char* scale : {"1", "0.4"}) {
        const std::string run = std::string("--autoplay 0 --render-scale ") + scale;
        const Picture grainy = screenshot(run, "26");
        const Picture clean = screenshot(run, "26", no_grain);
        const Picture clean_again = screenshot(run, "26", no_grain);
        ASSERT_TRUE(whole_window(grainy)) << scale;
        ASSERT_TRUE(whole_window(clean)) << scale;
        ASSERT_TRUE(whole_window(clean_again)) << scale;
        EXPECT_EQ(pixel_difference(clean, clean_again), 0.0) << scale;
        EXPECT_GT(pixel_difference(grainy, clean), 1.0) << scale;
        EXPECT_LT(block_difference(grainy, clean, 100, 470), 1.0) << scale;
    }
}

// The ward's content with the camera's bleach switched on (no part of the story switches it; the scene
// decides): every entry linked to the real content but the ward's scene, written with the bleach on.
class ContentWithTheBleachOn {
public:
    ContentWithTheBleachOn() {
        namespace fs = std::filesystem;
        const fs::path real = VELMORA_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(real)) {
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), dir_.path() / entry.path().filename());
        }
        fs::create_directory(dir_.path() / "scenes");
        for (const auto& entry : fs::directory_iterator(real / "scenes")) {
            if (entry.path().filename() != "Scene_fps_fix.json")
                fs::create_symlink(entry.path(), dir_.path() / "scenes" / entry.path().filename());
        }
        std::ifstream in(real / "scenes" / "Scene_fps_fix.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string scene = text.str();
        const std::string off =
            R"({"type": "BleachEffect", "fields": {"material": "m_efek_bleach", "on": false)";
        const auto at = scene.find(off);
        switched_ = at != std::string::npos;
        if (switched_)
            scene.replace(at + off.size() - 5, 5, "true");
        std::ofstream(dir_.path() / "scenes" / "Scene_fps_fix.json") << scene;
    }
    bool switched() const { return switched_; }
    std::string path() const { return dir_.path().string(); }

private:
    velmora::testing::TempDir dir_;
    bool switched_ = false;
};

// How far a pixel is from grey, averaged over the world's part of the lobby's frame.
double saturation(const Picture& frame) {
    double total = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = frame.at(x, y);
            total += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
        }
    }
    return total / ((x1 - x0) * (y1 - y0));
}

// The distance between the darkest and the brightest tenth of the world's part of the frame.
int contrast(const Picture& frame) {
    std::vector<int> brightness;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            brightness.push_back(frame.brightness(x, y));
    }
    std::sort(brightness.begin(), brightness.end());
    return brightness[brightness.size() * 9 / 10] - brightness[brightness.size() / 10];
}

// The bleach blends the frame with its own luminance: the brown desk and the green bin lose their
// colour, and the frame's shadows and highlights pull apart.
TEST(WindowScreenEffects, TheBleachDrainsTheColourWhenTheSceneTurnsItOn) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const ContentWithTheBleachOn content;
    ASSERT_TRUE(content.switched()) << "the ward's scene carries the camera's bleach, switched off";
    const Picture plain = screenshot("--autoplay 0", "26");
    const Picture bleached = screenshot("--autoplay 0 --content '" + content.path() + "'", "26");
    ASSERT_TRUE(whole_window(plain));
    ASSERT_TRUE(whole_window(bleached));
    EXPECT_LT(saturation(bleached), saturation(plain) * 0.8);
    EXPECT_GT(contrast(bleached), contrast(plain));
}

// Pixels inside [x0, x1) x [y0, y1) for which `test` holds.
template <class Test>
int count(const Picture& frame, int left, int top, int right, int bottom, Test test) {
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
    const Picture frame = screenshot("--autoplay 8 --no-screen-effects", "104.3");
    ASSERT_TRUE(whole_window(frame));
    const int smoke = count(frame, 590, 0, 730, 235, [](int r, int g, int b) {
        return r > 120 && r < 215 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
    });
    EXPECT_GT(smoke, 2000) << "grey smoke over the bright wall above the button";
}

}  // namespace
