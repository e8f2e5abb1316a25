// A behaviour that writes down what the engine does to it, with one field of every kind.

#include "support/probe_behaviour.h"

#include "engine/components/audio_source.h"

namespace velmora::testing {

VELMORA_COMPONENT(Probe);

// A behaviour whose one reference is required: the loader must refuse it unset.
class NeedsTarget : public Behaviour {
    VELMORA_TYPE(NeedsTarget);

public:
    VELMORA_FIELD(GameObject*, target) = nullptr;
};
VELMORA_COMPONENT(NeedsTarget);

}  // namespace velmora::testing
