/*
 * Records engine callbacks so a test can check them afterwards. Lifecycle calls append their names
 * to one list, which keeps their order, while updates and pings go to separate counters.
 */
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
public:
    static void describe(TypeBuilder<Probe>& type);

    void awake() override { events.push_back("awake"); }
    void start() override { events.push_back("start"); }
    void update() override {
        // Counted before the hook runs, so on_update sees 1 during the first update.
        ++updates;
        // Calling an empty std::function throws, so a probe without a hook only counts.
        if (on_update)
            on_update();
    }
    void on_enable() override { events.push_back("enable"); }
    void on_disable() override { events.push_back("disable"); }
    void on_destroy() override { events.push_back("destroy"); }
    void ping() { ++pings; }
    void ping_with(int value) { pinged_values.push_back(value); }

    std::vector<std::string> events;
    int updates = 0;
    int pings = 0;
    std::vector<int> pinged_values;
    std::function<void()> on_update;

    int number = 0;
    float amount = 0.0f;
    bool flag = false;
    std::string label;
    glm::vec3 place{0.0f};
    GameObject* target = nullptr;
    GameObject* spare = nullptr;
    AudioSource* source = nullptr;
    Material* material = nullptr;
    AudioClip* clip = nullptr;
    std::vector<GameObject*> list;
};

}  // namespace velmora::testing
