#include "app/desktop/desktop_app.h"

#include <chrono>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "app/audio/audio_output.h"
#include "app/desktop/audio_output.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/gl.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/ui_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/recording_platform.h"

namespace velmora::app {
// The headless runner's platform: the game's advert settings, adverts closed at once, links and
// quit recorded for the loop to act on.
std::unique_ptr<RecordingPlatform> headless_platform(const CommandLine& line);
}  // namespace velmora::app

namespace velmora::desktop {
namespace {

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

struct ContextDeleter {
    void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};

}  // namespace

DesktopStart run_desktop(const app::CommandLine& line, const DesktopOptions& options, int& exit_code) {
    const auto started = std::chrono::steady_clock::now();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::cerr << "velmora: no display (" << SDL_GetError() << "), running headless\n";
        SDL_Quit();
        return DesktopStart::no_display;
    }
    SdlSession session;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!window) {
        std::cerr << "velmora: cannot open a window (" << SDL_GetError() << "), running headless\n";
        return DesktopStart::no_display;
    }
    std::unique_ptr<void, ContextDeleter> context(SDL_GL_CreateContext(window.get()));
    if (!context) {
        std::cerr << "velmora: no OpenGL 3.3 core context (" << SDL_GetError() << ")\n";
        exit_code = 1;
        return DesktopStart::ran;
    }
    const bool taking_screenshot = !options.screenshot_file.empty();
    // A screenshot or a measuring run steps at a fixed rate as fast as it can, so the same frame shows
    // the same moment of the story; play waits for the display.
    const bool fixed_steps = taking_screenshot || options.frame_times_from.has_value();
    SDL_GL_SetSwapInterval(fixed_steps ? 0 : 1);

    auto platform = app::headless_platform(line);
    EngineOptions engine_options;
    engine_options.content_dir = line.content_dir;
    engine_options.profile_dir = line.profile_dir;
    engine_options.seed = line.seed;
    engine_options.echo_log = true;
    engine_options.platform = platform.get();
    Engine engine(engine_options);
    if (!line.trace_file.empty() && !engine.trace().open_file(line.trace_file)) {
        std::cerr << "cannot write the trace file " << line.trace_file << '\n';
        exit_code = 2;
        return DesktopStart::ran;
    }

    std::string error;
    SceneRenderer world;
    UiRenderer ui;
    if (!world.init(error) || !ui.init(engine.content_dir(), error)) {
        std::cerr << "velmora: " << error << '\n';
        exit_code = 1;
        return DesktopStart::ran;
    }
    const std::string scene_name = line.scene.empty() ? "splash" : line.scene;
    if (!engine.load_scene_now(scene_name, &error)) {
        std::cerr << error << '\n';
        exit_code = 1;
        return DesktopStart::ran;
    }

    InputMapper input(engine, window.get());
    SDL_StartTextInput();
    // Sound: every clip is made now, so a clip that cannot be made stops the game here. Without a
    // sound device the game runs silent.
    std::unique_ptr<audio::AudioOutput> audio;
    if (auto device = audio::OpenAlDevice::open_default(error)) {
        audio = audio::AudioOutput::create(std::move(device), engine.content_dir(), error);
        if (!audio) {
            std::cerr << "velmora: " << error << '\n';
            exit_code = 1;
            return DesktopStart::ran;
        }
    } else {
        std::cerr << "velmora: " << error << ", playing without sound\n";
    }
    const double fixed_dt = 1.0 / line.fps;
    // --frames / --seconds end a windowed run too, as they do a headless one.
    const std::optional<double> run_seconds =
        line.frames ? std::optional<double>(static_cast<double>(*line.frames) * fixed_dt) : line.seconds;
    double program_time = 0.0;
    bool first_frame = true;
    auto last = std::chrono::steady_clock::now();
    FrameTimes frame_times;
    exit_code = 0;
    for (bool running = true; running;) {
        const auto frame_start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!input.handle(event))
                running = false;
        }
        if (!running || platform->quit_requested())
            break;
        input.before_frame();

        const auto now = std::chrono::steady_clock::now();
        double dt = fixed_steps ? fixed_dt : std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a dragged window, a breakpoint) is one slow frame, not a jump in the story.
        dt = std::clamp(dt, 1e-4, 0.1);
        engine.step(dt);
        program_time += dt;
        if (audio && engine.scene())
            audio->update(*engine.scene(), dt);

        glm::ivec2 drawable;
        SDL_GL_GetDrawableSize(window.get(), &drawable.x, &drawable.y);
        if (const Scene* scene = engine.scene()) {
            // Behind a full-screen card (the date, a black screen) the world is not drawn at all.
            if (ui.hides_world(*scene, drawable))
                world.clear(drawable);
            else
                world.draw(*scene, drawable);
            ui.draw(*scene, drawable);
        }
        if (first_frame) {
            first_frame = false;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            engine.log().write("first frame drawn " + std::to_string(static_cast<int>(ms)) +
                               " ms after start");
        }
        if (taking_screenshot && program_time + 1e-9 >= options.shot_at.value_or(0.0)) {
            if (!write_screenshot(options.screenshot_file, drawable, error)) {
                std::cerr << "velmora: " << error << '\n';
                exit_code = 1;
            }
            running = false;
        }
        SDL_GL_SwapWindow(window.get());
        if (options.frame_times_from && program_time + 1e-9 >= *options.frame_times_from)
            frame_times.add(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start)
                    .count());
        if (run_seconds && program_time + 1e-9 >= *run_seconds)
            running = false;
    }
    if (options.frame_times_from)
        std::cout << frame_times.summary() << std::endl;
    input.release_mouse();
    SDL_StopTextInput();
    engine.trace().flush();
    return DesktopStart::ran;
}

}  // namespace velmora::desktop
