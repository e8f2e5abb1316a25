// The player's view.

#include "engine/components/camera.h"

namespace velmora {

// Registers the view's fields, with the plane members under the shorter names near and far.
void Camera::describe(TypeBuilder<Camera>& type) {
    type.field("fov", &Camera::fov).field("near", &Camera::near_plane).field("far", &Camera::far_plane);
}

VELMORA_COMPONENT(Camera);

}  // namespace velmora
