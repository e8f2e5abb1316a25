// Turns the heads of the scene's enabled rigs toward the main camera each frame, on scaled time.

#include "engine/components/rig_system.h"

#include <algorithm>

#include "engine/components/camera.h"
#include "engine/components/rig.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

namespace {

// The camera tagged MainCamera, or else the first one that is on.
const Camera* main_camera(const Scene& scene) {
    const Camera* first = nullptr;
    for (const auto* camera : scene.find_components<Camera>()) {
        if (!camera->is_active_and_enabled())
            continue;
        if (camera->game_object().compare_tag("MainCamera"))
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

}  // namespace

void RigSystem::after_updates(Scene& scene) {
    // Most frames no head follows anyone: the camera is looked for only when one does.
    if (std::none_of(rigs_.begin(), rigs_.end(), [](const Rig* rig) { return rig->busy(); })) {
        for (auto* rig : rigs_)
            rig->follow(nullptr, 0.0f);
        return;
    }
    const Camera* camera = main_camera(scene);
    glm::vec3 eye{0.0f};
    if (camera)
        eye = camera->game_object().position();
    const float dt = static_cast<float>(scene.engine().time().delta());
    const std::vector<Rig*> rigs = rigs_;
    for (auto* rig : rigs)
        rig->follow(camera ? &eye : nullptr, dt);
}

void RigSystem::add(Rig& rig) {
    if (std::find(rigs_.begin(), rigs_.end(), &rig) == rigs_.end())
        rigs_.push_back(&rig);
}

void RigSystem::remove(Rig& rig) {
    rigs_.erase(std::remove(rigs_.begin(), rigs_.end(), &rig), rigs_.end());
}

}  // namespace velmora
