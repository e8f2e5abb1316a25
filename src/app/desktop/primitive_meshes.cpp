// How finely a round primitive (sphere, capsule, cylinder) is cut into triangles.

#include "app/desktop/primitive_meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::desktop {
namespace {

// Segments round the axis and rings from the equator to a pole for each detail.
struct Cut {
    int segments, pole_steps;
};

Cut cut_of(MeshDetail detail) {
    switch (detail) {
        case MeshDetail::coarse:
            return {8, 2};
        case MeshDetail::medium:
            return {12, 3};
        case MeshDetail::fine:
            break;
    }
    return {24, 8};
}

void add_quad(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    out.insert(out.end(), {{a, n}, {b, n}, {c, n}, {a, n}, {c, n}, {d, n}});
}

constexpr int corners_per_face = 6;

// The faces in the order -x, +x, -y, +y, -z, +z: the front (+z) face comes last.
std::vector<MeshVertex> cube() {
    std::vector<MeshVertex> out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            add_quad(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return out;
}

// A surface of revolution about y from a profile of (radius, height, normal radial, normal y) rings.
struct Ring {
    float radius, y, normal_radial, normal_y;
};

bool degenerate(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-7f;
}

// Neighbouring rings at the same place (a cap's rim, where the normal turns) or at a pole would
// only add triangles of no area, which cost a software renderer as much to set up as any other.
std::vector<MeshVertex> revolve(const std::vector<Ring>& rings, int segments) {
    std::vector<MeshVertex> out;
    auto at = [](const Ring& ring, float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        return MeshVertex{
            {ring.radius * c, ring.y, ring.radius * s},
            glm::normalize(glm::vec3(ring.normal_radial * c, ring.normal_y, ring.normal_radial * s))};
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int i = 0; i < segments; ++i) {
            const float a0 =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
            const MeshVertex p00 = at(rings[r], a0), p01 = at(rings[r], a1);
            const MeshVertex p10 = at(rings[r + 1], a0), p11 = at(rings[r + 1], a1);
            for (const auto& triangle : {std::array{p00, p10, p11}, std::array{p00, p11, p01}}) {
                if (!degenerate(triangle[0], triangle[1], triangle[2]))
                    out.insert(out.end(), triangle.begin(), triangle.end());
            }
        }
    }
    return out;
}

std::vector<MeshVertex> cylinder(Cut cut) {
    return revolve({{0.0f, -0.5f, 0.0f, -1.0f},
                    {0.5f, -0.5f, 0.0f, -1.0f},
                    {0.5f, -0.5f, 1.0f, 0.0f},
                    {0.5f, 0.5f, 1.0f, 0.0f},
                    {0.5f, 0.5f, 0.0f, 1.0f},
                    {0.0f, 0.5f, 0.0f, 1.0f}},
                   cut.segments);
}

// Half-sphere rings of the given radius from the equator to a pole, shifted by `centre` in y.
void hemisphere(std::vector<Ring>& rings, float radius, float centre, bool top, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(top ? i : steps - i) / steps;
        const float angle = t * std::numbers::pi_v<float> * 0.5f;
        const float sign = top ? 1.0f : -1.0f;
        rings.push_back({radius * std::cos(angle), centre + sign * radius * std::sin(angle), std::cos(angle),
                         sign * std::sin(angle)});
    }
}

std::vector<MeshVertex> sphere(Cut cut) {
    std::vector<Ring> rings;
    hemisphere(rings, 0.5f, 0.0f, false, cut.pole_steps);
    hemisphere(rings, 0.5f, 0.0f, true, cut.pole_steps);
    return revolve(rings, cut.segments);
}

// A capsule of height 1 and diameter 0.5 fills a unit box badly, so it keeps the usual proportions
// (height twice the diameter) inside the unit box: radius 0.25.
std::vector<MeshVertex> capsule(Cut cut) {
    std::vector<Ring> rings;
    hemisphere(rings, 0.25f, -0.25f, false, cut.pole_steps);
    hemisphere(rings, 0.25f, 0.25f, true, cut.pole_steps);
    auto out = revolve(rings, cut.segments);
    // Widen x and z back to the unit box so the size's x and z are the capsule's diameter.
    for (auto& vertex : out) {
        vertex.position.x *= 2.0f;
        vertex.position.z *= 2.0f;
    }
    return out;
}

std::vector<MeshVertex> cut_triangles(const std::string& mesh, MeshDetail detail) {
    if (mesh == "plane") {
        std::vector<MeshVertex> out;
        add_quad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
        return out;
    }
    if (mesh == "quad") {
        std::vector<MeshVertex> out;
        add_quad(out, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
        return out;
    }
    if (mesh == "cylinder")
        return cylinder(cut_of(detail));
    if (mesh == "sphere")
        return sphere(cut_of(detail));
    if (mesh == "capsule")
        return capsule(cut_of(detail));
    // Cubes, and named models until they have meshes of their own, draw as their bounding box.
    return cube();
}

}  // namespace

MeshDetail detail_for(float radius_pixels) {
    // The widest gap between a circle of r pixels and its n-gon is r (1 - cos(pi / n)): about a pixel
    // at 13 pixels for 8 segments and at 29 for 12.
    if (radius_pixels < 13.0f)
        return MeshDetail::coarse;
    if (radius_pixels < 29.0f)
        return MeshDetail::medium;
    return MeshDetail::fine;
}

bool is_primitive(const std::string& mesh) {
    return mesh == "cube" || mesh == "plane" || mesh == "quad" || mesh == "screen_box" ||
           has_detail_levels(mesh);
}

bool has_detail_levels(const std::string& mesh) {
    return mesh == "cylinder" || mesh == "sphere" || mesh == "capsule";
}

bool is_closed(const std::string& mesh) {
    return mesh != "plane" && mesh != "quad";
}

std::vector<MeshVertex> primitive_triangles(const std::string& mesh, MeshDetail detail) {
    auto triangles = cut_triangles(mesh, detail);
    // Every triangle wound the same way round its outward normal, so that back faces can be culled.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3 a = triangles[i].position, b = triangles[i + 1].position,
                        c = triangles[i + 2].position;
        const glm::vec3 outward = triangles[i].normal + triangles[i + 1].normal + triangles[i + 2].normal;
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
            std::swap(triangles[i + 1], triangles[i + 2]);
    }
    return triangles;
}

std::vector<MeshPart> primitive_parts(const std::string& mesh, MeshDetail detail) {
    const int corners = static_cast<int>(primitive_triangles(mesh, detail).size());
    if (mesh == "screen_box")
        return {{0, corners - corners_per_face}, {corners - corners_per_face, corners_per_face}};
    return {{0, corners}};
}

}  // namespace velmora::desktop
