// A camera-shake impulse.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// A camera-shake impulse. The front end shakes the view for `duration` after each impulse.
class ImpulseSource : public Component {
public:
    static void describe(TypeBuilder<ImpulseSource>& type);
    void generate_impulse();
    int impulse_count() const { return count_; }
    double last_impulse_at() const { return last_at_; }
    float strength() const { return strength_; }
    float duration() const { return duration_; }

private:
    float strength_ = 1.0f;
    float duration_ = 0.3f;
    int count_ = 0;
    double last_at_ = -1.0;
};

}  // namespace velmora
