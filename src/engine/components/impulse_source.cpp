// A camera-shake impulse.

#include "engine/components/impulse_source.h"

#include "engine/components/impulse_record.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Counts each impulse, stamps it with the scene's time and notes the source in the scene's
// ImpulseRecord. The record holds a source once, so repeats show only in the count and the time.
void ImpulseSource::describe(TypeBuilder<ImpulseSource>& type) {
    type.field("strength", &ImpulseSource::strength_).field("duration", &ImpulseSource::duration_);
}

void ImpulseSource::generate_impulse() {
    ++count_;
    last_at_ = scene().time().time();
    scene().system<ImpulseRecord>().note(*this);
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("impulse", &game_object());
}

VELMORA_COMPONENT(ImpulseSource);

}  // namespace velmora
