// The program-wide part of the engine.

#include "engine/core/engine.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/printable.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/recording_platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_system.h"

namespace velmora {

// Owns what outlives a scene and drives the frames of the current one. A scene change during play
// only notes a name in load_scene(); step() performs it once the frame has run, while
// load_scene_now() does it at once. Both end in adopt_scene(), which replaces the old scene and
// restarts its clocks. A load that fails leaves the current scene in place. Content comes from the
// folder in the options or else from this function, which tries the environment variable, then the
// built-in folder if it exists, then "content".
std::filesystem::path default_content_dir() {
    if (const char* from_environment = std::getenv("VELMORA_CONTENT");
        from_environment && *from_environment) {
        return from_environment;
    }
#ifdef VELMORA_CONTENT_DIR
    if (std::filesystem::is_directory(VELMORA_CONTENT_DIR))
        return VELMORA_CONTENT_DIR;
#endif
    return "content";
}

Engine::Engine(EngineOptions options)
    : content_dir_(options.content_dir.empty() ? default_content_dir() : options.content_dir) {
    log_.set_echo(options.echo_log);
    const auto profile = options.profile_dir.empty() ? default_profile_dir() : options.profile_dir;
    prefs_ =
        std::make_unique<Prefs>(options.prefs_in_memory ? std::filesystem::path() : profile / kPrefsFileName,
                                [this](const std::string& line) { log_.write(line); });
    prefs_->set_write_observer([this](std::string_view key, const std::string& value) {
        if (trace_.enabled())
            trace_.emit("prefs", nullptr, {{"key", std::string(key)}, {"value", value}});
    });
    // The test is whether a seed was given, so a seed of 0 counts as one.
    random_ = std::make_unique<Random>(options.seed ? *options.seed : Random::time_seed());
    if (options.platform) {
        platform_ = options.platform;
    } else {
        owned_platform_ = std::make_unique<RecordingPlatform>(
            RecordingPlatformSettings{}, [this](const std::string& line) { log_.write(line); });
        platform_ = owned_platform_.get();
    }
}

Engine::~Engine() {
    // The scene goes first, while prefs, log and platform still exist, and whatever it traces on
    // its way out is included in the flush.
    scene_.reset();
    trace_.flush();
}

void Engine::set_time_scale(double scale) {
    // Zero is accepted and stops scaled time; negative, infinite and NaN scales leave the old one
    // in force.
    if (!std::isfinite(scale) || scale < 0) {
        log_.write("ignored an invalid time scale");
        return;
    }
    if (scale == time_.time_scale_)
        return;
    time_.time_scale_ = scale;
    if (trace_.enabled())
        trace_.emit("time_scale", nullptr, {{"scale", scale}});
}

std::filesystem::path Engine::scene_file(const std::string& name) const {
    return content_dir_ / "scenes" / (name + ".json");
}

bool Engine::scene_exists(const std::string& name) const {
    // Scene names are plain names: nothing that could reach outside the scene folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    std::error_code error;
    // With the error code a file system failure reads as "no such scene" and does not throw.
    return std::filesystem::is_regular_file(scene_file(name), error);
}

bool Engine::load_scene(const std::string& name) {
    if (!scene_exists(name)) {
        log_.write("no scene named '" + printable(name) + "'; staying in the current scene");
        return false;
    }
    // A second request in the same frame replaces the first.
    pending_scene_ = name;
    return true;
}

bool Engine::load_scene_now(const std::string& name, std::string* error) {
    std::string problem;
    if (!scene_exists(name)) {
        problem = "no scene named '" + printable(name) + "' in " + (content_dir_ / "scenes").string();
    } else {
        platform_->prepare_scene_content(name);
        // The new scene is built while the old one still stands, so a bad file costs nothing but
        // the message.
        auto loaded = load_scene_file(*this, scene_file(name), problem);
        if (loaded) {
            adopt_scene(std::move(loaded));
            return true;
        }
    }
    // A caller that asks for the reason says it; otherwise the log does (never both, or an echoed
    // log would say it twice).
    if (error) {
        *error = problem;
    } else {
        log_.write(problem);
    }
    return false;
}

Scene& Engine::adopt_scene(std::unique_ptr<Scene> scene) {
    // The old scene is destroyed before the clocks are reset and the new one takes its place. The
    // frame number runs on across scenes; only the two times return to 0.
    scene_.reset();
    time_.time_ = 0;
    time_.unscaled_time_ = 0;
    scene_ = std::move(scene);
    trace_.set_clock(time_.frame_, 0);
    if (trace_.enabled())
        trace_.emit("scene_loaded", nullptr, {{"scene", scene_->name()}});
    scene_->system<UiSystem>();
    // Comes last, so code run by it already finds the new scene through scene().
    scene_->finish_loading();
    return *scene_;
}

void Engine::switch_to_pending_scene() {
    if (!pending_scene_)
        return;
    const std::string name = *pending_scene_;
    // Cleared before loading, so a failed load is not tried again every frame and a request made
    // while the new scene finishes loading is kept for the next step.
    pending_scene_.reset();
    platform_->prepare_scene_content(name);
    std::string problem;
    auto loaded = load_scene_file(*this, scene_file(name), problem);
    if (!loaded) {
        log_.write("cannot load scene '" + printable(name) + "': " + problem);
        return;
    }
    adopt_scene(std::move(loaded));
}

void Engine::step(double dt) {
    if (!std::isfinite(dt) || dt < 0)
        dt = 0;
    ++time_.frame_;
    time_.unscaled_delta_ = dt;
    // With dt 0.02 and a scale of 0.5, scaled time moves by 0.01 and unscaled time by 0.02.
    time_.delta_ = dt * time_.time_scale_;
    time_.time_ += time_.delta_;
    time_.unscaled_time_ += dt;
    trace_.set_clock(time_.frame_, time_.time_);

    auto events = input_.begin_frame();
    platform_->poll();
    if (scene_) {
        auto& ui = scene_->system<UiSystem>();
        ui.route(events);
        ui.route_text(input_);
        ui.route_keys(input_);
        scene_->run_frame();
    }
    // Waits until run_frame() has returned, since switching destroys the scene whose code was
    // running.
    switch_to_pending_scene();
}

void Engine::run_for(double seconds, double dt) {
    // Written this way round so that NaN is turned away as well as zero and negative steps.
    if (!(dt > 0))
        return;
    // Rounds to whole frames: 0.1 seconds in steps of 0.03 is 3.33, so 3 frames run. Rounding also
    // keeps a quotient just under 60 from losing a frame.
    const auto frames = static_cast<long long>(std::llround(seconds / dt));
    for (long long i = 0; i < frames; ++i)
        step(dt);
}

}  // namespace velmora
