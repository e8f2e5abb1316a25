// The impatient player between the route's steps.
#pragma once

#include <functional>
#include <random>
#include <string>

#include <glm/glm.hpp>

#include "app/autopilot/route.h"
#include "app/soak/figures.h"

namespace velmora {
class Engine;
class GameObject;
}  // namespace velmora

namespace velmora::app::soak {

// The impatient player between the route's steps: presses whatever on-screen button shows, opens
// and closes the pause panel, drags the look field, and the joystick for a while and back before
// the route walks on. It touches the game only through the screen, as the route does.
class Monkey {
public:
    // What the monkey borrows from its run: one frame of the game (false once the run has failed).
    struct Hands {
        std::function<bool()> frame;
    };
    enum class Outcome {
        carried_on,
        did_next_step,  // it pressed interact on the very thing the route's next step uses
        failed,         // with the reason in the error
    };
    enum class Leave { restart, back_to_menu };

    Monkey(Engine& engine, std::mt19937_64& random, Figures& figures, Hands hands)
        : engine_(engine), random_(random), figures_(figures), hands_(std::move(hands)) {}

    // A burst of one to four things before `next`, the route's next step (none after the last).
    Outcome interlude(const autopilot::RouteStep* next, std::string& error);
    // Opens the pause panel and leaves the night by its restart or back-to-menu button; the scene
    // load it asks for is the caller's to check.
    bool leave(Leave how, std::string& error);
    // Presses the end screen's lead-on button, or any button shown by name; false when it is not shown.
    bool press(const std::string& name);
    // Whether a finger on the named button's middle reaches it: shown, and no other part of the
    // screen over it (the red of a scare covers the on-screen controls while it lasts).
    bool within_reach(const std::string& name) const;

private:
    bool press_any(const autopilot::RouteStep* next, bool& did_next_step);
    bool pause_and_resume(std::string& error);
    bool drag_look();
    bool drag_stick(const autopilot::RouteStep* next);
    // Steers her straight back to `place` on the stick, for at most 3 s (the route's walk plans from
    // wherever she ends up).
    bool return_to(const glm::vec3& place);

    GameObject* shown(const std::string& name) const;
    bool tap(GameObject& object);
    bool frames(int count);
    int draw(int low, int high);  // [low, high]
    double draw(double low, double high);

    Engine& engine_;
    std::mt19937_64& random_;
    Figures& figures_;
    Hands hands_;
};

}  // namespace velmora::app::soak
