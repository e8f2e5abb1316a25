#pragma once

// Pictures of the desktop program's window, taken in a virtual display with the software renderer,
// for the window tests: whether they can be taken here, taking one, and measuring it.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace velmora::testing::window {

inline std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// The program was built with its window (it takes --screenshot).
inline bool window_build() {
    return output_of(std::string(VELMORA_EXE) + " --help").find("--screenshot") != std::string::npos;
}

inline bool virtual_display() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

inline bool can_take_pictures() {
    return window_build() && virtual_display();
}

// A 1280x720 frame as red, green and blue bytes, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    // Pixels inside [x0, x1) x [y0, y1) for which `test` holds.
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = at(x, y);
                n += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return n;
    }
    // Side-by-side pixel pairs inside the rectangle whose brightness differs by more than `step`:
    // an edge drawn at the window's resolution jumps at once, a stretched one over two pixels.
    int sharp_steps(int x0, int y0, int x1, int y1, int step) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x + 1 < x1; ++x)
                n += std::abs(brightness(x + 1, y) - brightness(x, y)) > step ? 1 : 0;
        }
        return n;
    }
    int brightness(int x, int y) const {
        const unsigned char* p = at(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    // Mean luminance over [x0, x1) x [y0, y1), 0 to 255; -1 for a missing or cut-off frame.
    double luminance(int x0, int y0, int x1, int y1) const {
        if (width < x1 || height < y1)
            return -1.0;
        double sum = 0.0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = at(x, y);
                sum += 0.3 * p[0] + 0.6 * p[1] + 0.1 * p[2];
            }
        }
        return sum / (static_cast<double>(x1 - x0) * (y1 - y0));
    }
};

// Whether the picture is a whole frame of the 1280x720 window the tests take.
inline ::testing::AssertionResult whole_window(const Picture& picture) {
    if (picture.width == 1280 && picture.height == 720)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a " << picture.width << "x" << picture.height << " picture";
}

inline Picture read_png(const std::string& file) {
    Picture picture;
    int channels = 0;
    if (unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3)) {
        picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
        stbi_image_free(data);
    }
    return picture;
}

// The program in a virtual display with the software renderer, writing the window at `at` seconds to
// a picture; `run` chooses what plays (a scene, or the autopilot's night) and may add options. The
// windowed program loads the system's display, bus and GL driver libraries, whose own allocations at
// exit are not ours to answer for: the leak check stays off for this one run (every other test keeps
// it). `prefs_json`, when given, is the profile's store before the run (an empty profile otherwise).
// The same on a profile folder of the test's own, which the run reads and writes (a second launch).
inline Picture screenshot_on(const std::filesystem::path& profile, const std::string& run,
                             const std::string& at) {
    const TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " " + run + " --screenshot '" + png + "' --at " + at + " --profile '" +
        profile.string() + "' > '" + (dir.path() / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return read_png(png);
}

inline Picture screenshot(const std::string& run, const std::string& at, const std::string& prefs_json = "") {
    const TempDir profile;
    if (!prefs_json.empty())
        std::ofstream(profile.path() / "prefs.json") << prefs_json;
    return screenshot_on(profile.path(), run, at);
}

}  // namespace velmora::testing::window
