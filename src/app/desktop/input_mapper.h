// Turns SDL's events into the engine's input, and nothing else.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/desktop/help_overlay.h"
#include "app/desktop/input_window.h"
#include "engine/core/input.h"

namespace velmora {
class Engine;
}

namespace velmora::desktop {

// Turns SDL's events into the engine's input, and nothing else: the game's input bridge reads it.
// Touches and a free mouse's clicks become pointer events, as on a phone; keys, the held mouse's
// motion and its left button, and the gamepad become key, look and move input. During a night the
// mouse is held for looking; a panel with buttons up (the pause panel, an ending's lead-on button,
// the menu) lets it go, and it is held again when the panel goes. Esc lets go of it too.
// F1 (help), F3 (diagnostics), F11 (full screen) and F12 (a picture of the window) are the front
// end's own keys.
class InputMapper {
public:
    InputMapper(Engine& engine, InputWindow& window, HelpOverlay& help);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // Returns false when the event asks the program to end.
    bool handle(const SDL_Event& event);
    // Once a frame before the engine steps: the screen's size, the held keys' and sticks' direction
    // and the right stick's look.
    void before_frame();
    // Once a frame after the engine has stepped: holds or lets go of the mouse as the frame asks.
    void after_frame();

    bool mouse_held() const { return held_; }
    void release_mouse();
    // F12 asked for the picture of the frame to be kept; asking clears it.
    bool take_picture_request() { return std::exchange(picture_requested_, false); }

private:
    glm::vec2 to_screen(int x, int y) const;
    glm::vec2 to_screen(float x, float y) const;
    // The one place a look movement is made, from a held mouse's travel or a stick's tilt: pixels
    // right and up, as a finger's drag on the look field.
    glm::vec2 look_movement(glm::vec2 right_and_down) const;
    void on_key(const SDL_KeyboardEvent& key);
    void on_mouse_button(const SDL_MouseButtonEvent& button);
    void on_pad_button(const SDL_ControllerButtonEvent& button);
    void on_window(const SDL_WindowEvent& window);
    // Whether a click at this point of the window (in screen pixels) would land on the game's view
    // rather than on a button.
    bool on_the_view(glm::vec2 at) const;
    void hold_mouse();
    glm::vec2 held_direction() const;

    Engine* engine_;
    InputWindow* window_;
    HelpOverlay* help_;
    bool focused_ = true;
    bool held_ = false;
    // Esc let go of the mouse; it stays free until a click on the view or a panel comes and goes.
    bool let_go_by_player_ = false;
    bool mouse_down_ = false;
    bool picture_requested_ = false;
    glm::vec2 mouse_at_{0.0f};
    // Keys held down, by where they are on the keyboard, with the key each one was given as.
    std::map<SDL_Scancode, std::optional<Key>> keys_held_;
    std::map<SDL_FingerID, int> fingers_;
    int next_finger_id_ = 1;
    SDL_GameController* pad_ = nullptr;
    std::map<int, float> pad_axes_;  // by SDL_GameControllerAxis, -1..1
    std::optional<glm::vec2> direction_sent_;
};

}  // namespace velmora::desktop
