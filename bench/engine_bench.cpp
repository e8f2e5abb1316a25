// A behaviour with a little per-frame work, as the ward's are.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_loader.h"

namespace velmora {
namespace {

// A behaviour with a little per-frame work, as the ward's are.
class BenchWalker : public Behaviour {
    // The macros register the type, its method and its fields under their names. BM_LoadSceneFile
    // depends on this: its scene file asks for a "BenchWalker" and sets "speed" and "target" by
    // name, so renaming one here means changing that text too.
    VELMORA_TYPE(BenchWalker);

public:
    void update() override { counter += speed * static_cast<float>(time().delta()); }
    VELMORA_METHOD(tick);
    // Each call books the next one 1000 s later, so a delayed call that comes due during a long
    // run is replaced and the pending count stays level.
    void tick() { invoke(&BenchWalker::tick, 1000.0); }
    VELMORA_FIELD(float, speed) = 1.0f;
    float counter = 0.0f;
    VELMORA_OPTIONAL_FIELD(GameObject*, target) = nullptr;
};
VELMORA_COMPONENT(BenchWalker);

// Never finishes: after each wait it waits again, so the number of running sequences does not drop
// while frames are being timed.
Sequence long_wait(double seconds) {
    for (;;)
        co_await wait(seconds);
}

std::filesystem::path bench_dir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// The fixed seed keeps runs comparable. Every engine in this benchmark shares the one profile
// folder, which is left in place between runs.
EngineOptions bench_options() {
    EngineOptions options;
    options.profile_dir = bench_dir("velmora-bench-profile");
    options.seed = 1;
    return options;
}

// 500 objects, 60 behaviours, 200 pending sequences and 100 delayed calls: a busy night in the ward.
void BM_FrameLoop(benchmark::State& state) {
    Engine engine(bench_options());
    auto scene = std::make_unique<Scene>(engine, "bench");
    std::vector<BenchWalker*> walkers;
    for (int i = 0; i < 500; ++i) {
        // The first 100 objects are roots and the other 400 hang under them, four to each: object
        // 250 goes under object 50.
        GameObject* parent = i >= 100 ? scene->objects()[static_cast<std::size_t>(i % 100)] : nullptr;
        auto& object = scene->create_object("object_" + std::to_string(i), i + 1, parent);
        // Multiples of 8 below 500 would give 63 walkers; the cap stops at 60, the last on object
        // 472. The loops below index with i % 60 and need exactly that many.
        if (i % 8 == 0 && walkers.size() < 60)
            walkers.push_back(&object.add_component<BenchWalker>());
    }
    // The engine owns the scene from here and the local pointer is empty, but the raw walker
    // pointers stay good because the scene itself lives on.
    engine.adopt_scene(std::move(scene));
    // Spread round the walkers: the first 20 carry four sequences, the other 40 carry three. The
    // waits run from 500 to 699 s, so at 1/60 s a step the first comes due only after some 30000
    // frames.
    for (int i = 0; i < 200; ++i) {
        walkers[static_cast<std::size_t>(i % 60)]->start_sequence("wait", long_wait(500.0 + i));
    }
    for (int i = 0; i < 100; ++i)
        walkers[static_cast<std::size_t>(i % 60)]->invoke(&BenchWalker::tick, 600.0 + i);
    for (auto _ : state)
        engine.step(1.0 / 60.0);
    state.counters["sequences"] = engine.scene()->running_sequence_count();
    state.counters["delayed_calls"] = engine.scene()->pending_invoke_count();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneFile(benchmark::State& state) {
    const auto content = bench_dir("velmora-bench-content");
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "materials.json") << R"({"m_wall": {"color": [0.5, 0.5, 0.5, 1]}})";
    std::ofstream(content / "sounds.json") << R"({"suara_klik": {"length": 0.1}})";
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 1; i <= 500; ++i) {
        nlohmann::json object = {{"id", i},
                                 {"name", "object_" + std::to_string(i)},
                                 {"position", {i * 0.1, 0, 0}},
                                 {"rotation", {0, i, 0}}};
        // Objects 1 to 50 are roots and each later one picks a parent among them: 51 goes under 2,
        // 99 under 50, 100 under 1.
        if (i > 50)
            object["parent"] = (i % 50) + 1;
        nlohmann::json components = nlohmann::json::array();
        components.push_back({{"type", "MeshRenderer"}, {"mesh", "cube"}, {"materials", {"m_wall"}}});
        if (i % 5 == 0)
            components.push_back({{"type", "AudioSource"}, {"clip", "suara_klik"}});
        if (i % 8 == 0)
            components.push_back({{"type", "BenchWalker"}, {"fields", {{"speed", 2.0}, {"target", 1}}}});
        object["components"] = components;
        objects.push_back(object);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(content / "scenes" / "big.json")
        << nlohmann::json{{"scene", "big"}, {"objects", objects}}.dump(1);
    EngineOptions options = bench_options();
    options.content_dir = content;
    Engine engine(options);
    for (auto _ : state) {
        std::string error;
        auto scene = load_scene_file(engine, content / "scenes" / "big.json", error);
        if (!scene)
            state.SkipWithError(error.c_str());
        scene->finish_loading();
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// The ward as the game loads it (content/scenes/Scene_fps_fix.json, built and finished: its
// colliders placed, its navigation read): the first time in a fresh engine, which reads and parses
// the file (argument 0), and again in the same engine, as every later night does (argument 1).
void BM_LoadWard(benchmark::State& state) {
    const bool again = state.range(0) == 1;
    const auto file = default_content_dir() / "scenes" / "Scene_fps_fix.json";
    auto engine = std::make_unique<Engine>(bench_options());
    // An untimed load whose scene is dropped at once; the timed loop then measures only repeat
    // loads in this engine.
    if (again) {
        std::string error;
        if (!load_scene_file(*engine, file, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        if (!again) {
            // Building the new engine and tearing down the last one both fall outside the measured
            // time.
            state.PauseTiming();
            engine = std::make_unique<Engine>(bench_options());
            state.ResumeTiming();
        }
        std::string error;
        auto scene = load_scene_file(*engine, file, error);
        if (!scene) {
            state.SkipWithError(error.c_str());
            return;
        }
        scene->finish_loading();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        // Destroyed by hand inside the pause; left to the end of the iteration, the teardown would
        // be counted as loading. It also goes before its engine is replaced.
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadWard)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
