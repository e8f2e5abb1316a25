// The walking capsule of a character.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include <optional>

#include "engine/core/type_registry.h"
#include "engine/physics/capsule_volume.h"
#include "engine/physics/controller_motion.h"
#include "engine/physics/physics_world.h"

namespace velmora {

// The walking capsule of a character: always upright, `height` from end to end around `center`
// (local to its object). `move()` sweeps it through the world, sliding along solid colliders and
// never passing through them, steps up ledges no higher than `step_offset` and stands on surfaces
// no steeper than `slope_limit` degrees. Triggers never block it; it is what they notice.
class CharacterController : public CapsuleVolume {
public:
    CharacterController();
    static void describe(TypeBuilder<CharacterController>& type);

    // Moves the object by `delta` (world units) as far as the solid colliders let it.
    void move(const glm::vec3& delta);
    // Whether the last move ended standing on a walkable surface.
    bool is_grounded() const { return grounded_; }

    float step_offset() const { return step_offset_; }
    float slope_limit() const { return slope_limit_; }
    // The step offset must be at least 0 and the slope limit between 0 and 90 degrees; anything else
    // is logged and ignored.
    void set_step_offset(float step_offset);
    void set_slope_limit(float degrees);

    // The gap kept between the capsule and what it touches.
    float skin() const;

protected:
    std::unique_ptr<btConvexShape> make_shape(const glm::vec3& world_scale) const override;
    bool upright() const override { return true; }
    bool can_be_trigger() const override { return false; }

private:
    std::string read_step_offset(const nlohmann::json& value, BindContext& context);
    std::string read_slope_limit(const nlohmann::json& value, BindContext& context);

    float step_offset_ = 0.3f;
    float slope_limit_ = 45.0f;
    bool grounded_ = false;
    std::uint64_t settled_geometry_ = 0;

    // The last sweep: the same start, move and settings in the same world end where it ended.
    struct LastSweep {
        glm::vec3 start{0.0f};
        glm::vec3 motion{0.0f};
        bool was_grounded = false;
        bool may_overlap = false;
        ControllerMotion::Settings settings;
        PhysicsWorld::QueryState state;
        ControllerMotion::Result result{glm::vec3(0.0f), false};
    };
    std::optional<LastSweep> last_sweep_;
};

}  // namespace velmora
