// The touch screen's controls.

#include "app/autopilot/touch_controls.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace velmora::app::autopilot {
namespace {

constexpr int stick_finger_id = 1;
constexpr int look_finger_id = 2;
constexpr int tap_finger_id = 3;
// A look finger this far from the field's middle lifts and starts again there.
constexpr float look_finger_reach = 150.0f;

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

bool TouchControls::press(GameObject& button) {
    const RectTransform* rect = button.get_component<RectTransform>();
    if (!rect)
        return false;
    const glm::vec2 centre = rect->screen_rect().center();
    engine_.input().queue_pointer({PointerPhase::down, tap_finger_id, centre});
    engine_.input().queue_pointer({PointerPhase::up, tap_finger_id, centre});
    return true;
}

void TouchControls::type(const std::string& text) {
    engine_.input().queue_text(text);
    engine_.input().queue_key(Key::enter, true);
    engine_.input().queue_key(Key::enter, false);
}

void TouchControls::erase() {
    engine_.input().queue_key(Key::backspace, true);
    engine_.input().queue_key(Key::backspace, false);
}

void TouchControls::walk(glm::vec2 world_direction) {
    if (world_direction == glm::vec2(0.0f)) {
        release_stick();
        return;
    }
    GameObject* stick = lookup_.find("jsContainer");
    GameObject* nurse = lookup_.find("player");
    const RectTransform* rect = stick ? stick->get_component<RectTransform>() : nullptr;
    if (!rect || !nurse || !stick->active_in_hierarchy()) {
        stick_down_ = false;
        return;
    }
    // The stick's up is the nurse's forward, its right her right.
    const glm::vec2 local{glm::dot(world_direction, flat(nurse->right())),
                          glm::dot(world_direction, flat(nurse->forward()))};
    const ScreenRect area = rect->screen_rect();
    const glm::vec2 finger = area.center() + local * (area.size() / 2.0f);
    // The thumb lands on the stick's middle and slides out to the push. A full push straight along
    // one of her axes is on the stick's rim, where rounding can leave it a hair outside: pressed
    // there, the press would land on nothing and no later slide would move her.
    if (!stick_down_)
        engine_.input().queue_pointer({PointerPhase::down, stick_finger_id, area.center()});
    engine_.input().queue_pointer({PointerPhase::move, stick_finger_id, finger});
    stick_down_ = true;
    stick_finger_ = finger;
}

void TouchControls::release_stick() {
    if (!stick_down_)
        return;
    engine_.input().queue_pointer({PointerPhase::up, stick_finger_id, stick_finger_});
    stick_down_ = false;
}

void TouchControls::look(glm::vec2 drag) {
    GameObject* field = lookup_.find("touch_screen");
    const RectTransform* rect = field ? field->get_component<RectTransform>() : nullptr;
    if (!rect || !field->active_in_hierarchy()) {
        release_look();
        return;
    }
    const glm::vec2 centre = rect->screen_rect().center();
    if (!look_down_ || glm::distance(look_finger_, centre) > look_finger_reach) {
        release_look();
        engine_.input().queue_pointer({PointerPhase::down, look_finger_id, centre});
        look_down_ = true;
        look_finger_ = centre;
        return;
    }
    look_finger_ += drag;
    engine_.input().queue_pointer({PointerPhase::move, look_finger_id, look_finger_});
}

void TouchControls::release_look() {
    if (!look_down_)
        return;
    engine_.input().queue_pointer({PointerPhase::up, look_finger_id, look_finger_});
    look_down_ = false;
}

void TouchControls::scene_opened() {
    // Fingers on the old scene's controls are gone with it.
    stick_down_ = false;
    look_down_ = false;
}

}  // namespace velmora::app::autopilot
