// Watches what the player sees in the ward and writes the story's timeline.
#pragma once

#include <ostream>

#include <string>
#include <vector>
#include "app/autopilot/object_lookup.h"

namespace velmora {
class Engine;
}

namespace velmora::app::autopilot {

// Watches what the player sees in the ward and writes the story's timeline: each task caption, each
// conversation and telephone call (with who speaks in it) and the ending caption, at the night's
// scene time. Only the screen and the ward are read, so the same play gives the same lines.
class StoryTimeline {
public:
    StoryTimeline(Engine& engine, std::ostream& out) : engine_(engine), lookup_(engine), out_(out) {}

    // The ward has opened on a night.
    void begin_night(int night);
    // Looks at the screen after a frame.
    void observe();
    // A scene has opened: what was looked up in the last one is forgotten.
    void scene_opened() { lookup_.forget(); }
    // The night's closing line, with the number stored for the next night.
    void end_night(int stored_number);
    // A line between nights (the start menu), without a time.
    void between_nights(const std::string& what) { out_ << what << '\n'; }

    double night_time() const;
    int night() const { return night_; }
    bool in_night() const { return in_night_; }
    const std::string& last_task() const { return last_task_; }
    const std::string& ending() const { return ending_; }

private:
    void line(double at, const std::string& what);
    // A line seen while a conversation runs waits for the conversation's own line.
    void later(const std::string& what);
    void close_conversation();
    std::string shown_text(const std::string& object) const;
    bool shown(const std::string& object) const;

    Engine& engine_;
    mutable ObjectLookup lookup_;
    std::ostream& out_;
    int night_ = 0;
    bool in_night_ = false;
    std::string last_task_;
    std::string ending_;
    // The conversation on now.
    bool in_conversation_ = false;
    bool is_call_ = false;
    double conversation_start_ = 0.0;
    std::vector<std::string> speakers_;
    std::vector<std::pair<double, std::string>> held_;
};

}  // namespace velmora::app::autopilot
