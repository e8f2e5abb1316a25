// The ward's static surfaces in the window are lit by the baked set the game has put in: when the
// lighting behaviours switch sets, the room on the screen changes with them.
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

// The mean of r, g and b over the middle of a 1280x720 frame of the autopilot's story at `at` seconds,
// where no panel of the ward's canvas is; -1 if no picture came.
double brightness_at(const std::string& run, const std::string& at) {
    const velmora::testing::TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " " + run + " --screenshot '" + png + "' --at " + at + " --profile '" +
        dir.path().string() + "' > '" + (dir.path() / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    int width = 0, height = 0, channels = 0;
    unsigned char* rgb = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!rgb)
        return -1.0;
    double sum = 0.0;
    int n = 0;
    if (width == 1280 && height == 720) {
        for (int y = 120; y < 440; ++y) {
            for (int x = 320; x < 960; ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                sum += p[0] + p[1] + p[2];
                n += 3;
            }
        }
    }
    stbi_image_free(rgb);
    return n ? sum / n : -1.0;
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
