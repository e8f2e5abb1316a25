/*
 * Gives behaviours short routes to the scene and engine. Sequences and delayed calls are passed to
 * the scene with this behaviour as their owner, and the service getters go through the scene to
 * its engine, so they need a behaviour already attached to an object.
 */
#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace velmora {

void Behaviour::start_sequence(std::string name, Sequence sequence) {
    scene().start_sequence(*this, std::move(name), std::move(sequence));
}

// The method is looked up now, so an unknown name or a method taking an argument is logged and
// dropped at once instead of failing after the delay.
void Behaviour::invoke(const std::string& method, double seconds) {
    const MethodInfo* info = type().method(method);
    if (!info || info->arg != ArgKind::none) {
        debug_log("invoke: " + type_name() + " has no method " + method + " without arguments");
        return;
    }
    scene().invoke(*this, method, seconds, [this, info] { info->call(*this, {}); });
}

bool Behaviour::is_invoking(const std::string& method) const {
    return scene().is_invoking(*this, method);
}

void Behaviour::cancel_invoke(const std::string& method) {
    scene().cancel_invoke(*this, method);
}

Engine& Behaviour::engine() const {
    return scene().engine();
}
Prefs& Behaviour::prefs() const {
    return engine().prefs();
}
Random& Behaviour::random() const {
    return engine().random();
}
const Time& Behaviour::time() const {
    return engine().time();
}
Input& Behaviour::input() const {
    return engine().input();
}

void Behaviour::debug_log(std::string_view text) const {
    auto& log = engine().log();
    log.write(text);
    auto& trace = engine().trace();
    if (trace.enabled())
        trace.emit("log", &game_object(), {{"text", std::string(text)}});
}

}  // namespace velmora
