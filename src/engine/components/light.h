// A real-time light.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// A real-time light. The game flickers it through its intensity and enabled flag.
class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& type);

    float intensity() const { return intensity_; }
    void set_intensity(float intensity);
    float range() const { return range_; }
    const glm::vec4& color() const { return color_; }
    const std::string& kind() const { return kind_; }
    float spot_angle() const { return spot_angle_; }

private:
    std::string kind_ = "point";
    float intensity_ = 1.0f;
    float range_ = 5.0f;
    glm::vec4 color_{1.0f};
    float spot_angle_ = 60.0f;
};

}  // namespace velmora
