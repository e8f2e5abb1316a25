// A box of `size` around `center`, both in the object's local space.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"

namespace velmora {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    static void describe(TypeBuilder<BoxCollider>& type);

    const glm::vec3& size() const { return size_; }
    const glm::vec3& center() const { return center_; }
    // Every side must be greater than 0; anything else is logged and ignored.
    void set_size(const glm::vec3& size);
    void set_center(const glm::vec3& center);

protected:
    std::unique_ptr<btConvexShape> make_shape(const glm::vec3& world_scale) const override;
    glm::vec3 local_center() const override { return center_; }

private:
    std::string read_size(const nlohmann::json& value, BindContext& context);

    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace velmora
