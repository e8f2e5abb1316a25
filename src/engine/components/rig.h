// A look-at rig on a character's head.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// A look-at rig on a character's head: while its weight is above 0 the head turns toward the player's
// camera (the RigSystem drives it each frame), within the reach of a neck and at a head's pace. At
// weight 0 the head eases back to where the pose holds it and is then left to the pose alone.
class Rig : public Component {
public:
    static void describe(TypeBuilder<Rig>& type);
    float weight() const { return weight_; }
    void set_weight(float weight);

    void on_loaded() override;
    void on_enable() override;
    void on_disable() override;

    // One frame of turning toward a point in the world (or back to rest when there is none).
    void follow(const glm::vec3* target, float dt);
    // True while the rig has something to do: it follows, or it is still easing back.
    bool busy() const { return weight_ > 0.0f || !settled_; }

private:
    glm::quat look_rotation(const glm::vec3& target) const;

    float weight_ = 0.0f;
    float max_yaw_ = 75.0f;    // degrees either side of the rest heading
    float max_pitch_ = 45.0f;  // degrees up or down
    float turn_speed_ = 6.0f;  // per second: the share of the remaining turn closed is 1 - e^(-speed dt)
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    bool settled_ = true;
};

}  // namespace velmora
