// The autopilot on the desktop's controls (--controls desktop).

#include "app/desktop/desktop_route_controls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace velmora::desktop {
namespace {

constexpr float most_turn_pixels = 40.0f;
// She walks on W only while facing this near to where she goes; farther off she turns first.
constexpr float walk_facing_degrees = 30.0f;
// A button the mouse must click waits this long for a panel to free the mouse.
constexpr int most_frames_waiting_for_mouse = 600;
// Frames between the acts of the pause on the way.
constexpr int pause_act_frames = 20;
// The nurse's walking speed in the ward, in metres a second.
constexpr float walking_speed = 4.0f;

}  // namespace

DesktopRouteControls::DesktopRouteControls(Engine& engine, app::autopilot::ObjectLookup& lookup,
                                           InputWindow& window, HelpOverlay& help)
    : engine_(engine), lookup_(lookup), window_(window), mapper_(engine, window, help) {}

void DesktopRouteControls::send(const SDL_Event& event) {
    mapper_.handle(event);
}

void DesktopRouteControls::key(SDL_Keycode code, SDL_Scancode scan, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = scan;
    send(event);
}

void DesktopRouteControls::tap_key(SDL_Keycode code, SDL_Scancode scan) {
    key(code, scan, true);
    key(code, scan, false);
}

void DesktopRouteControls::hold_w(bool down) {
    if (down == w_down_)
        return;
    w_down_ = down;
    key(SDLK_w, SDL_SCANCODE_W, down);
}

void DesktopRouteControls::turn(float pixels_right, float pixels_up) {
    if (!mapper_.mouse_held())
        return;
    // The mouse moves in whole pixels; what a pixel leaves over goes with the next move.
    turn_left_over_ += glm::vec2(pixels_right, -pixels_up);
    const glm::vec2 whole = glm::round(turn_left_over_);
    if (whole == glm::vec2(0.0f))
        return;
    turn_left_over_ -= whole;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    const glm::ivec2 middle = window_.size() / 2;
    event.motion.x = middle.x;
    event.motion.y = middle.y;
    event.motion.xrel = static_cast<Sint32>(whole.x);
    event.motion.yrel = static_cast<Sint32>(whole.y);
    send(event);
}

void DesktopRouteControls::click(glm::ivec2 at) {
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    for (const bool down : {true, false}) {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        send(event);
    }
}

glm::ivec2 DesktopRouteControls::window_point(const GameObject& object) const {
    const glm::vec2 pixels = object.get_component<RectTransform>()->screen_rect().center();
    const glm::vec2 drawable = glm::max(glm::vec2(window_.drawable()), glm::vec2(1.0f));
    const glm::vec2 points = glm::vec2(window_.size()) / drawable;
    return {static_cast<int>(std::lround(pixels.x * points.x)),
            static_cast<int>(std::lround((drawable.y - pixels.y) * points.y))};
}

bool DesktopRouteControls::paused() const {
    const GameObject* panel = lookup_.find("Panel_game_pause");
    return panel && panel->active_in_hierarchy();
}

bool DesktopRouteControls::press(GameObject& button) {
    if (!acts_.empty())
        return false;
    const std::string& name = button.name();
    if (name == "Button_interak") {
        // E and the held mouse's left click in turn, so both are played.
        if (mapper_.mouse_held() && presses_++ % 2 == 1) {
            click(window_.size() / 2);
        } else {
            tap_key(SDLK_e, SDL_SCANCODE_E);
        }
        return true;
    }
    if (name == "Button_next_dialog") {
        if (presses_++ % 2 == 0)
            tap_key(SDLK_SPACE, SDL_SCANCODE_SPACE);
        else
            tap_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
        return true;
    }
    if (name == "Button_skip_dialog") {
        tap_key(SDLK_TAB, SDL_SCANCODE_TAB);
        return true;
    }
    if (name == "Button_pause") {
        tap_key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        return true;
    }
    // Any other button takes a click of the free mouse; a panel with buttons frees it.
    if (mapper_.mouse_held()) {
        if (++frames_waiting_for_mouse_ > most_frames_waiting_for_mouse && problem_.empty())
            problem_ = "the mouse stayed held for looking while " + name + " waited to be clicked";
        return false;
    }
    frames_waiting_for_mouse_ = 0;
    click(window_point(button));
    return true;
}

void DesktopRouteControls::erase() {
    tap_key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
}

void DesktopRouteControls::type(const std::string& text) {
    // SDL hands typed text over in pieces of at most 31 bytes.
    constexpr std::size_t piece = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        const std::string part = text.substr(at, piece);
        std::memcpy(event.text.text, part.c_str(), part.size() + 1);
        send(event);
    }
    tap_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

void DesktopRouteControls::walk(glm::vec2 world_direction) {
    const float push = glm::length(world_direction);
    GameObject* nurse = lookup_.find("player");
    if (!nurse || push < 1e-6f || !acts_.empty()) {
        hold_w(false);
        step_share_ = 0.0f;
        return;
    }
    if (!paused_on_the_way_) {
        hold_w(false);
        begin_pause_on_the_way();
        return;
    }
    // Where she goes, seen from her: how far to the right of her forward.
    const glm::vec3 forward = nurse->forward(), right = nurse->right();
    const glm::vec2 local{glm::dot(world_direction, glm::vec2(right.x, right.z)),
                          glm::dot(world_direction, glm::vec2(forward.x, forward.z))};
    const float off = glm::degrees(std::atan2(local.x, local.y));
    // A turn shows a frame later, so half the error is taken each frame.
    // The mouse turns her as far a pixel as a finger on the look field: the sensitivity set.
    const float degrees_per_pixel = sensitivity_.degrees_per_pixel(engine_.scene());
    turn(std::clamp(0.5f * off / degrees_per_pixel, -most_turn_pixels, most_turn_pixels), 0.0f);
    if (std::abs(off) >= walk_facing_degrees) {
        hold_w(false);
        return;
    }
    // Keys walk at full speed: a gentler push is W held in that share of the frames.
    step_share_ += std::min(push, 1.0f);
    const bool step = step_share_ >= 1.0f - 1e-4f;
    if (step)
        step_share_ -= 1.0f;
    hold_w(step);
}

float DesktopRouteControls::walk_precision() const {
    return 0.5f * walking_speed * static_cast<float>(engine_.time().unscaled_delta());
}

void DesktopRouteControls::look(glm::vec2 drag) {
    if (acts_.empty())
        turn(drag.x, drag.y);
}

void DesktopRouteControls::begin_pause_on_the_way() {
    paused_on_the_way_ = true;
    acts_.push_back({0, [this] {
                         tap_key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                     }});
    acts_.push_back({pause_act_frames, [this] {
                         if (!paused())
                             problem_ = "Esc did not pause the night";
                         SDL_Event lost{};
                         lost.type = SDL_WINDOWEVENT;
                         lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                         send(lost);
                     }});
    acts_.push_back({pause_act_frames, [this] {
                         SDL_Event gained{};
                         gained.type = SDL_WINDOWEVENT;
                         gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
                         send(gained);
                     }});
    acts_.push_back({pause_act_frames, [this] {
                         if (!paused() && problem_.empty())
                             problem_ = "the night did not stay paused through the window's focus loss";
                         tap_key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                     }});
    acts_.push_back({pause_act_frames, [this] {
                         if (paused() && problem_.empty())
                             problem_ = "Esc did not resume the paused night";
                         else if (!mapper_.mouse_held() && problem_.empty())
                             problem_ = "the resumed night did not take the mouse back for looking";
                     }});
}

void DesktopRouteControls::before_frame() {
    if (!acts_.empty()) {
        if (acts_.front().wait_frames > 0) {
            --acts_.front().wait_frames;
        } else {
            const auto act = std::move(acts_.front().act);
            acts_.pop_front();
            act();
        }
    }
    mapper_.before_frame();
}

void DesktopRouteControls::after_frame() {
    mapper_.after_frame();
}

void DesktopRouteControls::scene_opened() {
    sensitivity_.forget();
    hold_w(false);
    step_share_ = 0.0f;
    turn_left_over_ = glm::vec2(0.0f);
    acts_.clear();
    // Each night pauses once on the way.
    paused_on_the_way_ = false;
}

app::autopilot::ControlsFactory desktop_controls(std::shared_ptr<InputWindow> window, HelpOverlay& help) {
    return [window, &help](Engine& engine, app::autopilot::ObjectLookup& lookup) {
        return std::make_unique<DesktopRouteControls>(engine, lookup, *window, help);
    };
}

}  // namespace velmora::desktop
