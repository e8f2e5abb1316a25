// The autopilot looks at the same few dozen of the ward's objects every frame.
#pragma once

#include <string>
#include <unordered_map>

namespace velmora {
class Engine;
class GameObject;
class Scene;
}  // namespace velmora

namespace velmora::app::autopilot {

// The autopilot looks at the same few dozen of the ward's objects every frame; a scan of the whole
// scene for each would cost more than the game's own frame. A name that one object alone bears in
// the scene is remembered by that object's id, which the scene forgets when the object goes, so a
// destroyed object is never handed out. Other names are looked up as the scene does.
class ObjectLookup {
public:
    explicit ObjectLookup(Engine& engine) : engine_(engine) {}

    // The object of that name if it is active in the scene, as Scene::find finds it.
    GameObject* find(const std::string& name);
    // A new scene has opened (at the same address as the old one, maybe).
    void forget();

private:
    Engine& engine_;
    const Scene* scene_ = nullptr;
    // Name to the id of its only bearer; no_single_bearer when none or several bear it.
    std::unordered_map<std::string, int> ids_;
};

}  // namespace velmora::app::autopilot
