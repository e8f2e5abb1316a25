/*
 * Translates SDL events and held controls into the game's own input. handle takes one event at a
 * time: keys, text, mouse and touches go to the engine's input queue, while shortcuts and gamepad
 * buttons click the scene's buttons by name. before_frame reads what is held down, the walking
 * keys and the sticks, and passes it to the joystick and the look field. Whether the mouse is
 * captured decides its path: captured, its motion turns the view directly; free, it acts as a
 * pointer.
 */
#include "app/desktop/input_mapper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/player/FixedTouchField.h"
#include "game/player/sc_JoyStick.h"

namespace velmora::desktop {
namespace {

using game::FixedTouchField;
using game::sc_JoyStick;

// Fingers take their ids from next_finger_id_, which has to stay clear of this one, or a touch and
// the mouse would be the same pointer.
constexpr int mouse_pointer = 0;
constexpr float stick_dead_zone = 0.2f;
// Pixels of look movement per second at a fully tilted right stick.
constexpr float stick_look_speed = 900.0f;

// A key missing here never reaches the engine's queue, though on_key can still act on its key
// code.
std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_TAB:
            return Key::tab;
        case SDLK_BACKSPACE:
            return Key::backspace;
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_e:
            return Key::e;
        case SDLK_w:
            return Key::w;
        case SDLK_a:
            return Key::a;
        case SDLK_s:
            return Key::s;
        case SDLK_d:
            return Key::d;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_F1:
            return Key::f1;
        case SDLK_F11:
            return Key::f11;
        default:
            return std::nullopt;
    }
}

// The raw axis runs from -32768 to 32767, so the lowest value comes out just under -1 and needs
// the clamp. A reading of 6000 is about 0.18 and counts as rest; 8000 is about 0.24 and passes
// unchanged.
float stick_axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    return std::fabs(value) < stick_dead_zone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

InputMapper::~InputMapper() {
    if (pad_)
        SDL_GameControllerClose(pad_);
}

// Window coordinates (top left, y down, points) to the engine's screen pixels (bottom left, y up).
glm::vec2 InputMapper::to_screen(int x, int y) const {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // On a high-density display the two sizes differ: with a 1280x720 window and a 2560x1440
    // drawable, the point (100, 50) becomes (200, 1340).
    const float sx = static_cast<float>(pw) / static_cast<float>(std::max(w, 1));
    const float sy = static_cast<float>(ph) / static_cast<float>(std::max(h, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
}

// Touch coordinates are fractions of the window.
glm::vec2 InputMapper::to_screen(float x, float y) const {
    int pw = 1, ph = 1;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // In a 1280x720 drawable the touch (0.25, 0.25) becomes (320, 540).
    return {x * static_cast<float>(pw), (1.0f - y) * static_cast<float>(ph)};
}

// Clicks a scene button as if it had been pressed on screen. A button that is absent, inactive or
// not interactable is left alone and gives false, so the game's own interface decides when a
// shortcut works.
bool InputMapper::press_button(const char* name) {
    Scene* scene = engine_->scene();
    GameObject* object = scene ? scene->find(name) : nullptr;
    Button* button = object ? object->get_component<Button>() : nullptr;
    if (!button || !button->is_active_and_enabled() || !button->interactable())
        return false;
    button->click();
    return true;
}

// Esc and the gamepad's Start: the pause button during a night, its resume button on the pause panel.
void InputMapper::toggle_pause() {
    // Resume is tried first and ends the call, so one press cannot resume and pause again. Pausing
    // frees the mouse so that it can reach the panel.
    if (press_button("Button_lanjut"))
        return;
    if (press_button("Button_pause"))
        release_mouse();
}

void InputMapper::capture_mouse() {
    // SDL returns 0 on success; where relative mode is not supported the flag stays false and the
    // mouse goes on as a pointer.
    captured_ = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
}

void InputMapper::release_mouse() {
    if (captured_)
        SDL_SetRelativeMouseMode(SDL_FALSE);
    captured_ = false;
}

void InputMapper::on_key(const SDL_KeyboardEvent& key) {
    const auto mapped = key_of(key.keysym.sym);
    // The queue gets presses, repeats and releases alike; the shortcuts below act once per press.
    if (mapped)
        engine_->input().queue_key(*mapped, key.state == SDL_PRESSED);
    if (key.state != SDL_PRESSED || key.repeat)
        return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Returning here keeps Alt+Enter from also clicking the dialogue button, though the Enter
    // itself has already been queued.
    if (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN)) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    switch (key.keysym.sym) {
        case SDLK_F1:
            help_->toggle();
            break;
        case SDLK_e:
            press_button("Button_interak");
            break;
        // The telephone reads Space itself while a call is on; the dialogue box's button does the rest.
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            press_button("Button_next_dialog");
            break;
        case SDLK_TAB:
            press_button("Button_skip_dialog");
            break;
        case SDLK_ESCAPE:
            // toggle_pause frees the mouse only when it clicks the pause button, so it is freed
            // here for the times when there is nothing to pause.
            if (captured_)
                release_mouse();
            toggle_pause();
            break;
        default:
            break;
    }
}

// False means the window was asked to close; any other event gives true, handled or not.
bool InputMapper::handle(const SDL_Event& event) {
    Input& input = engine_->input();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            on_key(event.key);
            break;
        case SDL_TEXTINPUT:
            input.queue_text(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                captured_)
                break;
            const glm::vec2 at = to_screen(event.button.x, event.button.y);
            Scene* scene = engine_->scene();
            auto* look = scene ? scene->find_component<FixedTouchField>() : nullptr;
            GameObject* hit = scene ? scene->system<UiSystem>().hit_test(at) : nullptr;
            // The click captures the mouse only when the look field itself is what it hit, so a
            // button lying over the field still gets its click. The capturing click is not queued,
            // and mouse_down_ stays false so that its release is not queued either.
            if (look && look->is_active_and_enabled() && hit == &look->game_object()) {
                capture_mouse();
                break;
            }
            mouse_down_ = true;
            input.queue_pointer({PointerPhase::down, mouse_pointer, at});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            if (captured_) {
                Scene* scene = engine_->scene();
                // SDL counts y downwards and the look field upwards, hence the minus.
                if (auto* look = scene ? scene->find_component<FixedTouchField>() : nullptr)
                    look->add_look_delta(
                        {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
            } else if (mouse_down_) {
                input.queue_pointer(
                    {PointerPhase::move, mouse_pointer, to_screen(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only when its press was, so the engine does not see an up
            // without a down.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouse_down_)
                break;
            mouse_down_ = false;
            input.queue_pointer({PointerPhase::up, mouse_pointer, to_screen(event.button.x, event.button.y)});
            break;
        case SDL_FINGERDOWN: {
            // Each touch gets a fresh id, even if SDL uses a finger id again, so it is not
            // mistaken for an earlier touch.
            const int id = next_finger_id_++;
            fingers_[event.tfinger.fingerId] = id;
            input.queue_pointer({PointerPhase::down, id, to_screen(event.tfinger.x, event.tfinger.y)});
            break;
        }
        case SDL_FINGERMOTION:
            if (auto found = fingers_.find(event.tfinger.fingerId); found != fingers_.end())
                input.queue_pointer(
                    {PointerPhase::move, found->second, to_screen(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERUP:
            if (auto found = fingers_.find(event.tfinger.fingerId); found != fingers_.end()) {
                input.queue_pointer(
                    {PointerPhase::up, found->second, to_screen(event.tfinger.x, event.tfinger.y)});
                // Once erased, further motion under this finger id is ignored until it touches
                // again.
                fingers_.erase(found);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // One gamepad is used at a time. In this event `which` is a device index; in the
            // removal event below it is an instance id, which is why that case compares it with
            // the open joystick's.
            if (!pad_)
                pad_ = SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && SDL_GameControllerGetJoystick(pad_) &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == event.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    press_button("Button_interak");
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    press_button("Button_next_dialog");
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    toggle_pause();
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            // A player who looks away from the window finds the night paused when coming back.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The pause button is pressed directly because toggle_pause would resume a night
                // that is already paused.
                release_mouse();
                press_button("Button_pause");
            }
            break;
        default:
            break;
    }
    return true;
}

void InputMapper::before_frame() {
    Scene* scene = engine_->scene();
    if (!scene)
        return;
    int pw = 1, ph = 1;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // Set again for each frame, so resizing the window or going full screen is followed at once.
    engine_->input().set_screen_size({static_cast<float>(pw), static_cast<float>(ph)});

    // Scancodes name places on the keyboard, so walking keeps the same four keys on any layout,
    // unlike the shortcuts, which go by the letter. Opposite keys held together cancel out.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    glm::vec2 direction(0.0f);
    direction.x += (keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) ? 1.0f : 0.0f;
    direction.x -= (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT]) ? 1.0f : 0.0f;
    direction.y += (keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) ? 1.0f : 0.0f;
    direction.y -= (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]) ? 1.0f : 0.0f;
    glm::vec2 look(0.0f);
    if (pad_) {
        direction.x += stick_axis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
        // A stick pushed forward reads negative in SDL, so it is subtracted to count as up.
        direction.y -= stick_axis(pad_, SDL_CONTROLLER_AXIS_LEFTY);
        // Scaling by the frame's time keeps the turning speed the same at any frame rate: full
        // tilt over 1/60 s gives 15 pixels.
        const float dt = static_cast<float>(engine_->time().unscaled_delta());
        look = glm::vec2(stick_axis(pad_, SDL_CONTROLLER_AXIS_RIGHTX),
                         -stick_axis(pad_, SDL_CONTROLLER_AXIS_RIGHTY)) *
               stick_look_speed * dt;
    }
    // A key and the stick together could reach 2. The clamp works on each axis alone, so a full
    // diagonal stays (1, 1).
    direction = glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f));
    // A zero direction is passed on too, which is what stops the walk when the keys are let go.
    if (auto* stick = scene->find_component<sc_JoyStick>(); stick && stick->is_active_and_enabled())
        stick->set_keyboard_direction(direction);
    if (look != glm::vec2(0.0f)) {
        if (auto* field = scene->find_component<FixedTouchField>(); field && field->is_active_and_enabled())
            field->add_look_delta(look);
    }
}

}  // namespace velmora::desktop
