// `velmora --headless --autoplay all|N`.

#include "app/autopilot/autoplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/autopilot/route_driver.h"
#include "app/autopilot/story_player.h"
#include "app/autopilot/story_timeline.h"
#include "app/headless_runner.h"
#include "app/replay/input_recorder.h"
#include "engine/core/engine.h"

namespace velmora::app::autopilot {
namespace {

// A fresh, empty profile folder for a run that was given none.
std::filesystem::path fresh_profile() {
    // `mkdtemp` writes the chosen name over the X's in place, so the pattern has to be a string of
    // our own. An empty path tells the caller that no folder could be made.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

int play_story(Engine& engine, const CommandLine& settings, std::ostream& out, std::ostream& err,
               const std::function<void(Engine&)>& shown, const ControlsFactory& controls);

}  // namespace

int run_autoplay(const CommandLine& line) {
    return run_autoplay(line, std::cout, std::cerr);
}

int run_autoplay(const CommandLine& line, std::ostream& out, std::ostream& err) {
    return run_autoplay(line, out, err, {});
}

// Returns 0 when all went well, 2 when the run could not be set up, 1 when the story, the
// recording or the trace failed, or else the code `after_story` gave. The first failure's code is
// kept; later ones only add their message.
int run_autoplay(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const std::function<void(Engine&)>& shown, const ControlsFactory& controls,
                 const std::function<int(Engine&)>& after_story) {
    if (line.controls == "desktop" && !controls) {
        err << "--controls desktop plays through the desktop front end's input mapper, which this build "
               "does not have\n";
        return 2;
    }
    CommandLine settings = line;
    // Must be read before the folder is filled in below, after which the two cases look alike. It
    // decides both whether the prefs stay in memory and whether the folder is removed at the end.
    const bool own_profile = settings.profile_dir.empty();
    if (own_profile) {
        settings.profile_dir = fresh_profile().string();
        if (settings.profile_dir.empty()) {
            err << "cannot make a profile folder in " << std::filesystem::temp_directory_path() << '\n';
            return 2;
        }
    }
    // Declared outside the engine's block because the options hold only a bare pointer to it; it
    // has to outlive the engine.
    auto platform = headless_platform(settings);
    EngineOptions options;
    options.content_dir = settings.content_dir;
    options.profile_dir = settings.profile_dir;
    // A profile made for the run goes with it and nothing reads its file: the store stays in memory,
    // which spares the story a wait on the disk at every save (on a busy disk half its wall time).
    options.prefs_in_memory = own_profile;
    // A run given no seed uses 1, and the recorder below is handed this same value, so the
    // recording names the seed that was really played.
    options.seed = settings.seed.value_or(1);
    options.platform = platform.get();
    int code = 0;
    {
        // The block ends the engine's life before the profile folder is removed. The recorder,
        // declared after the engine it refers to, is destroyed before it.
        Engine engine(options);
        std::optional<replay::InputRecorder> recorder;
        // Made before `play_story` loads a scene; the name given here has to match the scene
        // loaded there.
        if (!settings.record_file.empty())
            recorder.emplace(engine, settings.record_file, *options.seed, settings.fps, "splash");
        if (!settings.trace_file.empty() && !engine.trace().open_file(settings.trace_file)) {
            err << engine.trace().file_error() << '\n';
            code = 2;
        } else {
            code = play_story(engine, settings, out, err, shown, controls);
            if (code == 0 && after_story)
                code = after_story(engine);
            // Saved even when the story failed, so a failed run leaves its recording too.
            if (recorder) {
                if (const auto why = recorder->save()) {
                    err << "the recording of play was not kept: " << *why << '\n';
                    code = code == 0 ? 1 : code;
                }
            }
            // Flushed last, so that whatever `after_story` adds to the trace is covered by this
            // check.
            if (!engine.trace().flush()) {
                err << engine.trace().file_error() << '\n';
                code = code == 0 ? 1 : code;
            }
        }
    }
    // A profile made for the run goes with it; one the caller named is left for them to read.
    if (own_profile) {
        // With an error code the removal does not throw on a filesystem error, and a folder that
        // cannot be deleted does not change the run's result.
        std::error_code ignored;
        std::filesystem::remove_all(settings.profile_dir, ignored);
    }
    return code;
}

namespace {

int play_story(Engine& engine, const CommandLine& settings, std::ostream& out, std::ostream& err,
               const std::function<void(Engine&)>& shown, const ControlsFactory& controls) {
    std::string error;
    if (!engine.load_scene_now("splash", &error)) {
        err << error << '\n';
        return 1;
    }
    StoryTimeline timeline(engine, out);
    // The driver takes the length of a frame, not the rate: 50 frames a second is a step of 0.02
    // seconds.
    RouteDriver driver(engine, timeline, 1.0 / settings.fps);
    driver.set_skip(settings.skip);
    // The factory needs the driver's lookup, so the driver is made first. The controls stay owned
    // here and the driver gets a bare pointer, null when no factory was given.
    const std::unique_ptr<RouteControls> own_controls =
        controls ? controls(engine, driver.lookup()) : nullptr;
    driver.set_controls(own_controls.get());
    if (shown)
        driver.set_frame_shown([&] { shown(engine); });
    StoryPlayer player(engine, driver, timeline, settings, engine.content_dir() / "routes");
    const auto wall_start = std::chrono::steady_clock::now();
    // `autoplay_all` wins over any numbers. Otherwise `autoplay` must be set: with `autoplay_last`
    // it is the first of a range, so 2 and 4 call `play_nights(2, 4)`, and alone it is the one to
    // play.
    const bool played = settings.autoplay_all ? player.play_all(error)
                        : settings.autoplay_last
                            ? player.play_nights(*settings.autoplay, *settings.autoplay_last, error)
                            : player.play_one(*settings.autoplay, error);
    // A failed save fails the run even when the player reports success. The output is flushed
    // first so that the story's lines come out before the error.
    if (!played || !driver.save_failure().empty()) {
        out.flush();
        // A story that cannot be kept is not played on; what stopped it is the failed save.
        if (!driver.save_failure().empty() && error.find(driver.save_failure()) == std::string::npos)
            error = "the game could not save its progress (" + driver.save_failure() + ")";
        err << error << '\n';
        return 1;
    }
    // Wall time covers the playing alone, not the engine's start or the first scene's load. 600
    // seconds of scene time in 4 seconds of wall time reads as 150 times real time; a wall time of
    // zero prints 0 instead of dividing by it.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary,
                  "story: scene time %.3f s, wall time %.3f s, %.0f times real time\n", driver.scene_time(),
                  wall, wall > 0 ? driver.scene_time() / wall : 0.0);
    out << summary;
    return 0;
}

}  // namespace

}  // namespace velmora::app::autopilot
