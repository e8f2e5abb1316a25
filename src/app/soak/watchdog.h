// Watches the ward for a soft-lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {
class Engine;
}

namespace velmora::app::soak {

class TraceTail;

// Watches the ward for a soft-lock: the nurse held still (movement locked, or her controls gone)
// with nothing on screen that would ever free her: no conversation that goes on (a next or skip
// button, or a line still typing), no pause panel, no end screen,
// no caption or date card, for longer than any of the game's own scripted holds lasts; or the
// game's time frozen with no pause panel on screen to resume it.
class Watchdog {
public:
    // The longest hold of the story with nothing on screen is the bathroom ending's 24 s.
    static constexpr double limit_seconds = 45.0;
    // Frames of frozen game time with no pause panel (scaled time does not move then).
    static constexpr int frozen_frame_limit = 120;

    Watchdog(Engine& engine, const TraceTail& tail) : engine_(engine), tail_(tail) {}

    // Looks at the frame just run; once she has been held too long, returns the report.
    std::optional<std::string> observe();
    // Whether she is held right now with nothing pending that would free her (a stuck moment).
    bool held_with_nothing_pending() const;
    std::string report(const std::string& what) const;

private:
    bool in_ward() const;
    bool shown(const char* name) const;

    Engine& engine_;
    const TraceTail& tail_;
    long long scene_loads_ = -1;
    double held_since_ = -1.0;
    int frozen_frames_ = 0;
    std::int64_t last_frame_ = -2;
};

}  // namespace velmora::app::soak
