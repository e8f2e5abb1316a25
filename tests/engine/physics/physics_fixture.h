// Writes down every trigger call it gets as "<own object>.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace velmora::testing {

// Writes down every trigger call it gets as "<own object>: enter <other object>", into its own list
// and into a journal shared by every object of the test, so the order across objects shows.
class TriggerJournal : public Behaviour {
public:
    void on_trigger_enter(Collider& other) override { note("enter", other); }
    void on_trigger_stay(Collider& other) override { note("stay", other); }
    void on_trigger_exit(Collider& other) override { note("exit", other); }

    std::vector<std::string> calls;
    std::vector<std::string>* journal = nullptr;
    // Runs after a call is written down: a handler of the test.
    std::function<void(const std::string& kind, Collider& other)> then;

private:
    void note(const std::string& kind, Collider& other);
};

// Walks its object's character controller the way the nurse's control does: a horizontal
// velocity, and a fall speed that grows under gravity while off the ground.
class Walker : public Behaviour {
public:
    void update() override;

    glm::vec3 velocity{0.0f};
    float gravity = 20.0f;
    float fall_speed = 0.0f;
};

// Scenes of colliders built in a few lines.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { new_scene("physics"); }

    // The scene being built, or the running one once start() has been called.
    Scene& scene() { return pending_ ? *pending_ : *engine_.scene(); }
    PhysicsWorld& physics() { return scene().system<PhysicsWorld>(); }

    GameObject& object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                       GameObject* parent = nullptr) {
        GameObject& made = scene().create_object(name, 0, parent);
        made.set_local_position(position);
        return made;
    }
    BoxCollider& box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     bool trigger = false, GameObject* parent = nullptr) {
        auto& collider = object(name, position, parent).add_component<BoxCollider>();
        collider.set_size(size);
        collider.set_trigger(trigger);
        return collider;
    }
    // A floor whose top is at y = 0.
    BoxCollider& floor(const glm::vec3& size = glm::vec3(40.0f, 1.0f, 40.0f)) {
        return box("floor", glm::vec3(0.0f, -size.y / 2, 0.0f), size);
    }
    // The nurse: a controller 1.8 high with radius 0.3, feet at `feet`.
    CharacterController& player(const glm::vec3& feet, const std::string& name = "player") {
        return object(name, feet).add_component<CharacterController>();
    }
    TriggerJournal& journal_on(GameObject& target) {
        auto& journal = target.add_component<TriggerJournal>();
        journal.journal = &journal_;
        return journal;
    }
    Walker& walker_on(CharacterController& controller, const glm::vec3& velocity) {
        auto& walker = controller.game_object().add_component<Walker>();
        walker.velocity = velocity;
        return walker;
    }
    std::string last_log() const {
        const auto& recent = engine_.log().recent();
        return recent.empty() ? std::string() : recent.back();
    }

    std::vector<std::string> journal_;
};

}  // namespace velmora::testing
