// How the autopilot works the game's controls, as a player of one kind would.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace velmora {
class GameObject;
}

namespace velmora::app::autopilot {

// How the autopilot works the game's controls, as a player of one kind would: the touch screen's
// (TouchControls, the default) or the desktop's keys and mouse, through the window's input mapper.
// The route driver decides what to do; the controls decide which fingers or keys do it. Every call
// is made between two frames and acts from the next one.
class RouteControls {
public:
    virtual ~RouteControls() = default;

    // Presses a button of the interface, shown and pressable: true once it is pressed, false to be
    // asked again next frame (the mouse is still held for looking, say).
    virtual bool press(GameObject& button) = 0;
    // Types into the text field that has the focus, then Enter.
    virtual void type(const std::string& text) = 0;
    // Erases the last character of the text field that has the focus (the keyboard's backspace).
    virtual void erase() = 0;
    // Walks towards a floor direction (world x and z, length up to 1: less is slower); zero stops.
    virtual void walk(glm::vec2 world_direction) = 0;
    // Turns the view by a look movement in screen pixels (x right, y up), as a finger's drag on the
    // look field would; `release_look` ends the turn.
    virtual void look(glm::vec2 drag) = 0;
    virtual void release_look() = 0;

    // How near a walk can bring her to a point, in metres: 0 for a stick that can push as gently as
    // it likes; keys walk at full speed, a frame at a time.
    virtual float walk_precision() const { return 0.0f; }

    // Around each frame of the game.
    virtual void before_frame() {}
    virtual void after_frame() {}
    // A new scene opened: nothing is held on the old one's controls any more.
    virtual void scene_opened() {}
    // Set when the controls could not do what they had to (a pause that did not hold): the run
    // stops with it.
    virtual std::string problem() const { return {}; }
};

}  // namespace velmora::app::autopilot
