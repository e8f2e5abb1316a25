#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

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
    // Calls one of this behaviour's declared methods (see describe()) after `seconds` of scaled time.
    void invoke(const std::string& method, double seconds);
    bool is_invoking(const std::string& method) const;
    void cancel_invoke(const std::string& method);

    Engine& engine() const;
    Prefs& prefs() const;
    Random& random() const;
    const Time& time() const;
    Input& input() const;
    void debug_log(std::string_view text) const;

private:
    friend class Scene;
    friend class GameObject;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace velmora
