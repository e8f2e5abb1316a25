// A capsule around `center` along one local axis (0 x, 1 y, 2 z).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/type_registry.h"
#include "engine/physics/capsule_volume.h"

namespace velmora {

// A capsule around `center` along one local axis (0 x, 1 y, 2 z): `height` from end to end, caps
// included. A height under twice the radius makes a sphere. The radius follows the larger scale
// across the axis, the height the scale along it.
class CapsuleCollider : public CapsuleVolume {
public:
    CapsuleCollider();
    static void describe(TypeBuilder<CapsuleCollider>& type);

    int axis() const { return axis_; }
    // The axis must be 0, 1 or 2; anything else is logged and ignored.
    void set_axis(int axis);

protected:
    std::unique_ptr<btConvexShape> make_shape(const glm::vec3& world_scale) const override;
    glm::quat local_axis() const override;

private:
    std::string read_axis(const nlohmann::json& value, BindContext& context);

    int axis_ = 1;
};

}  // namespace velmora
