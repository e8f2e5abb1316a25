// One of the nurse's speeds (walking, running, looking).

#include "game/player/traced_speed.h"

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// Only a real change is stored and traced: writing 4 over 4 returns early, and value_ is set
// before the event is built.
TracedSpeed& TracedSpeed::operator=(float value) {
    if (value == value_)
        return *this;
    value_ = value;
    auto& trace = owner_->engine().trace();
    if (trace.enabled())
        trace.emit("speed", &owner_->game_object(), {{"name", name_}, {"value", value_}});
    return *this;
}

// Writes value_ directly instead of through operator=, which keeps loading out of the trace.
std::string TracedSpeed::read(const nlohmann::json& value) {
    return field_detail::assign_float(value_, value);
}

}  // namespace velmora::game
