// One thing the player does.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora::app::autopilot {

// One thing the player does. A route file lists them in order; each reads as a line of a walkthrough.
struct RouteStep {
    enum class Kind {
        tap,         // tap a button on screen (`target`)
        type,        // tap a text field (`target`), type `text` and press Enter
        walk,        // walk along the navigation mesh to `point`, or up to `near` metres of object `target`
        look,        // turn until the look ray hits `target`
        interact,    // look at `target` and press the interact button once the prompt names
                     // `label` (the target's own name unless given)
        talk,        // wait for the dialogue box, press next-line while "Space >>" shows, until it closes
        wait_text,   // wait until the text object `target` shows `text` (a part of it)
        wait_shown,  // wait until the object `target` shows on screen or in the ward
        wait,        // wait `seconds` of scene time
    };
    Kind kind = Kind::wait;
    std::string target;
    std::string label;
    std::string text;
    std::optional<glm::vec2> point;  // x, z on the floor
    float near = 0.4f;
    // A walk also ends once this object shows (`until_shown`: a conversation a walk-in place starts),
    // once, having been there, it is gone (`until_hidden`), or once she is held where she stands and
    // the stick no longer moves her (`until_stopped`).
    std::string until_shown;
    std::string until_hidden;
    bool until_stopped = false;
    // A tap on something that may not be there (a pop-up): skipped when it does not show.
    bool optional = false;
    double seconds = 0.0;
    double timeout = 60.0;  // scene seconds before the step counts as stuck
    std::string note;       // the walkthrough's words for the step

    std::string describe() const;
};

struct Route {
    int night = 0;
    std::string title;
    std::vector<RouteStep> steps;
};

// Reads content/routes/night_N.json; nullopt with one clear line in `error` on a problem.
std::optional<Route> load_route(const std::filesystem::path& file, std::string& error);

}  // namespace velmora::app::autopilot
