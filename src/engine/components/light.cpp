// A real-time light.

#include "engine/components/light.h"

#include <cmath>

namespace velmora {

// Registers a light's fields and guards changes to its intensity.
void Light::describe(TypeBuilder<Light>& type) {
    type.field("kind", &Light::kind_)
        .field("intensity", &Light::intensity_)
        .field("range", &Light::range_)
        .field("color", &Light::color_)
        .field("spot_angle", &Light::spot_angle_);
}

void Light::set_intensity(float intensity) {
    // NaN and infinity are ignored and the last intensity stays; negative values are accepted.
    if (std::isfinite(intensity))
        intensity_ = intensity;
}

VELMORA_COMPONENT(Light);

}  // namespace velmora
