// The player's view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// The player's view. Its forward is the look ray.
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& type);
    float fov = 60.0f;
    float near_plane = 0.05f;
    float far_plane = 100.0f;
};

}  // namespace velmora
