// Opens the window and runs the game in it until it is closed.

#include "app/desktop/desktop_app.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "app/audio/audio_output.h"
#include "app/audio/sound_recording.h"
#include "app/autopilot/autoplay.h"
#include "app/autopilot/story_watcher.h"
#include "app/desktop/desktop_platform.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/fixed_step.h"
#include "app/desktop/frame_limiter.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/player_frame.h"
#include "app/desktop/render_scale_setting.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/still_screen.h"
#include "app/desktop/window_autoplay.h"
#include "app/desktop/window_settings.h"
#include "app/replay/input_recorder.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"

namespace velmora::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system's time cannot bend a measurement.
double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sound: every clip is made now, so a clip that cannot be made stops the game here. Without a
// sound device the game runs silent (an empty pointer, no error).
std::unique_ptr<audio::AudioOutput> open_sound(const std::filesystem::path& content_dir, std::string& error) {
    // Kept apart from error, because play() takes an empty pointer with an empty error as a silent
    // run and one with text in error as a failure.
    std::string device_error;
    auto device = audio::OpenAlDevice::open_default(device_error);
    if (!device) {
        std::cerr << "velmora: " << device_error << ", playing without sound\n";
        return nullptr;
    }
    return audio::AudioOutput::create(std::move(device), content_dir, error);
}

// --sound-file: the sound mixed on a loopback device, frame by frame, to be written out.
std::unique_ptr<audio::AudioOutput> open_sound_to_record(const std::filesystem::path& content_dir,
                                                         std::string& error) {
    auto device = audio::OpenAlDevice::open_loopback(audio::SoundRecording::sample_rate, error);
    return device ? audio::AudioOutput::create(std::move(device), content_dir, error) : nullptr;
}

// The game played by the person at the window.
int play(const app::CommandLine& line, const DesktopOptions& options, DesktopWindow& window,
         Clock::time_point started) {
    const bool taking_screenshot = !options.screenshot_file.empty();
    // A screenshot or a measuring run steps at a fixed rate as fast as it can, so the same frame shows
    // the same moment of the story; play waits for the display.
    const bool fixed_steps = taking_screenshot || options.frame_times_from.has_value();
    SDL_GL_SetSwapInterval(fixed_steps ? 0 : 1);

    auto platform = make_desktop_platform(line);
    EngineOptions engine_options;
    engine_options.content_dir = line.content_dir;
    engine_options.profile_dir = line.profile_dir;
    engine_options.echo_log = true;
    engine_options.platform = platform.get();
    // The seed is chosen here, not by the engine, so a recording of play can say it.
    engine_options.seed = line.seed.value_or(Random::time_seed());
    Engine engine(engine_options);
    const std::string scene_name = line.scene.empty() ? "splash" : line.scene;
    // --record: every input from the first frame on; with it the story's timeline on standard output,
    // as the replay will write it.
    std::optional<app::replay::InputRecorder> recorder;
    if (!line.record_file.empty())
        recorder.emplace(engine, line.record_file, *engine_options.seed, line.fps, scene_name);
    if (!line.trace_file.empty() && !engine.trace().open_file(line.trace_file)) {
        std::cerr << "velmora: " << engine.trace().file_error() << '\n';
        return 2;
    }
    std::string error;
    if (!engine.load_scene_now(scene_name, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    window.set_render_scale(chosen_render_scale(options, engine.prefs()));
    WindowSettings window_settings(options, window, engine.prefs());
    SdlInputWindow input_window(window.sdl());
    InputMapper input(engine, input_window, window.help());
    PlayerFrame player(engine, window, input);
    audio::SoundRecording recording;
    SDL_StartTextInput();
    std::optional<app::autopilot::StoryWatcher> watcher;
    if (recorder)
        watcher.emplace(engine, std::cout);
    // The sound is made once the first frame is up: making every clip takes a moment (seconds in a
    // browser), and the splash shows meanwhile instead of a blank window.
    std::unique_ptr<audio::AudioOutput> sound;
    bool sound_made = false;

    const double fixed_dt = 1.0 / line.fps;
    // --frames / --seconds end a windowed run too, as they do a headless one.
    const std::optional<double> run_seconds =
        line.frames ? std::optional<double>(static_cast<double>(*line.frames) * fixed_dt) : line.seconds;
    const auto time_is_up = [&](double program_time) {
        return run_seconds && program_time + 1e-9 >= *run_seconds;
    };
    double program_time = 0.0;
    bool first_frame = true;
    FixedStep story_clock(fixed_dt);
    FrameTimes frame_times;
    FrameLimiter limiter;
    StillScreen still_screen;
    int exit_code = 0;
    for (bool running = true; running;) {
        if (!first_frame && !sound_made) {
            sound_made = true;
            sound = options.sound_file.empty() ? open_sound(engine.content_dir(), error)
                                               : open_sound_to_record(engine.content_dir(), error);
            if (!sound && !error.empty()) {
                std::cerr << "velmora: " << error << '\n';
                return 1;
            }
            player.set_sound(sound.get(), options.sound_file.empty() ? nullptr : &recording);
            // Making it is no part of the story's time.
            story_clock.restart(Clock::now());
        }
        const auto frame_start = Clock::now();
        if (!player.read_events() || platform->quit_requested())
            break;

        // The story goes on in fixed steps, as the autopilot's and a replay's do; the window draws
        // once after the steps that were due.
        const int steps = fixed_steps ? 1 : story_clock.steps_due(Clock::now());
        const Scene* stepped = engine.scene();
        for (int i = 0; i < steps && !time_is_up(program_time); ++i) {
            player.step(fixed_dt);
            if (watcher)
                watcher->after_frame();
            window_settings.follow(engine.prefs());
            program_time += fixed_dt;
        }
        // No night played (the menu, the splash) or a paused one: the picture waits for the player.
        const bool still = !engine.input().pointer_lock_requested() || engine.time_scale() == 0.0;
        const bool active = player.had_input() || engine.scene() != stepped || first_frame;
        if (steps == 0 || (!fixed_steps && !still_screen.draw(Clock::now(), still, active))) {
            limiter.set_frame_rate(platform->target_frame_rate());
            limiter.wait();
            continue;
        }
        player.draw();
        if (first_frame) {
            first_frame = false;
            engine.log().write("first frame drawn " +
                               std::to_string(static_cast<int>(milliseconds_since(started))) +
                               " ms after start");
        }
        if (taking_screenshot && program_time + 1e-9 >= options.shot_at.value_or(0.0) &&
            window.frame_drawn()) {
            if (!write_screenshot(options.screenshot_file, window.drawable(), error)) {
                std::cerr << "velmora: " << error << '\n';
                exit_code = 1;
            }
            running = false;
        }
        window.swap();
        if (options.frame_times_from && program_time + 1e-9 >= *options.frame_times_from)
            frame_times.add(milliseconds_since(frame_start));
        if (!fixed_steps) {
            limiter.set_frame_rate(platform->target_frame_rate());
            limiter.wait();
        }
        if (time_is_up(program_time))
            running = false;
    }
    if (options.frame_times_from)
        std::cout << frame_times.summary() << ", " << render_scale_summary(window.render_scale())
                  << std::endl;
    input.release_mouse();
    SDL_StopTextInput();
    if (!options.sound_file.empty() && !recording.write(options.sound_file, error)) {
        std::cerr << "velmora: " << error << '\n';
        exit_code = 1;
    }
    if (!engine.trace().flush()) {
        std::cerr << "velmora: " << engine.trace().file_error() << '\n';
        exit_code = 1;
    }
    if (recorder) {
        if (const auto why = recorder->save()) {
            std::cerr << "velmora: the recording of play was not kept: " << *why << '\n';
            exit_code = 1;
        }
    }
    return exit_code;
}

}  // namespace

DesktopStart run_desktop(const app::CommandLine& line, const DesktopOptions& options, int& exit_code) {
    const auto started = Clock::now();
    const auto content_dir =
        line.content_dir.empty() ? default_content_dir() : std::filesystem::path(line.content_dir);
    std::string error;
    // The autopilot's line is checked before a window opens for it.
    std::optional<app::CommandLine> autopilot;
    if (!options.autoplay.empty() && !(autopilot = autopilot_settings(line, options, error))) {
        std::cerr << "velmora: " << error << '\n';
        exit_code = 2;
        return DesktopStart::ran;
    }
    DesktopWindow window;
    switch (window.open(options, content_dir, error)) {
        case DesktopWindow::Opened::no_display:
            // A picture or a measure of the window cannot be had without one; all else runs headless.
            if (!options.screenshot_file.empty() || options.frame_times_from) {
                std::cerr << "velmora: " << error << ": "
                          << (options.screenshot_file.empty() ? "--frame-times" : "--screenshot")
                          << " needs a display\n";
                exit_code = 1;
                return DesktopStart::ran;
            }
            std::cerr << "velmora: " << error << ", running headless\n";
            if (!autopilot)
                return DesktopStart::no_display;
            // The autopilot's night is played as --headless plays it.
            if (const auto conflict = app::autoplay_conflict(*autopilot, app::AutoplayIn::headless)) {
                std::cerr << "velmora: " << *conflict << '\n';
                exit_code = 2;
            } else {
                exit_code = app::autopilot::run_autoplay(*autopilot);
            }
            return DesktopStart::ran;
        case DesktopWindow::Opened::failed:
            std::cerr << "velmora: " << error << '\n';
            exit_code = 1;
            return DesktopStart::ran;
        case DesktopWindow::Opened::yes:
            break;
    }
    exit_code = options.autoplay.empty() ? play(line, options, window, started)
                                         : play_autopilot(line, options, window, content_dir);
    return DesktopStart::ran;
}

}  // namespace velmora::desktop
