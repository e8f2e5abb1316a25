// A behaviour of the game.

#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace velmora {

// Gives behaviours short access to their scene and engine. Sequences and delayed calls are handed
// to the scene together with this behaviour as their owner, while prefs, random, time and input
// are reached through the scene's engine. None of it works before the component has been placed on
// an object.
void Behaviour::start_sequence(std::string name, Sequence sequence) {
    scene().start_sequence(*this, std::move(name), std::move(sequence));
}

void Behaviour::invoke_declared(const MethodInfo* method, double seconds) {
    // Null when the object is not of the method's class or the type never declared the method;
    // nothing is scheduled then.
    if (!method) {
        debug_log("invoke: " + type_name() + " was given a method it does not declare with VELMORA_METHOD");
        return;
    }
    // The declared name is the key by which is_invoking_named() and cancel_invoke_named() find
    // this call again.
    scene().invoke(*this, method->name, seconds, [this, method] { method->call(*this, {}); });
}

bool Behaviour::is_invoking_named(const std::string& method) const {
    return scene().is_invoking(*this, method);
}

void Behaviour::cancel_invoke_named(const std::string& method) {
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
    // The log gets the text in any case, the trace only while it is enabled.
    auto& trace = engine().trace();
    if (trace.enabled())
        trace.emit("log", &game_object(), {{"text", std::string(text)}});
}

}  // namespace velmora
