// The primitives: at each detail the same shape in the same unit box, outward normals, no triangle of
// no area, fewer triangles the smaller the shape is on screen, and every closed one wound outward.
#include "app/desktop/primitive_meshes.h"
#include <string>

#include <gtest/gtest.h>

namespace {

using velmora::desktop::detail_for;
using velmora::desktop::has_detail_levels;
using velmora::desktop::is_closed;
using velmora::desktop::MeshDetail;
using velmora::desktop::MeshVertex;
using velmora::desktop::primitive_parts;
using velmora::desktop::primitive_triangles;

constexpr MeshDetail details[] = {MeshDetail::fine, MeshDetail::medium, MeshDetail::coarse};
const char* const round_meshes[] = {"sphere", "capsule", "cylinder"};

TEST(PrimitiveMeshes, EveryDetailFillsTheUnitBoxWithOutwardFacesOfSomeArea) {
    for (const char* name : round_meshes) {
        for (MeshDetail detail : details) {
            const auto triangles = primitive_triangles(name, detail);
            ASSERT_FALSE(triangles.empty()) << name;
            ASSERT_EQ(triangles.size() % 3, 0u) << name;
            glm::vec3 low(1e9f), high(-1e9f);
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                const glm::vec3 a = triangles[i].position, b = triangles[i + 1].position,
                                c = triangles[i + 2].position;
                EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 1e-7f) << name << " triangle " << i / 3;
                for (int k = 0; k < 3; ++k) {
                    const MeshVertex& v = triangles[i + k];
                    low = glm::min(low, v.position);
                    high = glm::max(high, v.position);
                    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
                    // Every surface of these is convex round the centre: a normal never points in.
                    EXPECT_GE(glm::dot(v.normal, v.position), -1e-5f) << name;
                }
            }
            // The box's height and its width along x, the axis a ring's first vertex lies on.
            EXPECT_NEAR(low.y, -0.5f, 1e-5f) << name;
            EXPECT_NEAR(high.y, 0.5f, 1e-5f) << name;
            EXPECT_NEAR(low.x, -0.5f, 1e-5f) << name;
            EXPECT_NEAR(high.x, 0.5f, 1e-5f) << name;
        }
    }
}

// Back faces are culled from outside a closed primitive, so every triangle must turn the same way: its
// corners counter-clockwise round the normal that points out of the shape (away from its centre, as
// each is convex round it). A triangle turned the other way would vanish from the outside.
TEST(PrimitiveMeshes, EveryTriangleOfAClosedPrimitiveWindsRoundItsOutwardNormal) {
    for (const char* name : {"sphere", "capsule", "cylinder", "cube", "bed"}) {
        EXPECT_TRUE(is_closed(name)) << name;
        for (MeshDetail detail : details) {
            const auto triangles = primitive_triangles(name, detail);
            int inward = 0;
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                const glm::vec3 a = triangles[i].position, b = triangles[i + 1].position,
                                c = triangles[i + 2].position;
                if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f) <= 0.0f)
                    ++inward;
            }
            EXPECT_EQ(inward, 0) << name << " of " << triangles.size() / 3 << " triangles";
        }
    }
    for (const char* name : {"plane", "quad"})
        EXPECT_FALSE(is_closed(name)) << name << " is seen from both sides";
}

TEST(PrimitiveMeshes, CoarserDetailsHaveFewerTrianglesAndFlatOnesHaveNoLevels) {
    for (const char* name : round_meshes) {
        EXPECT_TRUE(has_detail_levels(name));
        const auto fine = primitive_triangles(name, MeshDetail::fine).size();
        const auto medium = primitive_triangles(name, MeshDetail::medium).size();
        const auto coarse = primitive_triangles(name, MeshDetail::coarse).size();
        EXPECT_LT(medium, fine) << name;
        EXPECT_LT(coarse, medium) << name;
        EXPECT_LE(coarse * 3, fine) << name;
    }
    for (const char* name : {"cube", "plane", "quad", "bed"}) {
        EXPECT_FALSE(has_detail_levels(name)) << name;
        EXPECT_EQ(primitive_triangles(name, MeshDetail::coarse).size(),
                  primitive_triangles(name, MeshDetail::fine).size())
            << name;
    }
}

TEST(PrimitiveMeshes, TheDetailFollowsTheSizeOnScreen) {
    const struct {
        float radius_pixels;
        MeshDetail detail;
    } cases[] = {{0.0f, MeshDetail::coarse},  {12.9f, MeshDetail::coarse}, {13.0f, MeshDetail::medium},
                 {28.9f, MeshDetail::medium}, {29.0f, MeshDetail::fine},   {2000.0f, MeshDetail::fine}};
    for (const auto& c : cases)
        EXPECT_EQ(detail_for(c.radius_pixels), c.detail) << c.radius_pixels;
}

// Each part wears one material slot. The parts follow one another over every triangle; a screen box's
// second part is its front face alone, the +z face the box looks towards, so the screen's material
// lights that face and the rest of the box keeps slot 0's.
TEST(PrimitiveMeshes, TheScreenBoxsSecondPartIsItsFrontFace) {
    for (const char* name : {"cube", "sphere", "quad", "bed", "screen_box"}) {
        const auto parts = primitive_parts(name);
        int next = 0;
        for (const auto& part : parts) {
            EXPECT_EQ(part.first, next) << name;
            EXPECT_GT(part.count, 0) << name;
            EXPECT_EQ(part.count % 3, 0) << name;
            next += part.count;
        }
        EXPECT_EQ(next, static_cast<int>(primitive_triangles(name).size())) << name;
        EXPECT_EQ(parts.size(), std::string(name) == "screen_box" ? 2u : 1u) << name;
    }
    const auto box = primitive_triangles("screen_box");
    EXPECT_EQ(box.size(), primitive_triangles("cube").size()) << "the same box as a cube";
    const auto front = primitive_parts("screen_box")[1];
    for (int i = front.first; i < front.first + front.count; ++i) {
        EXPECT_EQ(box[i].normal, glm::vec3(0, 0, 1)) << "corner " << i;
        EXPECT_FLOAT_EQ(box[i].position.z, 0.5f) << "corner " << i;
    }
}

}  // namespace
