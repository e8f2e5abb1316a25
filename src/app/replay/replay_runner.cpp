// `velmora --headless --replay FILE`.

#include "app/replay/replay_runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/autopilot/story_watcher.h"
#include "app/headless_runner.h"
#include "app/replay/input_recording.h"
#include "app/temporary_profile.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace velmora::app::replay {
// Loads the recording, then builds a headless engine on a throwaway profile, seeded from the
// recording, and steps it frame by frame while the watcher reports to `out`. The setup order
// matters: stored values go in first, then the trace opens, then the scene loads, so the trace
// covers the load but not the values. Failures up to the scene's existence check return 2, later
// ones 1.
int run_replay(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto recording = load_recording(line.replay_file, error);
    if (!recording) {
        err << "velmora: " << error << '\n';
        return 2;
    }
    // The replay's own profile, gone with it.
    TemporaryProfile profile("velmora-replay");
    if (profile.path.empty()) {
        err << "velmora: cannot make a profile folder in " << std::filesystem::temp_directory_path() << '\n';
        return 2;
    }
    CommandLine settings = line;
    settings.profile_dir = profile.path.string();
    // Declared before the engine, which keeps only a raw pointer to it, so it is destroyed after
    // the engine.
    auto platform = headless_platform(settings);
    EngineOptions options;
    options.content_dir = settings.content_dir;
    options.profile_dir = settings.profile_dir;
    options.seed = recording->seed;
    options.platform = platform.get();
    Engine engine(options);
    // The values are in place before the trace starts: the recording's trace began with them loaded.
    for (const auto& [key, value] : recording->stored_ints)
        engine.prefs().set_int(key, value);
    for (const auto& [key, value] : recording->stored_strings)
        engine.prefs().set_string(key, value);
    if (!settings.trace_file.empty() && !engine.trace().open_file(settings.trace_file)) {
        err << "velmora: " << engine.trace().file_error() << '\n';
        return 2;
    }
    // Asked before loading so that an unknown scene counts as a refused recording (2), not as a
    // failed load (1).
    if (!engine.scene_exists(recording->scene)) {
        err << "velmora: " << quoted(line.replay_file) << ": it starts in the scene '" << recording->scene
            << "', which this game does not have\n";
        return 2;
    }
    if (!engine.load_scene_now(recording->scene, &error)) {
        err << error << '\n';
        return 1;
    }
    autopilot::StoryWatcher watcher(engine, out);
    const auto wall_start = std::chrono::steady_clock::now();
    const double dt = 1.0 / recording->fps;
    auto next = recording->inputs.begin();
    for (std::int64_t frame = 1; frame <= recording->frames; ++frame) {
        // Inputs go in before the step of their frame, in recorded order. With inputs at frames 3,
        // 3 and 7, steps 1 and 2 get none and step 3 gets both.
        for (; next != recording->inputs.end() && next->frame == frame; ++next)
            engine.input().apply(next->event);
        engine.step(dt);
        watcher.after_frame();
    }
    int code = 0;
    // A failed flush changes only the exit code: the frames are played already, and the summary
    // still follows.
    if (!engine.trace().flush()) {
        err << "velmora: " << engine.trace().file_error() << '\n';
        code = 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "replay: %lld frames at %g fps, wall time %.3f s\n",
                  static_cast<long long>(recording->frames), recording->fps, wall);
    out << summary;
    return code;
}

}  // namespace velmora::app::replay
