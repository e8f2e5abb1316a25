#include "app/headless_runner.h"

#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_loader.h"

namespace velmora::app {
namespace {

EngineOptions engine_options(const CommandLine& line) {
    EngineOptions options;
    options.content_dir = line.content_dir;
    options.profile_dir = line.profile_dir;
    options.seed = line.seed;
    options.echo_log = true;
    return options;
}

}  // namespace

int run_headless(const CommandLine& line) {
    Engine engine(engine_options(line));
    if (!line.trace_file.empty() && !engine.trace().open_file(line.trace_file)) {
        std::cerr << "cannot write the trace file " << line.trace_file << '\n';
        return 2;
    }
    const std::string scene = line.scene.empty() ? "splash" : line.scene;
    std::string error;
    if (!engine.load_scene_now(scene, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    const double dt = 1.0 / line.fps;
    long long frames = 0;
    if (line.frames) {
        frames = *line.frames;
    } else {
        frames = static_cast<long long>(std::llround((line.seconds ? *line.seconds : 10.0) / dt));
    }
    for (long long i = 0; i < frames; ++i)
        engine.step(dt);
    engine.trace().flush();
    return 0;
}

int run_check_content(const CommandLine& line) {
    Engine engine(engine_options(line));
    std::string error;
    if (!check_content(engine, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << "content ok\n";
    return 0;
}

}  // namespace velmora::app
