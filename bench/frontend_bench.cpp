// The desktop front end under Mesa's software renderer on two cores: the frame time in the lobby at
// 1280x720 (at the automatic render scale and at fixed ones), and the start-up to the first splash
// frame. Each run starts the real program in its
// window (DISPLAY must name a display, Xvfb will do); without one both are skipped with a message.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

// The game program sits beside this benchmark in the build folder.
std::filesystem::path game_program() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("velmora") : self.parent_path() / "velmora";
}

std::optional<std::string> missing_display() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "no display: set DISPLAY (for example run under xvfb-run -s '-screen 0 1280x720x24')";
    if (!std::filesystem::exists(game_program()))
        return "no game program at " + game_program().string();
    return std::nullopt;
}

// The software renderer, on two rendering threads, in a fresh profile.
std::string command(const std::string& arguments, const std::filesystem::path& profile) {
    return "LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 " + game_program().string() +
           " --window 1280x720 --profile '" + profile.string() + "' " + arguments + " 2>&1";
}

struct TemporaryProfile {
    std::filesystem::path path;
    TemporaryProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TemporaryProfile() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Runs the program and returns the first line of its output that starts with `wanted`, with the
// wall time from the start until that line came; nothing if it never came.
struct Seen {
    std::string line;
    double seconds = 0.0;
};
std::optional<Seen> run_until(const std::string& shell_command, const std::string& wanted) {
    const auto start = Clock::now();
    FILE* pipe = popen(shell_command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::optional<Seen> seen;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        const std::string line(buffer);
        if (!seen && line.find(wanted) != std::string::npos)
            seen = Seen{line, std::chrono::duration<double>(Clock::now() - start).count()};
    }
    pclose(pipe);
    return seen;
}

// The --render-scale argument for a benchmark argument in hundredths; 0 for automatic.
std::string render_scale_argument(std::int64_t hundredths) {
    if (hundredths == 0)
        return "auto";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(hundredths) / 100.0);
    return text;
}

// Draws and times every frame of the autopilot's `night` from `from` seconds of the story for four
// seconds, the world at `scale`, and reports the median frame time.
void time_frames(benchmark::State& state, int night, int from, const std::string& scale) {
    if (const auto why = missing_display()) {
        state.SkipWithError(why->c_str());
        return;
    }
    for (auto _ : state) {
        TemporaryProfile profile;
        const auto seen =
            run_until(command("--autoplay " + std::to_string(night) + " --seed 1 --frame-times " +
                                  std::to_string(from) + " --seconds " + std::to_string(from + 4) +
                                  " --render-scale " + scale,
                              profile.path),
                      "frame times: median ");
        double median = 0.0, p90 = 0.0, drawn_at = 0.0;
        if (!seen ||
            std::sscanf(seen->line.c_str(),
                        "frame times: median %lf ms, 90th percentile %lf ms, slowest %*f ms over %*d "
                        "frames, world at %lf",
                        &median, &p90, &drawn_at) != 3) {
            state.SkipWithError("the game did not report its frame times");
            return;
        }
        state.SetIterationTime(median / 1000.0);
        state.counters["p90_ms"] = p90;
        state.counters["world_scale"] = drawn_at;
    }
}

// The autopilot walks the nurse out of the lift into the lobby; from 26 s of the story to 30 s
// every frame is drawn and timed (the walk to the desk, the telephone beginning to ring), the world
// at the automatic render scale (argument 0) or at a fixed share of the window in hundredths.
void BM_LobbyFrameTime(benchmark::State& state) {
    time_frames(state, 0, 26, render_scale_argument(state.range(0)));
}
BENCHMARK(BM_LobbyFrameTime)
    ->ArgName("render_scale_pct")
    ->Arg(0)
    ->Arg(100)
    ->Arg(50)
    ->Arg(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The heaviest views at the automatic render scale: the lit bathroom with the mother in it (night 3
// from 157 s, the brightest) and the ghosts gathered by the Mawar door under the flashback's grey and
// glitch layers (night 7 from 455 s, the busiest: the most figures, lights and layers at once), and the
// epilogue's figures close up (night 9 from 40 s, the people filling the screen).
void BM_HeavyViewFrameTime(benchmark::State& state) {
    time_frames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), "auto");
}
BENCHMARK(BM_HeavyViewFrameTime)
    ->ArgNames({"night", "from_s"})
    ->Args({3, 157})
    ->Args({7, 455})
    ->Args({9, 40})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// From starting the program to its first splash frame on the screen.
void BM_StartToFirstSplashFrame(benchmark::State& state) {
    if (const auto why = missing_display()) {
        state.SkipWithError(why->c_str());
        return;
    }
    for (auto _ : state) {
        TemporaryProfile profile;
        const auto seen = run_until(command("--scene splash --frames 2", profile.path), "first frame drawn");
        if (!seen) {
            state.SkipWithError("the game did not report its first frame");
            return;
        }
        state.SetIterationTime(seen->seconds);
    }
}
BENCHMARK(BM_StartToFirstSplashFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
