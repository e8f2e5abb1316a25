// The story played by the autopilot through the player's controls, headless on one core: the
// wall time of each night (and of the whole story once every night has a route) and how many times
// faster than real time it runs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "engine/core/engine.h"

namespace velmora::app::autopilot {
namespace {

bool has_route(int night) {
    return std::filesystem::exists(default_content_dir() / "routes" /
                                   ("night_" + std::to_string(night) + ".json"));
}

// The scene time the run reports on its summary line, "story: scene time 231.417 s, ...".
double scene_seconds(const std::string& out) {
    const auto at = out.rfind("story: scene time ");
    double seconds = 0.0;
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at, "story: scene time %lf", &seconds);
    return seconds;
}

void play(benchmark::State& state, CommandLine line) {
    line.headless = true;
    double scene = 0.0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (run_autoplay(line, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        scene += scene_seconds(out.str());
    }
    state.counters["scene_s"] = benchmark::Counter(scene, benchmark::Counter::kAvgIterations);
    // Scene seconds per wall second: how many times faster than real time.
    state.counters["x_real_time"] = benchmark::Counter(scene, benchmark::Counter::kIsRate);
}

void BM_AutoplayNight(benchmark::State& state) {
    const int night = static_cast<int>(state.range(0));
    if (!has_route(night)) {
        state.SkipWithError("this night has no route yet");
        return;
    }
    CommandLine line;
    line.autoplay = night;
    play(state, line);
}
BENCHMARK(BM_AutoplayNight)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoplayWholeStory(benchmark::State& state) {
    for (int night = 0; night <= 9; ++night) {
        if (!has_route(night)) {
            state.SkipWithError("the whole story needs a route for every night");
            return;
        }
    }
    CommandLine line;
    line.autoplay_all = true;
    play(state, line);
}
BENCHMARK(BM_AutoplayWholeStory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora::app::autopilot
