// Plays route steps as a player would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autopilot/look_sensitivity.h"
#include "app/autopilot/object_lookup.h"
#include "app/autopilot/route.h"
#include "app/autopilot/story_timeline.h"
#include "app/autopilot/touch_controls.h"

namespace velmora {
class Engine;
class GameObject;
}  // namespace velmora

namespace velmora::app::autopilot {

// Plays route steps as a player would: it only works the controls (the on-screen ones, or the
// desktop's keys and mouse) and types into fields, and only reads what is on screen, where things
// stand and the navigation mesh.
class RouteDriver {
public:
    RouteDriver(Engine& engine, StoryTimeline& timeline, double frame_time)
        : engine_(engine), lookup_(engine), timeline_(timeline), dt_(frame_time), touch_(engine, lookup_) {}

    // The controls it plays with instead of the touch screen's; they must outlive the driver's play.
    void set_controls(RouteControls* controls) { controls_ = controls ? controls : &touch_; }
    ObjectLookup& lookup() { return lookup_; }

    // Plays every step; on a step that cannot complete returns false with one line in `error`.
    bool play(const Route& route, std::string& error);

    // Whether conversations are hurried with the skip button.
    void set_skip(bool skip) { skip_ = skip; }

    // One frame of the game, with the timeline looking at its result.
    void frame();
    // Called after every frame (a window shows it).
    void set_frame_shown(std::function<void()> shown) { frame_shown_ = std::move(shown); }
    // How many scenes have opened since the driver began, and the scene time played in all of them.
    int scene_loads() const { return scene_loads_; }
    double scene_time() const { return scene_time_; }

    // Why the game could not save the progress it wrote, from the first frame it could not; empty
    // while every write reached the disk. A route stops there: the story it plays would not be kept.
    const std::string& save_failure() const { return save_failure_; }

    // Where the nurse stands, what the look ray sees, the prompt and the last task: for a message.
    std::string situation() const;
    // Whether the named object shows: on screen, or in the ward.
    bool shown(const std::string& name) const;

    // A night not at its ending after this much scene time is stuck.
    static constexpr double night_limit = 20.0 * 60.0;

private:
    std::function<void()> frame_shown_;
    // Each returns true once the step is done; called once a frame.
    bool tap_step(const RouteStep& step);
    bool type_step(const RouteStep& step);
    bool walk_step(const RouteStep& step);
    bool look_step(const RouteStep& step);
    bool interact_step(const RouteStep& step);
    bool talk_step(const RouteStep& step);
    bool wait_text_step(const RouteStep& step);

    GameObject* find(const std::string& name) const;
    std::string shown_text(const std::string& name) const;
    bool tap(const std::string& name);
    bool button_ready(const std::string& name) const;
    // Turns the view towards the point; true once the look ray hits `name`.
    bool turn_towards(const std::string& name);
    void let_go();
    // Where the look ray should meet `target`, seen from `eye`.
    glm::vec3 aim_point(const GameObject& target, const glm::vec3& eye) const;
    std::string seen_by_look_ray() const;
    bool look_ray_hits(const std::string& name) const;

    Engine& engine_;
    mutable ObjectLookup lookup_;
    LookSensitivity sensitivity_;
    StoryTimeline& timeline_;
    double dt_;
    bool skip_ = false;
    int scene_loads_ = 0;
    std::string save_failure_;
    double scene_time_ = 0.0;
    double step_started_ = 0.0;
    // Per step state.
    std::vector<glm::vec3> path_;
    std::size_t corner_ = 0;
    glm::vec3 last_progress_place_{0.0f};
    double last_progress_time_ = 0.0;
    bool typed_ = false;
    double quiet_since_ = -1.0;
    // Since when the look ray has been on the target.
    double hit_since_ = -1.0;
    // The look step has begun to turn; the talk step has seen the dialogue box open; the walk has seen
    // its `until_hidden` object.
    bool looking_ = false;
    bool talk_opened_ = false;
    bool until_seen_ = false;
    bool walk_pushed_ = false;  // the walk has pushed the stick
    TouchControls touch_;
    RouteControls* controls_ = &touch_;
};

}  // namespace velmora::app::autopilot
