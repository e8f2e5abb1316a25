#include "engine/components/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

void Rig::describe(TypeBuilder<Rig>& type) {
    type.field("weight", &Rig::weight_);
}

void Rig::set_weight(float weight) {
    if (!std::isfinite(weight))
        return;
    weight_ = std::clamp(weight, 0.0f, 1.0f);
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("rig", &game_object(), {{"weight", weight_}});
}

VELMORA_COMPONENT(Rig);

}  // namespace velmora
