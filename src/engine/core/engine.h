// The program-wide part of the engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/parsed_files.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

namespace velmora {

class Scene;
class Prefs;
class Random;
class PlatformServices;

struct EngineOptions {
    std::filesystem::path content_dir;     // empty: the game's content folder
    std::filesystem::path profile_dir;     // empty: the platform's per-user data folder
    bool prefs_in_memory = false;          // no prefs file at all (the content check, a throwaway profile)
    std::optional<std::uint64_t> seed;     // empty: seeded from the clock
    PlatformServices* platform = nullptr;  // empty: a recording, headless platform owned by the engine
    bool echo_log = false;
};

// The program-wide part of the engine: what survives scene loads (prefs, random, time scale, log,
// trace, platform) and the frame loop that runs the current scene.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Prefs& prefs() { return *prefs_; }
    Random& random() { return *random_; }
    Log& log() { return log_; }
    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    const Log& log() const { return log_; }
    Input& input() { return input_; }
    PlatformServices& platform() { return *platform_; }
    const Time& time() const { return time_; }
    const std::filesystem::path& content_dir() const { return content_dir_; }
    ParsedFiles& parsed_files() { return parsed_files_; }

    void set_time_scale(double scale);
    double time_scale() const { return time_.time_scale_; }

    // Loads a scene by name at the end of the current frame. An unknown name is refused with a log line
    // and the current scene goes on.
    bool load_scene(const std::string& name);
    // Loads at once (start of the program, tests). Returns false and sets error on a bad file.
    bool load_scene_now(const std::string& name, std::string* error = nullptr);
    // Takes a scene built in code (test fixtures) and finishes loading it.
    Scene& adopt_scene(std::unique_ptr<Scene> scene);
    Scene* scene() const { return scene_.get(); }
    std::optional<std::string> pending_scene() const { return pending_scene_; }
    bool scene_exists(const std::string& name) const;

    // One frame of `dt` seconds of real time.
    void step(double dt);
    // Steps whole frames of `dt` until `seconds` of real time have passed.
    void run_for(double seconds, double dt = 1.0 / 60.0);

private:
    std::filesystem::path scene_file(const std::string& name) const;
    void switch_to_pending_scene();

    std::filesystem::path content_dir_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<PlatformServices> owned_platform_;
    PlatformServices* platform_ = nullptr;
    Log log_;
    Trace trace_;
    Input input_;
    Time time_;
    ParsedFiles parsed_files_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pending_scene_;
};

std::filesystem::path default_content_dir();

}  // namespace velmora
