// The autopilot looks at the same few dozen of the ward's objects every frame.

#include "app/autopilot/object_lookup.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace velmora::app::autopilot {
namespace {

// Stands in the map for a name that no object or several objects bear, so that answer is
// remembered as well.
constexpr int no_single_bearer = -1;

}  // namespace

void ObjectLookup::forget() {
    ids_.clear();
    scene_ = nullptr;
}

GameObject* ObjectLookup::find(const std::string& name) {
    Scene* scene = engine_.scene();
    if (!scene)
        return nullptr;
    // Comparing addresses misses a new scene opened where the old one was, so callers must also
    // call forget() when a scene opens.
    if (scene != scene_) {
        forget();
        scene_ = scene;
    }
    auto known = ids_.find(name);
    if (known == ids_.end()) {
        int id = no_single_bearer;
        int bearers = 0;
        for (const GameObject* object : scene->objects()) {
            if (object->name() == name && !object->is_destroyed()) {
                id = object->id();
                ++bearers;
            }
        }
        // Hidden objects count as bearers too, so a visible object with a hidden namesake gets no
        // id and its name goes to Scene::find on each call.
        known = ids_.emplace(name, bearers == 1 ? id : no_single_bearer).first;
    }
    if (known->second == no_single_bearer)
        return scene->find(name);
    // Whether the object is active is asked afresh each time, since it can be hidden and shown
    // again under the same id.
    GameObject* object = scene->object_by_id(known->second);
    return object && object->active_in_hierarchy() ? object : nullptr;
}

}  // namespace velmora::app::autopilot
