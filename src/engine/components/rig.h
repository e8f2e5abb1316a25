#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// A look-at rig on a character's head: at weight 1 the head follows the player.
class Rig : public Component {
public:
    static void describe(TypeBuilder<Rig>& type);
    float weight() const { return weight_; }
    void set_weight(float weight);

private:
    float weight_ = 0.0f;
};

}  // namespace velmora
