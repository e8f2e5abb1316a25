// A look-at rig on a character's head.

#include "engine/components/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/components/rig_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

namespace {

// Below this angle (radians) the head counts as back at rest.
constexpr float settle_angle = 0.002f;

float angle_between(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2.0f * std::acos(d);
}

}  // namespace

void Rig::describe(TypeBuilder<Rig>& type) {
    type.field("weight", &Rig::weight_)
        .field("max_yaw", &Rig::max_yaw_)
        .field("max_pitch", &Rig::max_pitch_)
        .field("turn_speed", &Rig::turn_speed_);
}

void Rig::set_weight(float weight) {
    if (!std::isfinite(weight))
        return;
    weight_ = std::clamp(weight, 0.0f, 1.0f);
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("rig", &game_object(), {{"weight", weight_}});
}

void Rig::on_loaded() {
    weight_ = std::isfinite(weight_) ? std::clamp(weight_, 0.0f, 1.0f) : 0.0f;
    rest_ = game_object().local_rotation();
}

void Rig::on_enable() {
    scene().system<RigSystem>().add(*this);
}

void Rig::on_disable() {
    scene().system<RigSystem>().remove(*this);
}

// The rotation, in the parent's frame, that points the head's forward (+z) at the target, measured
// from the rest rotation and held within the neck's reach.
glm::quat Rig::look_rotation(const glm::vec3& target) const {
    const GameObject& head = game_object();
    glm::vec3 to_target = target - head.position();
    if (const GameObject* parent = head.parent())
        to_target = glm::inverse(parent->rotation()) * to_target;
    to_target = glm::inverse(rest_) * to_target;
    const float flat = std::sqrt(to_target.x * to_target.x + to_target.z * to_target.z);
    if (flat < 1e-6f && std::abs(to_target.y) < 1e-6f)
        return rest_;
    const float yaw_limit = glm::radians(max_yaw_);
    const float pitch_limit = glm::radians(max_pitch_);
    const float yaw = std::clamp(std::atan2(to_target.x, to_target.z), -yaw_limit, yaw_limit);
    // A positive turn about x tips the forward axis down.
    const float pitch = std::clamp(-std::atan2(to_target.y, flat), -pitch_limit, pitch_limit);
    return rest_ * glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f));
}

void Rig::follow(const glm::vec3* target, float dt) {
    GameObject& head = game_object();
    const glm::quat current = head.local_rotation();
    if (weight_ <= 0.0f && settled_) {
        // Left to the pose: whatever holds the head now is where it comes back to.
        rest_ = current;
        return;
    }
    if (dt <= 0.0f)
        return;
    glm::quat wanted = rest_;
    if (weight_ > 0.0f && target) {
        settled_ = false;
        wanted = glm::slerp(rest_, look_rotation(*target), weight_);
    }
    const float share = 1.0f - std::exp(-turn_speed_ * dt);
    glm::quat next = glm::normalize(glm::slerp(current, wanted, share));
    if (weight_ <= 0.0f && angle_between(next, rest_) < settle_angle) {
        next = rest_;
        settled_ = true;
    }
    head.set_local_rotation(next);
}

VELMORA_COMPONENT(Rig);

}  // namespace velmora
