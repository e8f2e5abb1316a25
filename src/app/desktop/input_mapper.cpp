// Turns SDL's events into the engine's input, and nothing else.

#include "app/desktop/input_mapper.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/shown_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/diagnostics_setting.h"

namespace velmora::desktop {
namespace {

// Takes SDL events one at a time through handle and queues them on the engine's Input as keys,
// text, pointers, look and movement. What arrives only as changes, such as held keys and stick
// tilts, is remembered and turned into movement by before_frame. The left mouse button and mouse
// motion have two meanings, set by held_: a key and looking around while the window holds the
// mouse, a pointer otherwise. Clicks, Esc, loss of focus and after_frame all change that hold, and
// let_go_by_player_ keeps after_frame from undoing the player's Esc.
constexpr int mouse_pointer = 0;
constexpr float stick_dead_zone = 0.2f;
// Pixels of look movement per second at a fully tilted right stick.
constexpr float stick_look_speed = 900.0f;

// Goes by the character the layout gives the key, not by its place. Keys without a counterpart
// give nothing and are not queued; F12 is one, which on_key handles by itself.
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
        case SDLK_F3:
            return Key::f3;
        case SDLK_F11:
            return Key::f11;
        default:
            return std::nullopt;
    }
}

std::optional<Key> pad_key_of(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::pad_a;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::pad_b;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::pad_start;
        default:
            return std::nullopt;
    }
}

// The rest of the range is not rescaled: 0.19 gives 0, while 0.2 gives 0.2. The clamp also catches
// SDL's lowest axis value, -32768 / 32767, which lies just below -1.
float dead_zoned(float value) {
    return std::fabs(value) < stick_dead_zone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

bool is_real_mouse(Uint32 which) {
    return which != SDL_TOUCH_MOUSEID;
}

}  // namespace

InputMapper::InputMapper(Engine& engine, InputWindow& window, HelpOverlay& help)
    : engine_(&engine), window_(&window), help_(&help) {
    if (!touch_screen_device)
        engine_->input().set_device(InputDevice::keyboard_mouse);
}

// SDL must still be running here when a pad is open.
InputMapper::~InputMapper() {
    if (pad_)
        SDL_GameControllerClose(pad_);
}

// Window coordinates (top left, y down, points) to the engine's screen pixels (bottom left, y up).
glm::vec2 InputMapper::to_screen(int x, int y) const {
    // On a high-density display points and pixels differ: with a window of 800 x 600 points and
    // 1600 x 1200 pixels, a click at (100, 50) becomes (200, 1100). The lower bound of 1 avoids
    // dividing by zero for a window without size.
    const glm::vec2 points = glm::max(glm::vec2(window_->size()), glm::vec2(1.0f));
    const glm::vec2 pixels = glm::vec2(window_->drawable());
    const glm::vec2 scale = pixels / points;
    return {static_cast<float>(x) * scale.x, pixels.y - static_cast<float>(y) * scale.y};
}

// Touch coordinates are fractions of the window.
glm::vec2 InputMapper::to_screen(float x, float y) const {
    const glm::vec2 pixels = glm::vec2(window_->drawable());
    return {x * pixels.x, (1.0f - y) * pixels.y};
}

// Only y changes sign, as SDL counts down as positive: a mouse moved 5 down gives -5.
glm::vec2 InputMapper::look_movement(glm::vec2 right_and_down) const {
    return {right_and_down.x, -right_and_down.y};
}

// Climbs from the object hit through its parents, so a label inside a button counts as the button.
// A disabled button does not stop the click from reaching the view, and without a scene there is
// no view.
bool InputMapper::on_the_view(glm::vec2 at) const {
    Scene* scene = engine_->scene();
    if (!scene)
        return false;
    for (GameObject* hit = scene->system<UiSystem>().hit_test(at); hit; hit = hit->parent()) {
        if (const auto* button = hit->get_component<Button>(); button && button->is_active_and_enabled())
            return false;
    }
    return true;
}

void InputMapper::hold_mouse() {
    // Keeps the window's answer: if the hold is refused, held_ stays false and after_frame asks
    // again while the mouse is still wanted.
    held_ = window_->hold_mouse(true);
}

void InputMapper::release_mouse() {
    if (held_)
        window_->hold_mouse(false);
    held_ = false;
}

void InputMapper::on_key(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const auto mapped = key_of(key.keysym.sym);
    if (down) {
        // Filed by physical key, with an empty entry for keys that have no mapping. held_direction
        // looks only at the place, so the key where W sits on a US keyboard walks forward under
        // any layout.
        keys_held_[key.keysym.scancode] = mapped;
    } else {
        keys_held_.erase(key.keysym.scancode);
    }
    if (mapped)
        engine_->input().queue_key(*mapped, down);
    // Repeats have already been queued above, but must not reach the switches below, or holding F1
    // would make the help flicker.
    if (!down || key.repeat)
        return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN)) {
        window_->toggle_fullscreen();
        return;
    }
    switch (key.keysym.sym) {
        case SDLK_F1:
            help_->toggle();
            break;
        case SDLK_F12:
            picture_requested_ = true;
            break;
        case SDLK_F3: {
            Prefs& prefs = engine_->prefs();
            game::DiagnosticsSetting::set(prefs, !game::DiagnosticsSetting::on(prefs));
            break;
        }
        case SDLK_ESCAPE:
            // The game pauses on it; the mouse is let go at once, pause or no pause.
            if (held_)
                let_go_by_player_ = true;
            // Comes after the test above, since it clears held_.
            release_mouse();
            break;
        default:
            break;
    }
}

void InputMapper::on_mouse_button(const SDL_MouseButtonEvent& button) {
    // SDL can also report a touch as a mouse click; the finger events already carry it, so taking
    // both would count a tap twice.
    if (!is_real_mouse(button.which) || button.button != SDL_BUTTON_LEFT)
        return;
    Input& input = engine_->input();
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 at = to_screen(button.x, button.y);
    if (held_) {
        input.queue_key(Key::mouse_left, down);
        return;
    }
    if (down) {
        // A click on the view during a night takes the mouse for looking; on a button it presses it.
        Scene* scene = engine_->scene();
        const bool panel_up = scene && scene->system<UiSystem>().panel_with_buttons_up();
        // The click that takes the mouse is not passed on as a press. It also cancels an earlier
        // Esc, so that after_frame does not let go again at once.
        if (input.pointer_lock_requested() && !panel_up && on_the_view(at)) {
            let_go_by_player_ = false;
            input.set_device(InputDevice::keyboard_mouse);
            hold_mouse();
            return;
        }
        mouse_down_ = true;
        mouse_at_ = at;
        input.queue_pointer({PointerPhase::down, mouse_pointer, at, true});
    } else if (mouse_down_) {
        mouse_down_ = false;
        input.queue_pointer({PointerPhase::up, mouse_pointer, at, true});
    }
}

void InputMapper::on_pad_button(const SDL_ControllerButtonEvent& button) {
    if (const auto key = pad_key_of(button.button))
        engine_->input().queue_key(*key, button.state == SDL_PRESSED, InputDevice::gamepad);
}

// One departure can bring several events, such as hidden and then focus lost; focused_ lets only
// the first act.
void InputMapper::on_window(const SDL_WindowEvent& window) {
    Input& input = engine_->input();
    // A window hidden or minimised (in the browser: another tab, the phone's screen turned off) is
    // one the player has looked away from, as one that lost the focus.
    const bool looked_away = window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                             window.event == SDL_WINDOWEVENT_HIDDEN ||
                             window.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool came_back = window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           window.event == SDL_WINDOWEVENT_SHOWN || window.event == SDL_WINDOWEVENT_RESTORED;
    if (came_back) {
        focused_ = true;
        input.queue_focus(true);
    } else if (looked_away && focused_) {
        // A player who looks away finds the night paused when coming back, and nothing held down.
        focused_ = false;
        input.queue_focus(false);
        release_mouse();
        // The real key releases may go to another window, so they are queued here; clearing the
        // map also brings held_direction to zero.
        for (const auto& [code, mapped] : keys_held_) {
            if (mapped)
                input.queue_key(*mapped, false);
        }
        keys_held_.clear();
        // A window event has no position, so the pointer is lifted where it was last seen.
        if (mouse_down_) {
            mouse_down_ = false;
            input.queue_pointer({PointerPhase::up, mouse_pointer, mouse_at_, true});
        }
    }
}

// Returns false only when SDL asks to quit; events without a use are ignored and give true.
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
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            on_mouse_button(event.button);
            break;
        case SDL_MOUSEMOTION:
            if (!is_real_mouse(event.motion.which))
                break;
            if (held_) {
                input.queue_look(look_movement(
                    {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}));
            } else if (mouse_down_) {
                mouse_at_ = to_screen(event.motion.x, event.motion.y);
                input.queue_pointer({PointerPhase::move, mouse_pointer, mouse_at_, true});
            }
            break;
        case SDL_FINGERDOWN: {
            // Each touch gets a fresh number, kept from its down to its up, even if SDL uses its
            // own finger id again. Moves and releases of a finger not in the map are dropped.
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
                fingers_.erase(found);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // The first pad opened is kept; others are passed over while it is connected.
            if (!pad_)
                pad_ = SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal SDL gives the joystick's instance id, not the device index it gives on
            // arrival, so the open pad's id is what must be compared.
            if (pad_ && SDL_GameControllerGetJoystick(pad_) &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == event.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                // Otherwise the last tilt would go on walking or turning the view with no pad
                // there to end it.
                pad_axes_.clear();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL reports an axis only when it changes, so the value is stored for before_frame to
            // read every frame.
            pad_axes_[event.caxis.axis] = static_cast<float>(event.caxis.value) / 32767.0f;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            on_pad_button(event.cbutton);
            break;
        case SDL_WINDOWEVENT:
            on_window(event.window);
            break;
        default:
            break;
    }
    return true;
}

// Opposite keys cancel out, and D with the right arrow still gives 1, not 2. A diagonal is (1, 1),
// not shortened to length 1.
glm::vec2 InputMapper::held_direction() const {
    const auto down = [&](SDL_Scancode a, SDL_Scancode b) {
        return keys_held_.contains(a) || keys_held_.contains(b);
    };
    glm::vec2 direction(0.0f);
    direction.x += down(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f;
    direction.x -= down(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f;
    direction.y += down(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f;
    direction.y -= down(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f;
    return direction;
}

void InputMapper::before_frame() {
    Input& input = engine_->input();
    // Set anew each frame, so a resized window is followed.
    input.set_screen_size(glm::vec2(window_->drawable()));

    const auto axis = [&](SDL_GameControllerAxis which) {
        const auto found = pad_axes_.find(which);
        return found == pad_axes_.end() ? 0.0f : dead_zoned(found->second);
    };
    const glm::vec2 keys = held_direction();
    // SDL's stick y grows downwards while forward is positive here, hence the minus.
    const glm::vec2 stick(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
    // Keys and stick add up but cannot exceed full speed on an axis: D with the stick at 0.5 gives
    // 1.5, cut to 1.
    const glm::vec2 direction = glm::clamp(keys + stick, glm::vec2(-1.0f), glm::vec2(1.0f));
    // Movement is queued only when it changes, so the engine has to keep the last direction;
    // letting go sends a zero once.
    if (direction != direction_sent_) {
        input.queue_move(direction, stick != glm::vec2(0.0f) && keys == glm::vec2(0.0f)
                                        ? InputDevice::gamepad
                                        : InputDevice::keyboard_mouse);
        direction_sent_ = direction;
    }
    // Not negated like the left stick, because look_movement flips y itself.
    const glm::vec2 tilt(axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY));
    const auto dt = static_cast<float>(engine_->time().unscaled_delta());
    // Scaling by the frame's time keeps turning equally fast at any frame rate: full tilt for 1/60
    // s gives 15 pixels. The unscaled time leaves this independent of the game's time scale.
    input.queue_look(look_movement(tilt * stick_look_speed * dt), InputDevice::gamepad);
}

// Brings the hold in line with what the game asks for after its frame, so play can take the mouse
// without a click and a panel with buttons gets it back.
void InputMapper::after_frame() {
    Scene* scene = engine_->scene();
    const bool panel_up = scene && scene->system<UiSystem>().panel_with_buttons_up();
    // A panel answered the player's Esc (it paused the night, say): when it goes, play takes the mouse.
    if (panel_up)
        let_go_by_player_ = false;
    const Input& input = engine_->input();
    // Every condition must hold; losing any one, such as a switch to touch, frees the mouse in
    // this same call.
    const bool wanted = focused_ && input.pointer_lock_requested() && !panel_up && !let_go_by_player_ &&
                        input.device() != InputDevice::touch;
    if (wanted && !held_) {
        hold_mouse();
    } else if (!wanted && held_) {
        release_mouse();
    }
}

}  // namespace velmora::desktop
