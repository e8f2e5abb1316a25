// `velmora --autoplay N` with a window.

#include "app/desktop/window_autoplay.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "app/audio/audio_output.h"
#include "app/autopilot/autoplay.h"
#include "app/desktop/desktop_route_controls.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/fixed_step.h"
#include "app/desktop/frame_limiter.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/input_window.h"
#include "app/desktop/player_frame.h"
#include "app/desktop/render_scale_setting.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/shown_ui.h"
#include "app/desktop/window_settings.h"
#include "app/temporary_profile.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Thrown from inside the autopilot's frame to end the run early (the window closed, the picture
// taken); everything on the way out is released as it unwinds.
struct StopPlaying {
    int exit_code;
};

// A frame that has fallen this far behind the story's clock is not drawn, unless nothing has been
// drawn for as long: the window keeps up with the story rather than the story with the window.
constexpr double most_behind = 0.25;

// How long a measuring run draws before it starts timing.
constexpr double settling_seconds = 2.0;

class AutopilotWindow {
public:
    AutopilotWindow(const app::CommandLine& line, const DesktopOptions& options, DesktopWindow& window,
                    std::unique_ptr<audio::AudioOutput> sound)
        : options_(options),
          window_(window),
          sound_(std::move(sound)),
          dt_(1.0 / line.fps),
          run_seconds_(line.frames ? std::optional<double>(static_cast<double>(*line.frames) / line.fps)
                                   : line.seconds) {}

    audio::AudioOutput* sound() const { return sound_.get(); }

    ~AutopilotWindow() {
        if (options_.frame_times_from)
            std::cout << frame_times_.summary() << ", " << render_scale_summary(window_.render_scale())
                      << std::endl;
    }

    void after_frame(Engine& engine) {
        story_time_ += dt_;
        // --seconds / --frames end the window's night early, drawn or measured up to there.
        const bool last_frame = run_seconds_ && story_time_ + 1e-9 >= *run_seconds_;
        if (!window_settings_) {
            window_.set_render_scale(chosen_render_scale(options_, engine.prefs()));
            window_settings_.emplace(options_, window_, engine.prefs());
        }
        window_settings_->follow(engine.prefs());
        read_window_events();
        // The canvases lay out for the window's own size, as they do for a player.
        const glm::ivec2 size = window_.drawable();
        engine.input().set_screen_size({static_cast<float>(size.x), static_cast<float>(size.y)});
        const Scene* scene = engine.scene();
        if (!scene)
            return;
        if (options_.frame_times_from) {
            measure(engine, *scene);
            if (last_frame)
                throw StopPlaying{0};
            return;
        }
        if (!options_.screenshot_file.empty()) {
            if (story_time_ + 1e-9 < options_.shot_at.value_or(0.0))
                return;
            draw(engine, *scene);
            if (!window_.frame_drawn())
                return;
            std::string error;
            if (!write_screenshot(options_.screenshot_file, window_.drawable(), error)) {
                std::cerr << "velmora: " << error << '\n';
                throw StopPlaying{1};
            }
            throw StopPlaying{0};
        }
        if (sound_ && options_.speed == 1.0)
            sound_->update(*scene, dt_);
        const double due = story_time_ / options_.speed;
        const double now = seconds_since_start();
        if (now > due + most_behind && now - last_drawn_ < most_behind)
            return;
        draw(engine, *scene);
        window_.swap();
        last_drawn_ = seconds_since_start();
        if (due > last_drawn_)
            SDL_Delay(static_cast<Uint32>((due - last_drawn_) * 1000.0));
        if (last_frame)
            throw StopPlaying{0};
    }

private:
    // A measuring run: every frame from the given time on is drawn at once, and timed from the end of
    // the frame before, so a frame's time holds the story's step as well as the drawing. The frames of
    // the moments before are drawn untimed, so the window has settled (its meshes made, an automatic
    // render scale chosen) when the timing starts, as it has for a player who got there.
    void measure(Engine& engine, const Scene& scene) {
        if (story_time_ + 1e-9 >= *options_.frame_times_from - settling_seconds) {
            draw(engine, scene);
            window_.swap();
            if (story_time_ + 1e-9 >= *options_.frame_times_from)
                frame_times_.add(
                    std::chrono::duration<double, std::milli>(Clock::now() - last_frame_end_).count());
        }
        last_frame_end_ = Clock::now();
    }

    double seconds_since_start() const {
        return std::chrono::duration<double>(Clock::now() - start_).count();
    }

    // The autopilot plays: the window only answers its own keys and being closed.
    void read_window_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                throw StopPlaying{0};
            if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                if (event.key.keysym.sym == SDLK_F1)
                    window_.help().toggle();
                if (event.key.keysym.sym == SDLK_F11) {
                    const bool full =
                        (SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window_.sdl(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
            }
        }
    }

    void draw(Engine& engine, const Scene& scene) {
        window_.draw(scene, engine.prefs().get_int(game::keys::id_bahasa), shown_ui(engine));
    }

    const DesktopOptions& options_;
    DesktopWindow& window_;
    std::unique_ptr<audio::AudioOutput> sound_;
    const double dt_;
    const std::optional<double> run_seconds_;
    FrameTimes frame_times_;
    Clock::time_point last_frame_end_ = Clock::now();
    const Clock::time_point start_ = Clock::now();
    double story_time_ = 0.0;
    double last_drawn_ = -1.0;
    std::optional<WindowSettings> window_settings_;
};

// --hand-over: the autopilot has played its story; the window is the player's now, with the real keys
// and mouse, until the next scene opens (the ending's lead-on button pressed) or the time is up.
int hand_over(Engine& engine, DesktopWindow& window, double seconds, double step_seconds,
              audio::AudioOutput* sound) {
    std::cout << "the window is the player's now" << std::endl;
    SdlInputWindow input_window(window.sdl());
    InputMapper input(engine, input_window, window.help());
    PlayerFrame player(engine, window, input);
    player.set_sound(sound, nullptr);
    FrameLimiter limiter;
    FixedStep story_clock(step_seconds);
    const Scene* scene = engine.scene();
    for (double elapsed = 0.0; elapsed < seconds;) {
        if (!player.read_events())
            return 0;
        const int steps = story_clock.steps_due(Clock::now());
        for (int i = 0; i < steps; ++i) {
            const double before = engine.time().time();
            player.step(step_seconds);
            elapsed += step_seconds;
            if (engine.scene() != scene || engine.time().time() < before) {
                std::cout << "the player opened the next scene" << std::endl;
                input.release_mouse();
                return 0;
            }
        }
        if (steps > 0) {
            player.draw();
            window.swap();
        }
        limiter.wait();
    }
    std::cerr << "velmora: the next scene did not open in the " << seconds
              << " s the window was the player's\n";
    input.release_mouse();
    return 1;
}

}  // namespace

std::optional<app::CommandLine> autopilot_settings(const app::CommandLine& line,
                                                   const DesktopOptions& options, std::string& error) {
    // The night is read as the headless runner reads it, so both take the same values.
    const auto night = app::parse_command_line({"--headless", "--autoplay", options.autoplay}, error);
    if (!night)
        return std::nullopt;
    if (const auto conflict = app::autoplay_conflict(line, app::AutoplayIn::window)) {
        error = *conflict;
        return std::nullopt;
    }
    app::CommandLine settings = line;
    settings.headless = true;
    settings.autoplay = night->autoplay;
    settings.autoplay_all = night->autoplay_all;
    settings.autoplay_last = night->autoplay_last;
    return settings;
}

int play_autopilot(const app::CommandLine& line, const DesktopOptions& options, DesktopWindow& window,
                   const std::filesystem::path& content_dir) {
    std::string error;
    auto autopilot = autopilot_settings(line, options, error);
    if (!autopilot) {
        std::cerr << "velmora: " << error << '\n';
        return 2;
    }
    app::CommandLine& settings = *autopilot;
    app::TemporaryProfile own_profile("velmora-window");
    if (settings.profile_dir.empty()) {
        if (own_profile.path.empty()) {
            std::cerr << "velmora: cannot make a profile folder\n";
            return 2;
        }
        settings.profile_dir = own_profile.path.string();
    }
    // Frames come as fast as the autopilot makes them; the window paces them itself.
    SDL_GL_SetSwapInterval(0);
    std::unique_ptr<audio::AudioOutput> sound;
    if (options.speed == 1.0 && options.screenshot_file.empty() && !options.frame_times_from) {
        if (auto device = audio::OpenAlDevice::open_default(error)) {
            sound = audio::AudioOutput::create(std::move(device), content_dir, error);
            if (!sound) {
                std::cerr << "velmora: " << error << '\n';
                return 1;
            }
        }
    }
    AutopilotWindow shown(line, options, window, std::move(sound));
    try {
        // --controls desktop: the autopilot's keys and mouse go through the window's own input mapper.
        const app::autopilot::ControlsFactory controls =
            settings.controls == "desktop"
                ? desktop_controls(std::make_shared<SdlInputWindow>(window.sdl()), window.help())
                : app::autopilot::ControlsFactory{};
        std::function<int(Engine&)> after_story;
        if (options.hand_over) {
            after_story = [&](Engine& engine) {
                return hand_over(engine, window, *options.hand_over, 1.0 / settings.fps, shown.sound());
            };
        }
        const int code = app::autopilot::run_autoplay(
            settings, std::cout, std::cerr, [&](Engine& engine) { shown.after_frame(engine); }, controls,
            after_story);
        if (code == 0 && !options.screenshot_file.empty()) {
            std::cerr << "velmora: the story ended before " << options.shot_at.value_or(0.0)
                      << " s, so no picture was taken\n";
            return 1;
        }
        return code;
    } catch (const StopPlaying& stop) {
        std::cout.flush();
        return stop.exit_code;
    }
}

}  // namespace velmora::desktop
