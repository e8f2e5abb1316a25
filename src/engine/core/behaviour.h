// A behaviour of the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {

class Collider;
class Engine;
class Prefs;
class Random;
class Time;
class Input;

// A behaviour of the game: awake() when its object first becomes active, start() right before its
// first update(), update() every frame while enabled on an active object, and the trigger calls.
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}

    // Starts a timed sequence owned by this behaviour; it runs at once up to its first wait.
    void start_sequence(std::string name, Sequence sequence);
    // Calls one of this behaviour's methods after `seconds` of scaled time: `invoke(&T::method, 1.5)`.
    // The method is one the type declares (VELMORA_METHOD), whose name the trace gives the call.
    template <class T>
    requires std::derived_from<T, Behaviour>
    void invoke(void (T::*method)(), double seconds) {
        invoke_declared(dynamic_cast<T*>(this) ? method_of(method) : nullptr, seconds);
    }
    template <class T>
    requires std::derived_from<T, Behaviour>
    bool is_invoking(void (T::*method)()) const {
        const MethodInfo* info = method_of(method);
        return info && is_invoking_named(info->name);
    }
    template <class T>
    requires std::derived_from<T, Behaviour>
    void cancel_invoke(void (T::*method)()) {
        if (const MethodInfo* info = method_of(method))
            cancel_invoke_named(info->name);
    }

    Engine& engine() const;
    Prefs& prefs() const;
    Random& random() const;
    const Time& time() const;
    Input& input() const;
    void debug_log(std::string_view text) const;

private:
    void invoke_declared(const MethodInfo* method, double seconds);
    bool is_invoking_named(const std::string& method) const;
    void cancel_invoke_named(const std::string& method);

    friend class Scene;
    friend class GameObject;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace velmora
