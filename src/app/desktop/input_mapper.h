#pragma once

#include <map>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/desktop/help_overlay.h"

namespace velmora {
class Engine;
class Scene;
}  // namespace velmora

namespace velmora::desktop {

// Turns SDL's events into the game's own controls. Touches and mouse clicks become pointer events,
// as on a phone; with the mouse captured (a click in the look area, Esc lets go) its motion feeds
// the look field. Keys and the gamepad feed the joystick direction and press the on-screen buttons.
class InputMapper {
public:
    InputMapper(Engine& engine, SDL_Window* window, HelpOverlay& help)
        : engine_(&engine), window_(window), help_(&help) {}
    ~InputMapper();
    // Returns false when the event asks the program to end.
    bool handle(const SDL_Event& event);
    // Once a frame before the engine steps: the held direction keys and sticks.
    void before_frame();
    bool mouse_captured() const { return captured_; }
    void release_mouse();

private:
    glm::vec2 to_screen(int x, int y) const;
    glm::vec2 to_screen(float x, float y) const;
    void on_key(const SDL_KeyboardEvent& key);
    bool press_button(const char* name);
    void toggle_pause();
    void capture_mouse();

    Engine* engine_;
    SDL_Window* window_;
    HelpOverlay* help_;
    bool captured_ = false;
    bool mouse_down_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int next_finger_id_ = 1;
    SDL_GameController* pad_ = nullptr;
};

}  // namespace velmora::desktop
