// The triangles the navigation mesh is built from, in world space.

#include "engine/navigation/nav_geometry.h"

#include <array>
#include <cmath>

namespace velmora {

// Collects boxes and capsules as one indexed triangle list, with a walkable flag per triangle and
// a bounding box around all vertices. Each shape first adds its corners through add_vertex, which
// returns their indices and widens the bounds, and then joins them through add_triangle, which
// reads those positions back to settle the winding. The first vertex sets both bounds outright,
// because growing them from their zero defaults would wrongly pull the origin in.
int NavGeometry::add_vertex(const glm::vec3& v) {
    if (vertices_.empty()) {
        low_ = high_ = v;
    } else {
        low_ = glm::min(low_, v);
        high_ = glm::max(high_, v);
    }
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return vertex_count() - 1;
}

// The indices must already exist in vertices_. The cross product gives the side the triangle
// faces; if that points towards `inside`, swapping two corners turns it round. Callers can
// therefore list corners in either direction, as long as `inside` lies within a convex shape.
void NavGeometry::add_triangle(int a, int b, int c, const glm::vec3& inside, bool walkable) {
    const auto at = [&](int i) {
        const auto k = static_cast<std::size_t>(i) * 3;
        return glm::vec3(vertices_[k], vertices_[k + 1], vertices_[k + 2]);
    };
    const glm::vec3 normal = glm::cross(at(b) - at(a), at(c) - at(a));
    const glm::vec3 outward = (at(a) + at(b) + at(c)) / 3.0f - inside;
    if (glm::dot(normal, outward) < 0.0f)
        std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
    walkable_.push_back(walkable);
}

void NavGeometry::add_box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half,
                          bool walkable) {
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: corner 5 is binary 101, so it lies at +x, -y, +z.
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                              (i & 4) ? half.z : -half.z);
        corner[static_cast<std::size_t>(i)] = add_vertex(center + rotation * local);
    }
    // Each face by the bit its corners share, on its low (0) or high (1) side.
    for (int axis = 0; axis < 3; ++axis) {
        const int bit = 1 << axis;
        const int u = 1 << ((axis + 1) % 3);
        const int v = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int base = side ? bit : 0;
            // Setting u, then v, then clearing u walks around the face's edge. For the high x side
            // the corners are 1, 3, 7 and 5, split into two triangles along the diagonal from 1 to
            // 7.
            const int a = corner[static_cast<std::size_t>(base)];
            const int b = corner[static_cast<std::size_t>(base | u)];
            const int c = corner[static_cast<std::size_t>(base | u | v)];
            const int d = corner[static_cast<std::size_t>(base | v)];
            add_triangle(a, b, c, center, walkable);
            add_triangle(a, c, d, center, walkable);
        }
    }
}

void NavGeometry::add_capsule(const glm::vec3& center, const glm::quat& rotation, float radius,
                              float half_length, bool walkable) {
    constexpr int sides = 8;
    // The prism's faces touch the round surface from outside, so the obstacle is never smaller.
    const float reach = radius / std::cos(glm::pi<float>() / sides);
    // The flat ends sit at the tips of the round caps: radius 0.5 and half_length 1 give 1.5 each
    // way.
    const float half = half_length + radius;
    std::array<int, sides> bottom{};
    std::array<int, sides> top{};
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
        const glm::vec3 ring(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
        bottom[static_cast<std::size_t>(i)] = add_vertex(center + rotation * (ring + glm::vec3(0, -half, 0)));
        top[static_cast<std::size_t>(i)] = add_vertex(center + rotation * (ring + glm::vec3(0, half, 0)));
    }
    for (int i = 0; i < sides; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto next = static_cast<std::size_t>((i + 1) % sides);
        add_triangle(bottom[k], bottom[next], top[next], center, walkable);
        add_triangle(bottom[k], top[next], top[k], center, walkable);
        // Each end is a fan from corner 0. Steps 0 and 7 would repeat that corner and give
        // triangles without area, so six triangles close each octagon.
        if (i > 0 && i < sides - 1) {
            add_triangle(bottom[0], bottom[k], bottom[next], center, walkable);
            add_triangle(top[0], top[k], top[next], center, walkable);
        }
    }
}

}  // namespace velmora
