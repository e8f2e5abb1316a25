#pragma once

// The story's timeline of play that no route drives: a person's, or a recording's replay.

#include <ostream>

#include "app/autopilot/object_lookup.h"
#include "app/autopilot/story_timeline.h"

namespace velmora {
class Engine;
class Scene;
}  // namespace velmora

namespace velmora::app::autopilot {

// Writes the timeline the autopilot writes, seeing for itself what the autopilot knows from its
// route: a night begins when the ward opens (on the night stored), and ends when its ending screen
// shows the lead-on button, or with "(no ending)" when the player leaves it first (the pause panel's
// menu or restart). Back at the start menu after the eighth or the last night, the bonus texts are
// noted once they show.
class StoryWatcher {
public:
    // Play starts in the scene the engine has open now.
    StoryWatcher(Engine& engine, std::ostream& out);

    // After every frame.
    void after_frame();

private:
    bool shown(const char* name);
    int stored_night() const;

    Engine& engine_;
    StoryTimeline timeline_;
    ObjectLookup lookup_;
    const Scene* scene_ = nullptr;
    double time_ = 0.0;
    int last_night_ended_ = -1;
    bool bonus_noted_ = false;
};

}  // namespace velmora::app::autopilot
