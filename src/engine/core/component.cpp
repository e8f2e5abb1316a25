// A component lives on one object.

#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace velmora {

// Tracks whether a component is effectively on, and calls on_enable() or on_disable() only when
// that answer changes. The object and type pointers must be set before these methods are used.
Scene& Component::scene() const {
    return object_->scene();
}

const std::string& Component::type_name() const {
    return type_->name;
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    refresh_effective_state();
}

bool Component::is_active_and_enabled() const {
    return enabled_ && object_->active_in_hierarchy();
}

void Component::refresh_effective_state() {
    // Before its object is loaded a component only keeps its flag, so no on_enable() comes early.
    if (!object_->loaded_)
        return;
    const bool now = is_active_and_enabled() && !object_->is_destroyed();
    if (now == effective_)
        return;
    // Stored before the callback, so a nested refresh compares against the new state.
    effective_ = now;
    if (now) {
        on_enable();
    } else {
        on_disable();
    }
}

}  // namespace velmora
