// One of the nurse's speeds (walking, running, looking).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_registry.h"

namespace velmora::game {

// One of the nurse's speeds (walking, running, looking). The story's scenes write them directly, so
// the speed itself says in the trace when it changes: "speed" with its name and the new value, on the
// nurse's body, at the moment of the write. Reads as the float it holds.
class TracedSpeed {
public:
    TracedSpeed(const Behaviour& owner, const char* name, float value)
        : owner_(&owner), name_(name), value_(value) {}
    TracedSpeed(const TracedSpeed&) = delete;
    TracedSpeed& operator=(const TracedSpeed&) = delete;

    operator float() const { return value_; }
    TracedSpeed& operator=(float value);

    // The scene file's value, read at load without a trace event; "" or what is wrong with it.
    std::string read(const nlohmann::json& value);

private:
    const Behaviour* owner_;
    const char* name_;
    float value_;
};

}  // namespace velmora::game

// A speed is a float field of the scene, read without a trace event.
template <>
struct velmora::field_detail::Traits<velmora::game::TracedSpeed> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("float"); }
    static std::string assign(game::TracedSpeed& out, const nlohmann::json& v, BindContext&) {
        return out.read(v);
    }
    static bool unset(const game::TracedSpeed&) { return false; }
};
