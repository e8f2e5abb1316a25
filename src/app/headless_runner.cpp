// Runs the game with no window.

#include "app/headless_runner.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "app/content/content_check.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/type_dump.h"
#include "engine/core/type_registry.h"
#include "engine/platform/recording_platform.h"
#include "game/frontend/game_settings.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/interaction_table.h"

namespace velmora::app {
namespace {

// Runs the engine without a window and prints reports for tools, with results told through exit
// codes. A headless run makes its platform from the game's settings, hands it to the engine
// through the options built here, loads one scene and steps it a fixed number of frames. The
// content check and the two dumps need no engine. The platform is not set here, so the caller has
// to add it before the engine is made.
EngineOptions engine_options(const CommandLine& line) {
    EngineOptions options;
    options.content_dir = line.content_dir;
    options.profile_dir = line.profile_dir;
    options.seed = line.seed;
    options.echo_log = true;
    return options;
}

}  // namespace

// The headless platform, with the advert back end the game's settings choose.
std::unique_ptr<RecordingPlatform> headless_platform(const CommandLine& line) {
    RecordingPlatformSettings settings;
    const auto content =
        line.content_dir.empty() ? default_content_dir() : std::filesystem::path(line.content_dir);
    std::string error;
    if (auto game = game::load_game_settings(content / "settings.json", error)) {
        // A name that matches no back end gives none. Settings that cannot be loaded are reported,
        // and the run goes on with the platform's default.
        settings.adverts = advert_back_end_named(game->adverts).value_or(AdvertBackEnd::none);
    } else {
        std::cerr << error << '\n';
    }
    // Nobody sits in front of a headless run to close an advert.
    settings.auto_close = true;
    return std::make_unique<RecordingPlatform>(settings,
                                               [](const std::string& text) { std::cerr << text << '\n'; });
}

int run_headless(const CommandLine& line) {
    // The engine gets a plain pointer to the platform, so the platform is declared first and
    // destroyed last.
    auto platform = headless_platform(line);
    EngineOptions options = engine_options(line);
    options.platform = platform.get();
    Engine engine(options);
    if (!line.trace_file.empty() && !engine.trace().open_file(line.trace_file)) {
        std::cerr << "velmora: " << engine.trace().file_error() << '\n';
        return 2;
    }
    const std::string scene = line.scene.empty() ? "splash" : line.scene;
    std::string error;
    if (!engine.load_scene_now(scene, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    // The rate must not be zero. A count of frames wins over a length in seconds, and 10 seconds
    // stand in when neither is given: at 60 frames a second that is 600 steps. Rounding keeps a
    // tiny division error from losing a frame.
    const double dt = 1.0 / line.fps;
    long long frames = 0;
    if (line.frames) {
        frames = *line.frames;
    } else {
        frames = static_cast<long long>(std::llround((line.seconds ? *line.seconds : 10.0) / dt));
    }
    for (long long i = 0; i < frames; ++i)
        engine.step(dt);
    // A trace that cannot be written out turns a finished run into exit code 1.
    if (!engine.trace().flush()) {
        std::cerr << "velmora: " << engine.trace().file_error() << '\n';
        return 1;
    }
    return 0;
}

int run_check_content(const CommandLine& line) {
    const auto content =
        line.content_dir.empty() ? default_content_dir() : std::filesystem::path(line.content_dir);
    const auto problems = find_content_problems(content);
    for (const auto& problem : problems)
        std::cerr << problem << '\n';
    if (!problems.empty()) {
        std::cerr << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
                  << content.string() << '\n';
        return 1;
    }
    std::cout << "content ok\n";
    return 0;
}

int run_dump_interactions() {
    std::cout << game::interactions_json(game::br_sc_raycast::interactions());
    return 0;
}

int run_dump_types() {
    std::cout << dump_types(TypeRegistry::instance()).dump(1) << '\n';
    return 0;
}

}  // namespace velmora::app
