// The six planes of the view volume, each as (normal, offset) with the inside positive.
#pragma once

#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace velmora::desktop {

// The six planes of the view volume, each as (normal, offset) with the inside positive.
inline std::array<glm::vec4, 6> view_planes(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                       row3 - row1, row3 + row2, row3 - row2};
    for (auto& plane : planes)
        plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Whether the box from `low` to `high`, placed by `model`, lies wholly behind one of the view's
// planes. Each plane is met by the box's own extent along its normal, so a long thin wall seen end on
// or a flat card is kept only where it really reaches into the view, not wherever its enclosing
// sphere would.
inline bool box_outside_view(const std::array<glm::vec4, 6>& planes, const glm::mat4& model, glm::vec3 low,
                             glm::vec3 high) {
    const glm::vec3 centre(model * glm::vec4((low + high) * 0.5f, 1.0f));
    const glm::vec3 half = (high - low) * 0.5f;
    const glm::vec3 axes[3] = {glm::vec3(model[0]) * half.x, glm::vec3(model[1]) * half.y,
                               glm::vec3(model[2]) * half.z};
    for (const auto& plane : planes) {
        const glm::vec3 normal(plane);
        const float reach = std::abs(glm::dot(normal, axes[0])) + std::abs(glm::dot(normal, axes[1])) +
                            std::abs(glm::dot(normal, axes[2]));
        if (glm::dot(normal, centre) + plane.w < -reach)
            return true;
    }
    return false;
}

}  // namespace velmora::desktop
