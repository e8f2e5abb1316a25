// A behaviour that writes down what the engine does to it, with one field of every kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
// Forward declarations are enough here, since the fields below only hold pointers to these types.
class AudioSource;
struct Material;
struct AudioClip;
}  // namespace velmora

namespace velmora::testing {

// A behaviour that writes down what the engine does to it, with one field of every kind.
class Probe : public Behaviour {
    VELMORA_TYPE(Probe);

public:
    void awake() override { events.push_back("awake"); }
    void start() override { events.push_back("start"); }
    void update() override {
        ++updates;
        if (on_update)
            on_update();
    }
    void on_enable() override { events.push_back("enable"); }
    void on_disable() override { events.push_back("disable"); }
    void on_destroy() override { events.push_back("destroy"); }
    VELMORA_METHOD(ping);
    void ping() { ++pings; }
    VELMORA_METHOD(ping_with);
    void ping_with(int value) { pinged_values.push_back(value); }
    // Not declared: a delayed call cannot name it.
    void undeclared() { ++pings; }

    std::vector<std::string> events;
    int updates = 0;
    int pings = 0;
    std::vector<int> pinged_values;
    std::function<void()> on_update;

    VELMORA_FIELD(int, number) = 0;
    VELMORA_FIELD(float, amount) = 0.0f;
    VELMORA_FIELD(bool, flag) = false;
    VELMORA_FIELD(std::string, label);
    VELMORA_FIELD(glm::vec3, place){0.0f};
    VELMORA_OPTIONAL_FIELD(GameObject*, target) = nullptr;
    VELMORA_OPTIONAL_FIELD(GameObject*, spare) = nullptr;
    VELMORA_OPTIONAL_FIELD(AudioSource*, source) = nullptr;
    VELMORA_OPTIONAL_FIELD(Material*, material) = nullptr;
    VELMORA_OPTIONAL_FIELD(AudioClip*, clip) = nullptr;
    VELMORA_FIELD(std::vector<GameObject*>, list);
};

}  // namespace velmora::testing
