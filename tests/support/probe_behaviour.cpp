/*
 * Describes two behaviours to the type registry by string name: one whose object references may
 * all stay unset, and one whose single reference may not.
 */
#include "support/probe_behaviour.h"

#include "engine/components/audio_source.h"

namespace velmora::testing {

void Probe::describe(TypeBuilder<Probe>& type) {
    // The five pointer fields carry optional_field because they start null. The recording members,
    // such as events and updates, are not described here, so a new field needs its own entry.
    type.field("number", &Probe::number)
        .field("amount", &Probe::amount)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("place", &Probe::place)
        .field("target", &Probe::target, optional_field)
        .field("spare", &Probe::spare, optional_field)
        .field("source", &Probe::source, optional_field)
        .field("material", &Probe::material, optional_field)
        .field("clip", &Probe::clip, optional_field)
        .field("list", &Probe::list)
        .method("ping", &Probe::ping)
        .method("ping_with", &Probe::ping_with);
}

VELMORA_COMPONENT(Probe);

// A behaviour whose one reference is required: the loader must refuse it unset.
class NeedsTarget : public Behaviour {
public:
    static void describe(TypeBuilder<NeedsTarget>& type) { type.field("target", &NeedsTarget::target); }
    // Described without optional_field, unlike the Probe field of the same name.
    GameObject* target = nullptr;
};
VELMORA_COMPONENT(NeedsTarget);

}  // namespace velmora::testing
