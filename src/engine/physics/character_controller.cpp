// The walking capsule of a character.

#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/controller_motion.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/value_readers.h"

namespace velmora {

namespace {
// No walk covers this much in one frame; a longer move is a fault upstream and is cut to it.
constexpr float longest_move = 100.0f;
}  // namespace

// The centre sits at half the height, 0.9 of 1.8, so the capsule's bottom is at the object's
// origin.
CharacterController::CharacterController()
    : CapsuleVolume("CharacterController", 0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f)) {}

void CharacterController::describe(TypeBuilder<CharacterController>& type) {
    type.custom_field("radius", &CharacterController::read_radius, kind_of<float>)
        .custom_field("height", &CharacterController::read_height, kind_of<float>)
        .field("center", &CharacterController::center_)
        .custom_field("step_offset", &CharacterController::read_step_offset, kind_of<float>)
        .custom_field("slope_limit", &CharacterController::read_slope_limit, kind_of<float>);
}

std::string CharacterController::read_step_offset(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_non_negative(step_offset_, value);
}

std::string CharacterController::read_slope_limit(const nlohmann::json& value, BindContext&) {
    // Read into a local first, so that a number above 90 is refused without touching slope_limit_.
    float degrees = 0.0f;
    if (auto error = physics_detail::read_non_negative(degrees, value); !error.empty())
        return error;
    if (degrees > 90.0f)
        return "expected degrees from 0 to 90, got " + value.dump();
    slope_limit_ = degrees;
    return {};
}

float CharacterController::skin() const {
    // A tenth of the radius, at most 0.01: radius 0.3 gives 0.01, radius 0.05 gives 0.005. The
    // radius is taken before scaling.
    return std::min(0.01f, radius_ * 0.1f);
}

void CharacterController::set_step_offset(float step_offset) {
    if (!physics_detail::non_negative(step_offset)) {
        refuse("the step offset " + std::to_string(step_offset) + "; it must be at least 0");
        return;
    }
    // No shape_changed() here, since the capsule keeps its size. The next move() copies the value
    // into its settings, and the difference there rules out the remembered sweep.
    step_offset_ = step_offset;
}

void CharacterController::set_slope_limit(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(degrees >= 0.0f && degrees <= 90.0f)) {
        refuse("the slope limit " + std::to_string(degrees) + "; it must be from 0 to 90 degrees");
        return;
    }
    slope_limit_ = degrees;
}

std::unique_ptr<btConvexShape> CharacterController::make_shape(const glm::vec3& world_scale) const {
    // The capsule stays upright, so y always scales its height and the larger of x and z its
    // radius.
    return capsule_shape(radius_ * std::max(world_scale.x, world_scale.z), height_ * world_scale.y);
}

void CharacterController::move(const glm::vec3& delta) {
    auto& world = scene().system<PhysicsWorld>();
    const auto who = [this] {
        return "CharacterController on '" + game_object().name() + "'";
    };
    if (!physics_detail::finite(delta)) {
        world.report_once(who() + ": ignored a move by a vector that is not finite");
        return;
    }
    if (!in_world()) {
        world.report_once(who() + ": ignored a move while it is disabled or its object inactive");
        return;
    }
    glm::vec3 motion = delta;
    const float largest = std::max({std::abs(motion.x), std::abs(motion.y), std::abs(motion.z)});
    // This looks at the largest component, not the length: (90, 0, 90) is about 127 long and still
    // passes uncut.
    if (largest > longest_move) {
        // Scaled before measuring: the square of a huge component would overflow.
        world.report_once(who() + ": cut a move longer than " + std::to_string(int(longest_move)) + " units");
        motion = glm::normalize(motion / largest) * longest_move;
    }
    world.sync();
    // A capsule scaled down to nothing has no shape, and the sweep below dereferences it.
    if (!placed() || !bullet_shape())
        return;

    GameObject& object = game_object();
    const glm::vec3 start = world_center();
    // The sweep works on the capsule's centre while the object is placed by its origin. Taking
    // this offset off the swept centre gives the new position: with offset (0, 0.9, 0), a centre
    // ending at (3, 0.9, 0) puts the object at (3, 0, 0).
    const glm::vec3 offset = start - object.position();
    ControllerMotion::Settings settings;
    settings.skin = skin();
    settings.step_offset = step_offset_;
    // A smaller cosine means a steeper slope, so the 1e-4 leaves room for rounding right at the
    // limit: 45 degrees gives about 0.7070 instead of 0.7071.
    settings.ground_cosine = std::cos(glm::radians(slope_limit_)) - 1e-4f;
    // Unless something moved, grew or appeared since the last move, the capsule is where that move
    // left it, clear of every solid.
    const bool may_overlap = world.geometry_version() != settled_geometry_;
    // Everything the sweep's result depends on must be compared here, or a stale result would be
    // reused. grounded_ counts because stepping up is only tried from the ground.
    const auto same_sweep = [&](const LastSweep& last) {
        return last.start == start && last.motion == motion && last.was_grounded == grounded_ &&
               last.may_overlap == may_overlap && last.settings.skin == settings.skin &&
               last.settings.step_offset == settings.step_offset &&
               last.settings.ground_cosine == settings.ground_cosine && last.state == world.query_state();
    };
    if (!last_sweep_ || !same_sweep(*last_sweep_)) {
        ControllerMotion sweep(world, object, *bullet_shape(), settings);
        const auto swept = sweep.move(start, motion, grounded_, may_overlap);
        // Stores grounded_ and the query state as the sweep saw them, before the lines below
        // change the character.
        last_sweep_ = LastSweep{start, motion, grounded_, may_overlap, settings, world.query_state(), swept};
    }
    const auto result = last_sweep_->result;
    grounded_ = result.grounded;
    // A centre that did not change leaves the transform alone, so a character held in place causes
    // no new sync of its collider.
    if (result.center != start && physics_detail::finite(result.center)) {
        // Must be read before set_position(), as sync_moved() is given the epoch from before this
        // move.
        const std::uint64_t epoch_before = scene().transform_epoch();
        object.set_position(result.center - offset);
        world.sync_moved(object, epoch_before);
    }
    // Read after the character's own move has been handed to the world, so that the next call
    // compares against the geometry this move ended with.
    settled_geometry_ = world.geometry_version();
}

VELMORA_COMPONENT(CharacterController);

}  // namespace velmora
