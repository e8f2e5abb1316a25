// Writes down every trigger call it gets as "<own object>.

#include "engine/physics/physics_fixture.h"

#include "engine/core/engine.h"

namespace velmora::testing {

// Behaviours that the physics tests attach to objects: one writes a trigger call to its own list,
// then to the shared journal if there is one, and last runs the test's handler; the other moves a
// character controller on each update.
void TriggerJournal::note(const std::string& kind, Collider& other) {
    const std::string line = game_object().name() + ": " + kind + " " + other.game_object().name();
    calls.push_back(line);
    if (journal)
        journal->push_back(line);
    if (then)
        then(kind, other);
}

void Walker::update() {
    auto* controller = game_object().get_component<CharacterController>();
    if (!controller)
        return;
    const float dt = static_cast<float>(time().delta());
    // Down is negative: with gravity 20, half a second off the ground takes 10 from fall_speed.
    if (!controller->is_grounded())
        fall_speed -= gravity * dt;
    controller->move(glm::vec3(velocity.x, fall_speed, velocity.z) * dt);
}

VELMORA_COMPONENT(TriggerJournal);
VELMORA_COMPONENT(Walker);

}  // namespace velmora::testing
