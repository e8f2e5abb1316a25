#include "app/autopilot/autoplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/autopilot/route.h"
#include "app/autopilot/route_driver.h"
#include "app/autopilot/story_timeline.h"
#include "app/headless_runner.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::app::autopilot {
namespace {

// A night not at its ending after this much scene time is stuck.
constexpr double night_limit = 20.0 * 60.0;
constexpr const char* ward_scene = "Scene_fps_fix";
constexpr const char* menu_scene = "scene_menu_awal";

RouteStep step_of(RouteStep::Kind kind, std::string target, std::string text = "", double timeout = 30.0) {
    RouteStep step;
    step.kind = kind;
    step.target = std::move(target);
    step.text = std::move(text);
    step.timeout = timeout;
    return step;
}

// A fresh, empty profile folder for a run that was given none.
std::filesystem::path fresh_profile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

bool in_scene(Engine& engine, const std::string& name) {
    return engine.scene() && engine.scene()->name() == name;
}

// Runs frames until the named scene is up.
bool reach_scene(Engine& engine, RouteDriver& driver, const std::string& name, double limit) {
    const double start = engine.time().time();
    while (!in_scene(engine, name)) {
        if (engine.time().time() - start > limit)
            return false;
        driver.frame();
    }
    return true;
}

// The start menu as a player works it: the language, then New Game for the first night or the
// level field and Continue for any other.
Route menu_route(const CommandLine& line, int night) {
    using K = RouteStep::Kind;
    Route route;
    route.night = night;
    route.title = "start menu";
    // The menu sets its panels up in its first frame; a finger waits for it to show.
    RouteStep settle = step_of(K::wait, "");
    settle.seconds = 0.5;
    route.steps.push_back(settle);
    route.steps.push_back(step_of(K::tap, "tombol_bahasa"));
    route.steps.push_back(step_of(K::tap, line.language == "id" ? "tombol_indonesian" : "tombol_english"));
    if (night == 0) {
        // With nothing stored New Game starts at once, without asking.
        route.steps.push_back(step_of(K::tap, "tombol_new_game"));
    } else {
        route.steps.push_back(step_of(K::type, "inputField", std::to_string(night)));
        // Storing the level starts the menu again after a second; its caption reads the number then.
        route.steps.push_back(step_of(K::wait_text, "Text_skenario_skr", "ID:" + std::to_string(night)));
        route.steps.push_back(settle);
        route.steps.push_back(settle);
        route.steps.push_back(settle);
        route.steps.push_back(step_of(K::tap, "tombol_continue_game"));
    }
    return route;
}

}  // namespace

int run_autoplay(const CommandLine& line) {
    CommandLine settings = line;
    if (settings.profile_dir.empty())
        settings.profile_dir = fresh_profile().string();
    auto platform = headless_platform(settings);
    EngineOptions options;
    options.content_dir = settings.content_dir;
    options.profile_dir = settings.profile_dir;
    options.seed = settings.seed.value_or(1);
    options.platform = platform.get();
    Engine engine(options);
    if (!settings.trace_file.empty() && !engine.trace().open_file(settings.trace_file)) {
        std::cerr << "cannot write the trace file " << settings.trace_file << '\n';
        return 2;
    }
    std::string error;
    if (!engine.load_scene_now("splash", &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    const double dt = 1.0 / settings.fps;
    StoryTimeline timeline(engine, std::cout);
    RouteDriver driver(engine, timeline, dt);
    driver.set_skip(settings.skip);
    const auto wall_start = std::chrono::steady_clock::now();
    const double story_start = engine.time().time();

    if (settings.autoplay_all) {
        std::cerr
            << "velmora: --autoplay all needs the routes of every night; play one night with --autoplay N\n";
        return 2;
    }
    const int night = *settings.autoplay;
    const auto routes = engine.content_dir() / "routes";
    const auto route = load_route(routes / ("night_" + std::to_string(night) + ".json"), error);
    if (!route) {
        std::cerr << error << '\n';
        return 2;
    }
    if (!reach_scene(engine, driver, menu_scene, 30.0)) {
        std::cerr << "the splash never led to the start menu\n";
        return 1;
    }
    if (!driver.play(menu_route(settings, night), error)) {
        std::cerr << error << '\n';
        return 1;
    }
    if (!reach_scene(engine, driver, ward_scene, 30.0)) {
        std::cerr << "night " << night << ": the start menu never opened the ward\n";
        return 1;
    }
    timeline.begin_night(night);
    if (!driver.play(*route, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    while (timeline.ending().empty()) {
        if (timeline.night_time() > night_limit) {
            std::cerr << "night " << night << " has not reached its ending after 20 minutes of scene time; "
                      << "the last task shown is '" << timeline.last_task() << "'\n";
            return 1;
        }
        driver.frame();
    }
    timeline.end_night(engine.prefs().get_int(game::keys::id_skenario));

    const double scene_time = engine.time().time() - story_start;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary,
                  "story: scene time %.3f s, wall time %.3f s, %.0f times real time\n", scene_time, wall,
                  wall > 0 ? scene_time / wall : 0.0);
    std::cout << summary;
    engine.trace().flush();
    return 0;
}

}  // namespace velmora::app::autopilot
