#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/input.h"
#include "engine/core/scene_system.h"

namespace velmora {

class GameObject;
class Scene;

// Routes pointer events to the UI: a press to the topmost raycast target under the pointer (canvases
// in sort order, later objects over earlier ones), drag and release to whoever took the press.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(&scene) {}

    void route(const std::vector<PointerEvent>& events);
    // Typed text and Enter for the focused text field.
    void route_text(const Input& input);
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

    Scene* scene_;
    std::map<int, Press> presses_;
};

}  // namespace velmora
