// A person's first minute at the desktop, with real X events (xdotool) into the real window in a
// virtual display: the menu, New Game by a click, the ride, Esc, the window's focus away and back
// while paused, Esc, a half turn with the held mouse and W held (the nurse moves, her footsteps are
// heard on a loopback mix of the game's sound), and the lead-on button of an ending pressed by a
// real click. Both are recorded as they are played and replayed headless to the same story, frame by
// frame. The script (window_desktop_play.sh) plays it; this reads what it left.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/desktop/window_pictures.h"

namespace velmora::testing::window {
namespace {

std::vector<nlohmann::json> trace_of(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded())
            events.push_back(std::move(event));
    }
    return events;
}

// The frames of the events that match, in order.
std::vector<long> frames_of(const std::vector<nlohmann::json>& trace, const std::string& kind,
                            const std::string& object, const std::string& text = "") {
    std::vector<long> frames;
    for (const auto& e : trace) {
        if (e.value("ev", "") == kind && e.value("obj", "") == object &&
            (text.empty() || e.value("text", "") == text))
            frames.push_back(e.value("frame", 0L));
    }
    return frames;
}

std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double seconds_in(const std::filesystem::path& file) {
    double value = 0.0;
    std::ifstream(file) >> value;
    return value;
}

// The loudness of the mix, a value for each 50 ms.
struct Loudness {
    static constexpr double step = 0.05;
    std::vector<double> levels;

    static Loudness of(const std::filesystem::path& wav) {
        std::ifstream in(wav, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Loudness loudness;
        if (bytes.size() < 44)
            return loudness;
        const std::size_t samples = (bytes.size() - 44) / 2;
        const std::size_t per_step = static_cast<std::size_t>(32000 * step) * 2;
        for (std::size_t first = 0; first + per_step <= samples; first += per_step) {
            double sum = 0.0;
            for (std::size_t i = first; i < first + per_step; ++i) {
                std::int16_t v = 0;
                std::memcpy(&v, &bytes[44 + 2 * i], 2);
                sum += (v / 32767.0) * (v / 32767.0);
            }
            loudness.levels.push_back(std::sqrt(sum / static_cast<double>(per_step)));
        }
        return loudness;
    }
    double mean(double from, double to) const {
        const auto a = static_cast<std::size_t>(std::max(0.0, from / step));
        const auto b = std::min(levels.size(), static_cast<std::size_t>(to / step));
        double sum = 0.0;
        for (std::size_t i = a; i < b; ++i)
            sum += levels[i];
        return b > a ? sum / static_cast<double>(b - a) : 0.0;
    }
    // The longest stretch of silence: its start and end in seconds.
    std::pair<double, double> longest_silence() const {
        std::pair<double, double> best{0.0, 0.0};
        std::size_t start = 0;
        for (std::size_t i = 0; i <= levels.size(); ++i) {
            if (i < levels.size() && levels[i] < 1e-4)
                continue;
            if ((i - start) * step > best.second - best.first)
                best = {start * step, i * step};
            start = i + 1;
        }
        return best;
    }
};

// How much two pictures differ below the hint's band, on average per channel (0 to 255).
double difference_below_the_hint(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return -1.0;
    double sum = 0.0;
    long count = 0;
    for (int y = 230; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int c = 0; c < 3; ++c)
                sum += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
            count += 3;
        }
    }
    return sum / static_cast<double>(count);
}

TEST(WindowDesktopPlay, KeysMouseAndFocusInTheRealWindowPauseWalkSoundAndLeadOn) {
    if (!can_take_pictures() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the desktop build, xvfb-run and xdotool";
    const TempDir dir;
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' bash '" +
                                std::string(VELMORA_TEST_SOURCE_DIR) +
                                "/app/desktop/window_desktop_play.sh' '" + std::string(VELMORA_EXE) + "' '" +
                                dir.path().string() + "' > '" + (dir.path() / "script.txt").string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto play = dir.path() / "play";
    EXPECT_EQ(seconds_in(play / "exit"), 0.0) << "the window closed as asked";
    std::ifstream played(play / "out.txt");
    SCOPED_TRACE("the game said: " +
                 std::string((std::istreambuf_iterator<char>(played)), std::istreambuf_iterator<char>()));

    // The night opened from New Game; Esc paused it once, the focus loss while paused did not pause
    // it again, Esc resumed it, and then W walked her at her walking speed with her footsteps on.
    const auto trace = trace_of(play / "trace.jsonl");
    ASSERT_FALSE(frames_of(trace, "scene_loaded", "").empty());
    const auto pauses = frames_of(trace, "button", "Button_pause");
    const auto resumes = frames_of(trace, "button", "Button_lanjut");
    ASSERT_EQ(pauses.size(), 1u) << "one pause, however the window's focus went";
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_LT(pauses[0], resumes[0]);
    const auto walks = frames_of(trace, "log", "player", "Jalan");
    ASSERT_FALSE(walks.empty()) << "W walked her at her walking speed";
    EXPECT_GT(walks.front(), resumes[0]);
    const auto steps = frames_of(trace, "sound_play", "audio_langkah_kaki");
    ASSERT_FALSE(steps.empty());
    EXPECT_GT(steps.back(), resumes[0]);

    // She moved: the picture changes as she walks, and not while she stands.
    const Picture standing = read_png((play / "screenshot-1.png").string());
    const Picture still = read_png((play / "screenshot-2.png").string());
    const Picture turned = read_png((play / "screenshot-3.png").string());
    const Picture walked = read_png((play / "screenshot-4.png").string());
    ASSERT_TRUE(whole_window(standing) && whole_window(walked));
    EXPECT_LT(difference_below_the_hint(standing, still), 1.0);
    EXPECT_GT(difference_below_the_hint(standing, turned), 5.0) << "the held mouse turned her";
    EXPECT_GT(difference_below_the_hint(turned, walked), 3.0) << "W walked her towards the car's back";

    // The mix: the pause held every sound (the longest silence is the pause), and the footsteps are
    // heard while W is held, over the quiet of the lift standing still.
    const Loudness mix = Loudness::of(play / "sound.wav");
    const auto [silence_from, silence_to] = mix.longest_silence();
    const double paused_for = seconds_in(dir.path() / "resumed") - seconds_in(dir.path() / "paused");
    EXPECT_GT(silence_to - silence_from, 2.0) << "every sound held through the pause";
    EXPECT_LT(silence_to - silence_from, paused_for + 0.5) << "and no longer";
    // The mix runs on the game's clock, which a slow machine's long frames hold back against the
    // script's: the footsteps are looked for as the loudest second after the resume, against its first.
    const double quiet = mix.mean(silence_to + 0.3, silence_to + 1.3);
    double loudest = 0.0;
    for (double from = silence_to + 1.5; from < silence_to + 12.0; from += Loudness::step)
        loudest = std::max(loudest, mix.mean(from, from + 1.0));
    EXPECT_GT(quiet, 1e-4) << "the lift's hum goes on after the pause";
    EXPECT_GT(loudest, 2.0 * quiet) << "her footsteps while W is held";

    // The autopilot's shortest night, handed over at its ending: a real click on the lead-on button.
    const auto ending = dir.path() / "ending";
    EXPECT_EQ(seconds_in(ending / "exit"), 0.0);
    EXPECT_EQ(frames_of(trace_of(ending / "trace.jsonl"), "button", "text_to_back_menu").size(), 1u);
    std::ifstream out(ending / "out.txt");
    const std::string said((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("night 4 ends: Ending 5/9"), std::string::npos) << said;
    EXPECT_NE(said.find("the player opened the next scene"), std::string::npos) << said;

    // Each run's recording, replayed headless, plays the same story: the trace of every frame is the
    // same, byte for byte, the person's keys, mouse and focus in the window's loop as much as the
    // autopilot's events and the real click after it.
    for (const auto& recording : {play / "play.rec", ending / "night.rec"}) {
        SCOPED_TRACE(recording.string());
        const auto replayed = recording.string();
        EXPECT_EQ(seconds_in(replayed + ".exit"), 0.0) << text_of(replayed + ".err.txt");
        const std::string trace = text_of(recording.parent_path() / "trace.jsonl");
        ASSERT_GT(trace.size(), 1000u);
        EXPECT_TRUE(trace == text_of(replayed + ".trace.jsonl")) << "the replay's trace differs";
    }
    // The person's walk is in it, and the night the real click led on to.
    EXPECT_FALSE(frames_of(trace_of(play / "play.rec.trace.jsonl"), "log", "player", "Jalan").empty());
    const std::string replayed_night = text_of(ending / "night.rec.timeline.txt");
    EXPECT_NE(replayed_night.find("night 4 ends: Ending 5/9, stored 5, scene time"), std::string::npos)
        << replayed_night;
    EXPECT_NE(replayed_night.find("\nnight 5\n"), std::string::npos) << replayed_night;
    // The timeline the autopilot wrote as it played is the replay's, from the night's first line to
    // its last.
    const auto first = said.find("night 4\n");
    const auto last = said.find('\n', said.find("night 4 ends"));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(replayed_night.find(said.substr(first, last + 1 - first)), std::string::npos) << said;
}

}  // namespace
}  // namespace velmora::testing::window
