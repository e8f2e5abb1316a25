// Marks an object as a moving body.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// Marks an object as a moving body: its colliders then raise trigger events with the trigger
// volumes they meet (and their own triggers with whatever they meet). The body is moved by the
// game (kinematic); it is not simulated. Disabling or removing it ends its trigger contacts.
class RigidBody : public Component {
public:
    static void describe(TypeBuilder<RigidBody>& type);

    bool kinematic() const { return kinematic_; }
    bool use_gravity() const { return use_gravity_; }

protected:
    void on_loaded() override;
    void on_enable() override;
    void on_disable() override;

private:
    bool kinematic_ = true;
    bool use_gravity_ = false;
};

}  // namespace velmora
