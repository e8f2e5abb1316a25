#pragma once

#include <ostream>
#include <string>

namespace velmora {
class Engine;
}

namespace velmora::app::autopilot {

// Watches what the player sees in the ward and writes the story's timeline: each task caption,
// each conversation (by who speaks first) and the ending caption, with the night's scene time.
class StoryTimeline {
public:
    StoryTimeline(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    // The ward has just opened on a night: its scene clock starts here.
    void begin_night(int night);
    // Looks at the screen after a frame.
    void observe();
    // The night's closing line, with the number stored for the next night.
    void end_night(int stored_number);

    double night_time() const;
    const std::string& last_task() const { return last_task_; }
    const std::string& ending() const { return ending_; }

private:
    void line(const std::string& what);
    std::string shown_text(const std::string& object) const;

    Engine& engine_;
    std::ostream& out_;
    int night_ = 0;
    double night_start_ = 0.0;
    std::string last_task_;
    std::string ending_;
    bool in_conversation_ = false;
};

}  // namespace velmora::app::autopilot
