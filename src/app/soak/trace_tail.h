#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace velmora {
class Engine;
}

namespace velmora::app::soak {

// Listens to the engine's trace and keeps its last events as text, for the report of a run that
// went wrong; also counts scene loads, so a press that should load a scene can be checked.
class TraceTail {
public:
    TraceTail(Engine& engine, std::size_t keep);

    long long scene_loads() const { return scene_loads_; }
    const std::string& last_scene_loaded() const { return last_scene_; }
    // The kept events, oldest first, one a line.
    std::string text() const;

private:
    std::size_t keep_;
    std::deque<std::string> lines_;
    long long scene_loads_ = 0;
    std::string last_scene_;
    std::string last_key_;
    int repeats_ = 0;
};

}  // namespace velmora::app::soak
