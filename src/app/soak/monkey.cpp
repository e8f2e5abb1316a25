// The impatient player between the route's steps.

#include "app/soak/monkey.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/player/CharacterControl.h"

namespace velmora::app::soak {
namespace {

// The route driver's fingers are 1 to 3; the monkey's are its own.
constexpr int stick_finger = 11;
constexpr int look_finger = 12;
constexpr int tap_finger = 13;

// Buttons the monkey leaves to its own moves or to the run: the pause panel's are pressed while
// paused, leaving the night is decided by the run, and the lead-on button is the run's next move.
// Quitting the game is never pressed; the settings' switches are not either, since they change how
// the route's look and the window behave.
const std::set<std::string> not_a_random_press = {
    "Button_pause",       "Button_lanjut",       "Button_restart",          "Button_menu_awal",
    "text_to_back_menu",  "tombol_pengaturan",   "tombol_tutup_pengaturan", "Button_reset_sensitivitas",
    "Button_keluar_game", "tombol_ya_menu_awal", "tombol_tidak_menu_awal"};

// The buttons pressed while the pause panel is up, before it is closed: the settings opened, the
// look sensitivity reset in them, and closed again.
const std::vector<std::string> pause_panel_presses = {"tombol_pengaturan", "Button_reset_sensitivitas",
                                                      "tombol_tutup_pengaturan"};

}  // namespace

int Monkey::draw(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

double Monkey::draw(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

GameObject* Monkey::shown(const std::string& name) const {
    GameObject* object = engine_.scene() ? engine_.scene()->find(name) : nullptr;
    return object && object->active_in_hierarchy() ? object : nullptr;
}

bool Monkey::tap(GameObject& object) {
    const RectTransform* rect = object.get_component<RectTransform>();
    if (!rect)
        return false;
    const glm::vec2 centre = rect->screen_rect().center();
    engine_.input().queue_pointer({PointerPhase::down, tap_finger, centre});
    engine_.input().queue_pointer({PointerPhase::up, tap_finger, centre});
    ++figures_.presses;
    return hands_.frame();
}

bool Monkey::within_reach(const std::string& name) const {
    GameObject* object = shown(name);
    const RectTransform* rect = object ? object->get_component<RectTransform>() : nullptr;
    if (!rect)
        return false;
    for (GameObject* hit = engine_.scene()->system<UiSystem>().hit_test(rect->screen_rect().center()); hit;
         hit = hit->parent()) {
        if (hit == object)
            return true;
    }
    return false;
}

bool Monkey::press(const std::string& name) {
    GameObject* object = shown(name);
    return object && tap(*object);
}

bool Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!hands_.frame())
            return false;
    }
    return true;
}

Monkey::Outcome Monkey::interlude(const autopilot::RouteStep* next, std::string& error) {
    const int moves = draw(1, 4);
    for (int move = 0; move < moves; ++move) {
        bool ok = true;
        bool did_next_step = false;
        switch (draw(0, 7)) {
            case 0:
            case 1:
            case 2:
                ok = press_any(next, did_next_step);
                break;
            case 3:
            case 4:
                ok = pause_and_resume(error);
                break;
            case 5:
            case 6:
                ok = drag_look();
                break;
            default:
                ok = drag_stick(next);
                break;
        }
        if (!ok) {
            if (error.empty())
                error = "the run failed during the monkey's moves";
            return Outcome::failed;
        }
        if (did_next_step)
            return Outcome::did_next_step;
        if (!frames(draw(0, 20)))
            return Outcome::failed;
    }
    return Outcome::carried_on;
}

bool Monkey::press_any(const autopilot::RouteStep* next, bool& did_next_step) {
    std::vector<GameObject*> buttons;
    for (GameObject* object : engine_.scene()->objects()) {
        const Button* button = object->get_component<Button>();
        if (!button || !object->active_in_hierarchy() || not_a_random_press.contains(object->name()))
            continue;
        const bool interact_next = next && next->kind == autopilot::RouteStep::Kind::interact;
        // A dead interact button can come alive in the frame of the press, as the look ray finds a
        // door or a tray in passing: it is pressed only live, on what the route is about to use.
        if (object->name() == "Button_interak" && !button->interactable())
            continue;
        if (object->name() == "Button_interak") {
            // A live interact button uses whatever is in sight. The monkey only presses it where the
            // route is about to: anything else would take the night off its route.
            GameObject* prompt = shown("nama_interaksinya");
            const Text* text = prompt ? prompt->get_component<Text>() : nullptr;
            const bool route_uses_it =
                interact_next && text && text->text() == (next->label.empty() ? next->target : next->label);
            if (!route_uses_it)
                continue;
        }
        buttons.push_back(object);
    }
    if (buttons.empty())
        return hands_.frame();
    GameObject* chosen = buttons[draw(0, static_cast<int>(buttons.size()) - 1)];
    const bool live_interact =
        chosen->name() == "Button_interak" && chosen->get_component<Button>()->interactable();
    // Now and then a double press, as a thumb does; not on a live interact button, whose second press
    // would use the thing once more where the route uses it once.
    const int taps = !live_interact && draw(0, 3) == 0 ? 2 : 1;
    // A frame may load another scene: the second tap finds the button again by its name.
    const std::string name = chosen->name();
    if (!tap(*chosen) || (taps == 2 && shown(name) && !press(name)))
        return false;
    did_next_step = live_interact;
    return true;
}

bool Monkey::pause_and_resume(std::string& error) {
    GameObject* pause = shown("Button_pause");
    if (!pause)
        return hands_.frame();
    if (!tap(*pause))
        return false;
    const bool panel = shown("Panel_game_pause") != nullptr;
    if (panel != (engine_.time_scale() == 0.0)) {
        error = panel ? "the pause panel is up with the game's time running"
                      : "the game's time is frozen with no pause panel";
        return false;
    }
    // A tap in the frame the ward loads is undone by its scene start: the night runs on.
    if (!panel)
        return true;
    const int presses = draw(0, 2);
    for (int i = 0; i < presses; ++i) {
        if (!frames(draw(1, 30)))
            return false;
        const std::string& name = pause_panel_presses[draw(0, 2)];
        if (shown(name) && !press(name))
            return false;
    }
    if (!frames(draw(1, 60)))
        return false;
    // The settings panel covers the resume button while it is open.
    if (shown("tombol_tutup_pengaturan") && !press("tombol_tutup_pengaturan"))
        return false;
    if (!press("Button_lanjut")) {
        error = "the pause panel's resume button is not on screen";
        return false;
    }
    if (shown("Panel_game_pause") || engine_.time_scale() != 1.0) {
        error = "resume did not close the pause panel and give the game its time back";
        return false;
    }
    ++figures_.pauses;
    return true;
}

bool Monkey::drag_look() {
    GameObject* field = shown("touch_screen");
    if (!field)
        return hands_.frame();
    glm::vec2 finger = field->get_component<RectTransform>()->screen_rect().center();
    const glm::vec2 speed{static_cast<float>(draw(-30.0, 30.0)), static_cast<float>(draw(-8.0, 8.0))};
    engine_.input().queue_pointer({PointerPhase::down, look_finger, finger});
    ++figures_.drags;
    const int count = draw(3, 40);
    for (int i = 0; i < count; ++i) {
        finger += speed;
        engine_.input().queue_pointer({PointerPhase::move, look_finger, finger});
        if (!hands_.frame())
            return false;
    }
    engine_.input().queue_pointer({PointerPhase::up, look_finger, finger});
    return hands_.frame();
}

bool Monkey::drag_stick(const autopilot::RouteStep* next) {
    // Only where the route walks on next: its walk plans again from wherever the drag left her, so
    // the night stays on its route. Elsewhere a drag would move her off the spot the route's next
    // look, use or walk-in box needs.
    const bool walk_follows = next && next->kind == autopilot::RouteStep::Kind::walk &&
                              next->until_shown.empty() && next->until_hidden.empty();
    GameObject* stick = shown("jsContainer");
    if (!walk_follows || !stick || !game::CharacterControl::canMove)
        return hands_.frame();
    const glm::vec3 from = engine_.scene()->find("player")->position();
    const ScreenRect area = stick->get_component<RectTransform>()->screen_rect();
    const double angle = draw(0.0, 2.0 * M_PI);
    const double push = draw(0.3, 1.0);
    const glm::vec2 finger = area.center() + glm::vec2(std::cos(angle), std::sin(angle)) *
                                                 (area.size() / 2.0f) * static_cast<float>(push);
    engine_.input().queue_pointer({PointerPhase::down, stick_finger, area.center()});
    engine_.input().queue_pointer({PointerPhase::move, stick_finger, finger});
    ++figures_.drags;
    const double hold = draw(0.1, 0.5);
    const double started = engine_.time().time();
    while (engine_.time().time() - started < hold) {
        if (!hands_.frame())
            return false;
    }
    engine_.input().queue_pointer({PointerPhase::up, stick_finger, finger});
    if (!hands_.frame())
        return false;
    // Straight back the way she came, so the route's walk starts where it was planned to.
    return return_to(from);
}

bool Monkey::return_to(const glm::vec3& place) {
    const double started = engine_.time().time();
    bool down = false;
    glm::vec2 finger{0.0f};
    while (engine_.time().time() - started < 3.0) {
        // Found again every frame: a frame may load another scene.
        GameObject* nurse = engine_.scene()->find("player");
        GameObject* stick = shown("jsContainer");
        if (!nurse)
            break;
        const glm::vec2 to_place{place.x - nurse->position().x, place.z - nurse->position().z};
        const float distance = glm::length(to_place);
        if (!stick || !game::CharacterControl::canMove || distance < 0.03f)
            break;
        const glm::vec2 direction = to_place / distance * std::clamp(distance * 3.0f, 0.15f, 1.0f);
        // The stick's up is her forward, its right her right.
        const glm::vec3 forward = nurse->forward(), right = nurse->right();
        const glm::vec2 local{direction.x * right.x + direction.y * right.z,
                              direction.x * forward.x + direction.y * forward.z};
        const ScreenRect area = stick->get_component<RectTransform>()->screen_rect();
        finger = area.center() + local * (area.size() / 2.0f);
        // Down on the stick's middle, then out: a full push lies on its rim, a hair outside with rounding.
        if (!down)
            engine_.input().queue_pointer({PointerPhase::down, stick_finger, area.center()});
        engine_.input().queue_pointer({PointerPhase::move, stick_finger, finger});
        down = true;
        if (!hands_.frame())
            return false;
    }
    if (!down)
        return true;
    engine_.input().queue_pointer({PointerPhase::up, stick_finger, finger});
    return hands_.frame();
}

bool Monkey::leave(Leave how, std::string& error) {
    if (!within_reach("Button_pause")) {
        error = "the pause button is not within reach";
        return false;
    }
    // A tap in the frame the ward loads is undone by its scene start; a thumb taps again.
    for (int tries = 0; !shown("Panel_game_pause"); ++tries) {
        if (tries == 3) {
            error = "three taps on the pause button did not open the pause panel";
            return false;
        }
        if (!press("Button_pause") || !frames(draw(1, 30)))
            return false;
    }
    const std::string button = how == Leave::restart ? "Button_restart" : "Button_menu_awal";
    if (!press(button)) {
        error = button + " is not on the pause panel";
        return false;
    }
    // Going back to the start menu is asked first; the run means it.
    if (how == Leave::back_to_menu && !press("tombol_ya_menu_awal")) {
        error = "the question before the start menu has no Yes";
        return false;
    }
    ++(how == Leave::restart ? figures_.restarts : figures_.back_to_menu);
    return true;
}

}  // namespace velmora::app::soak
