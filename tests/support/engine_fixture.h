// A folder under the system's temp dir, removed with the fixture.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace velmora::testing {

// A folder under the system's temp dir, removed with the fixture.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The first component of kind T in the scene, on an active object or not: tests reach characters
// that wait hidden until their night needs them, which the scene's own lookups leave out.
template <class T>
T* component_anywhere(const Scene& scene) {
    for (auto* object : scene.objects()) {
        if (auto* found = object->get_component<T>())
            return found;
    }
    return nullptr;
}

// An engine with its own empty profile, a fixed seed and the trace recorded in memory.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(options()) { engine_.trace().record(true); }

    EngineOptions options() {
        EngineOptions result;
        result.profile_dir = profile_.path();
        result.seed = 1234;
        return result;
    }

    // A scene built in code; call start() once its objects are made.
    Scene& new_scene(const std::string& name = "fixture") {
        pending_ = std::make_unique<Scene>(engine_, name);
        return *pending_;
    }
    Scene& start() { return engine_.adopt_scene(std::move(pending_)); }

    void step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i)
            engine_.step(dt);
    }
    void run_seconds(double seconds, double dt = 1.0 / 60.0) { engine_.run_for(seconds, dt); }

    int count_events(const std::string& kind) const {
        int count = 0;
        for (const auto& event : engine_.trace().recorded())
            count += event.kind == kind ? 1 : 0;
        return count;
    }

    TempDir profile_;
    Engine engine_;
    std::unique_ptr<Scene> pending_;
};

}  // namespace velmora::testing
