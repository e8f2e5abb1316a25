// Routes pointer events to the UI.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/input.h"
#include "engine/core/scene_system.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

class Button;
class GameObject;
class Scene;

// Routes pointer events to the UI: a press to the topmost raycast target under the pointer (canvases
// in sort order, later objects over earlier ones), drag and release to whoever took the press.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(&scene) {}

    void route(const std::vector<PointerEvent>& events);
    // Typed text and Enter for the focused text field.
    void route_text(Input& input);
    // The keys that press a panel's buttons: Enter, Space and the gamepad's A its main button, Esc and
    // the gamepad's B and Start its way back. A key that presses one is consumed: the game does not
    // see it.
    void route_keys(Input& input);
    // The topmost main button (or way back) that a click at its centre would reach: a panel with
    // buttons is up. Nothing while no such button shows.
    Button* reachable_default_button() const;
    Button* reachable_cancel_button() const;
    // Whether a panel with buttons is up, which frees the mouse.
    bool panel_with_buttons_up() const { return reachable_default_button() || reachable_cancel_button(); }
    // The topmost raycast target under a screen point, or nullptr.
    GameObject* hit_test(glm::vec2 position) const;
    // The object whose handlers took the press of this pointer, if it is down.
    GameObject* pressed_object(int pointer_id) const;

private:
    struct Press {
        GameObject* handler = nullptr;
        glm::vec2 press_position{0.0f};
        glm::vec2 last_position{0.0f};
    };
    GameObject* handler_for(GameObject* hit) const;
    std::vector<Canvas*> canvases_top_first() const;
    template <class Role>
    Button* reachable_button(Role role) const;

    Scene* scene_;
    std::map<int, Press> presses_;
};

}  // namespace velmora
