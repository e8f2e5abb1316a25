// The autopilot on the desktop's controls (--controls desktop).
#pragma once

#include <deque>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/autopilot/autoplay.h"
#include "app/autopilot/look_sensitivity.h"
#include "app/autopilot/route_controls.h"
#include "app/desktop/help_overlay.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/input_window.h"

namespace velmora {
class Engine;
}

namespace velmora::desktop {

// The autopilot on the desktop's controls (--controls desktop): it sends SDL's own keyboard, mouse
// and window events into the input mapper a player's window uses, so the night is played through
// the same path a person's keys and mouse take. It walks by turning the view with the held mouse
// towards where it goes and holding W (tapping it for the slow last steps), looks with the mouse,
// interacts with E and the left click in turn, advances lines with Space and Enter, skips with Tab,
// and clicks the interface's other buttons (the menu, the endings' lead-on button) with the free
// mouse. Once a night, as the nurse first walks, it pauses with Esc, loses and regains the window's
// focus while paused and resumes with Esc, and checks that the night held and took the mouse back.
class DesktopRouteControls : public app::autopilot::RouteControls {
public:
    DesktopRouteControls(Engine& engine, app::autopilot::ObjectLookup& lookup, InputWindow& window,
                         HelpOverlay& help);

    bool press(GameObject& button) override;
    void type(const std::string& text) override;
    void erase() override;
    void walk(glm::vec2 world_direction) override;
    void look(glm::vec2 drag) override;
    void release_look() override {}
    void before_frame() override;
    void after_frame() override;
    void scene_opened() override;
    std::string problem() const override { return problem_; }
    // Half a frame's walk at the ward's walking speed: a step of W lands within it of the point.
    float walk_precision() const override;

    InputMapper& mapper() { return mapper_; }

private:
    // The pause on the way: each act after the frames it waits, then a check of what it did.
    struct Act {
        int wait_frames;
        std::function<void()> act;
    };
    void send(const SDL_Event& event);
    void key(SDL_Keycode code, SDL_Scancode scan, bool down);
    void tap_key(SDL_Keycode code, SDL_Scancode scan);
    void hold_w(bool down);
    void turn(float pixels_right, float pixels_up);
    // A left click at a point of the window (top left, y down).
    void click(glm::ivec2 at);
    glm::ivec2 window_point(const GameObject& object) const;
    void begin_pause_on_the_way();
    bool paused() const;

    Engine& engine_;
    app::autopilot::ObjectLookup& lookup_;
    app::autopilot::LookSensitivity sensitivity_;
    InputWindow& window_;
    InputMapper mapper_;
    std::deque<Act> acts_;
    bool paused_on_the_way_ = false;
    bool w_down_ = false;
    float step_share_ = 0.0f;
    glm::vec2 turn_left_over_{0.0f};
    int presses_ = 0;
    int frames_waiting_for_mouse_ = 0;
    std::string problem_;
};

// Makes the desktop's controls for the autopilot on `window` (one for the run, kept by the factory).
app::autopilot::ControlsFactory desktop_controls(std::shared_ptr<InputWindow> window, HelpOverlay& help);

}  // namespace velmora::desktop
