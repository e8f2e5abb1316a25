// The look sensitivity the player has set, as the pause panel's slider shows it.

#include "app/autopilot/look_sensitivity.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"

namespace velmora::app::autopilot {
namespace {

// The look speed of a first launch (a stored sensitivity of 25).
constexpr float first_launch_degrees_per_pixel = 0.25f;

}  // namespace

float LookSensitivity::degrees_per_pixel(const Scene* scene) {
    if (!looked_ && scene) {
        looked_ = true;
        // Hidden with the pause panel most of the time, so looked for among every object.
        for (const GameObject* object : scene->objects()) {
            if (object->name() == "slider") {
                slider_ = object->get_component<Slider>();
                break;
            }
        }
    }
    return slider_ && slider_->value() > 0.0f ? slider_->value() : first_launch_degrees_per_pixel;
}

void LookSensitivity::forget() {
    slider_ = nullptr;
    looked_ = false;
}

}  // namespace velmora::app::autopilot
