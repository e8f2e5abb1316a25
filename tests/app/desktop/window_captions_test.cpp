// The sound captions in the window: the first night's telephone, rung while the autopilot stands at
// the desk, is written at the top of the screen (it is ahead of her) in the frame it rings, and gone
// once she has answered it. The frames come from a headless run's trace of the same night, so the
// check follows the route wherever its steps fall.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/desktop/window_pictures.h"
#include "support/program_run.h"

namespace {

using namespace velmora::testing::window;

constexpr const char* captions_on = R"({"int": {"velmora.captions": 1, "velmora.content_warning_shown": 1}})";

// The frames of the first ring of night 0 and of its end (the answer), in the autopilot's run.
struct Ring {
    long long rings = -1, answered = -1;
};

Ring first_ring() {
    const velmora::testing::TempDir dir;
    std::ofstream(dir.path() / "prefs.json") << captions_on;
    const auto trace = dir.path() / "trace.jsonl";
    const auto run =
        velmora::testing::run_velmora("--headless --autoplay 0 --seed 1 --profile '" + dir.path().string() +
                                      "' --trace '" + trace.string() + "'");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    Ring ring;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("obj", "") != "telepon" ||
            event.value("clip", "") != "suara_telepon")
            continue;
        if (ring.rings < 0 && event.value("ev", "") == "sound_play")
            ring.rings = event.value("frame", -1LL);
        else if (ring.rings >= 0 && event.value("ev", "") == "sound_stop") {
            ring.answered = event.value("frame", -1LL);
            break;
        }
    }
    return ring;
}

// The --at that draws the window as it is after the frame the trace numbers `frame` (the story's
// fixed step is 1/60 s, and the window's first frame is the trace's frame 0).
std::string at_frame(long long frame) {
    return std::to_string((static_cast<double>(frame) + 0.5) / 60.0);
}

bool dark(int r, int g, int b) {
    return r < 90 && g < 90 && b < 90;
}
bool white(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}

TEST(WindowCaptions, TheRingingTelephoneIsWrittenOnTheScreenUntilItIsAnswered) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Ring ring = first_ring();
    ASSERT_GT(ring.rings, 0);
    ASSERT_GT(ring.answered, ring.rings);
    // The caption's slot at the top: its dark backing with the white words on it.
    const int x0 = 340, y0 = 104, x1 = 940, y1 = 214, area = (x1 - x0) * (y1 - y0);
    const Picture ringing = screenshot("--autoplay 0 --seed 1", at_frame(ring.rings), captions_on);
    ASSERT_TRUE(whole_window(ringing));
    EXPECT_GT(ringing.count(x0, y0, x1, y1, dark), area * 7 / 10) << "the caption's backing";
    EXPECT_GT(ringing.count(x0 + 150, y0 + 30, x1 - 150, y1 - 30, white), 300) << "its words";
    const Picture answered = screenshot("--autoplay 0 --seed 1", at_frame(ring.answered + 30), captions_on);
    ASSERT_TRUE(whole_window(answered));
    EXPECT_LT(answered.count(x0, y0, x1, y1, dark), area / 10) << "the lobby's wall, no caption over it";
    // And never with captions left off, as a fresh profile has them.
    const Picture off = screenshot("--autoplay 0 --seed 1", at_frame(ring.rings),
                                   R"({"int": {"velmora.content_warning_shown": 1}})");
    EXPECT_LT(off.count(x0, y0, x1, y1, dark), area / 10);
}

}  // namespace
