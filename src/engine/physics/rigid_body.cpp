// Marks an object as a moving body.

#include "engine/physics/rigid_body.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace velmora {

void RigidBody::describe(TypeBuilder<RigidBody>& type) {
    type.field("kinematic", &RigidBody::kinematic_).field("use_gravity", &RigidBody::use_gravity_);
}

void RigidBody::on_loaded() {
    // Either setting only earns a log line; the fields keep their loaded values.
    if (!kinematic_ || use_gravity_) {
        scene().engine().log().write("RigidBody on '" + game_object().name() +
                                     "': bodies are moved by the game only; it neither falls nor is pushed");
    }
}

// Adding changes the query state, so the next after_updates looks for this body's overlaps afresh.
void RigidBody::on_enable() {
    scene().system<PhysicsWorld>().add(*this);
}

void RigidBody::on_disable() {
    // Without a world there is no list to leave; otherwise remove ends the object's contacts in
    // which neither collider still counts as a body.
    if (auto* world = scene().find_system<PhysicsWorld>())
        world->remove(*this);
}

VELMORA_COMPONENT(RigidBody);

}  // namespace velmora
