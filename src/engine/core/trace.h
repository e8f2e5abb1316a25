// A structured stream of what a tester needs to follow a night to the frame.
#pragma once

#include <cstdint>
#include <filesystem>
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
    Trace() = default;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    bool enabled() const { return enabled_; }
    // Writes every event to `file` as a JSON line; false (with file_error() saying why) when it
    // cannot be created.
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
    // Writes out what is buffered; false when a line has not reached the file (a full disk), with
    // file_error() saying why. The lines after a failed write are dropped.
    bool flush();
    const std::string& file_error() const { return file_error_; }

private:
    void refresh_enabled() { enabled_ = file_ >= 0 || !listeners_.empty() || recording_; }
    void write_out();

    bool enabled_ = false;
    bool recording_ = false;
    int file_ = -1;
    std::filesystem::path file_name_;
    std::string unwritten_;
    std::string file_error_;
    std::vector<std::function<void(const TraceEvent&)>> listeners_;
    std::vector<TraceEvent> recorded_;
    std::int64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace velmora
