#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {

class GameObject;

struct TraceEvent {
    std::string kind;
    std::int64_t frame = 0;
    double time = 0;
    std::string object;
    int id = 0;
    nlohmann::json detail;
};

// A structured stream of what a tester needs to follow a night to the frame. Off unless a file or a
// listener is attached; call sites test enabled() before building an event.
class Trace {
public:
    bool enabled() const { return enabled_; }
    bool open_file(const std::filesystem::path& file);
    void add_listener(std::function<void(const TraceEvent&)> listener);
    // Keeps every event in memory too (tests).
    void record(bool on);
    const std::vector<TraceEvent>& recorded() const { return recorded_; }
    void clear_recorded() { recorded_.clear(); }

    void set_clock(std::int64_t frame, double time) {
        frame_ = frame;
        time_ = time;
    }
    void emit(std::string_view kind, const GameObject* object,
              nlohmann::json detail = nlohmann::json::object());
    void flush();

private:
    void refresh_enabled() { enabled_ = file_ != nullptr || !listeners_.empty() || recording_; }

    bool enabled_ = false;
    bool recording_ = false;
    std::unique_ptr<std::ofstream> file_;
    std::vector<std::function<void(const TraceEvent&)>> listeners_;
    std::vector<TraceEvent> recorded_;
    std::int64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace velmora
