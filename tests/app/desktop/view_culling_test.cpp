// Tests of src/app/desktop/view_culling.h: The six planes of the view volume, each as (normal.

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/view_culling.h"

// What the renderer leaves out of a frame: a box wholly behind one of the view's planes.
namespace velmora::desktop {
namespace {

constexpr float half_height_degrees = 30.0f;
constexpr float aspect = 16.0f / 9.0f;

// The nurse's view: at the origin looking along +z (the scene's frame is left-handed), 60 degrees
// high, 16:9, from 5 cm to 100 m.
std::array<glm::vec4, 6> nurses_view() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(2.0f * half_height_degrees), aspect, 0.05f, 100.0f);
    return view_planes(projection * view);
}

glm::mat4 placed(glm::vec3 at, glm::vec3 size, float turn_radians = 0.0f) {
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), at);
    const glm::mat4 turned = glm::rotate(moved, turn_radians, glm::vec3(0, 1, 0));
    return glm::scale(turned, size);
}

// A wall 10 cm thick, 2.5 m high and 3 m long, 6 m out along the view's right edge and `apart`
// metres outside it, running along the edge (or across it, turned a quarter more).
glm::mat4 wall_by_the_right_edge(float apart, bool across) {
    const float slope = std::tan(glm::radians(half_height_degrees)) * aspect;  // x / z along the edge
    const glm::vec3 along = glm::normalize(glm::vec3(slope, 0, 1));
    const glm::vec3 out = glm::normalize(glm::vec3(1, 0, -slope));
    const float turn = std::atan2(slope, 1.0f) + (across ? glm::half_pi<float>() : 0.0f);
    return placed(6.0f * along + apart * out, {0.1f, 2.5f, 3.0f}, turn);
}

bool sphere_outside(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (const auto& plane : planes) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius)
            return true;
    }
    return false;
}

TEST(ViewCullingTest, ABoxIsLeftOutOnlyWhenItLiesWhollyBehindAPlane) {
    struct Case {
        const char* what;
        glm::mat4 model;
        bool outside;
    };
    const Case cases[] = {
        {"a chair straight ahead", placed({0, 0, 5}, {0.5f, 1, 0.5f}), false},
        {"a chair behind her", placed({0, 0, -5}, {0.5f, 1, 0.5f}), true},
        {"a wall along the right edge, 30 cm outside it", wall_by_the_right_edge(0.3f, false), true},
        {"the same wall turned across the edge", wall_by_the_right_edge(0.3f, true), false},
        {"a wall along the edge, 3 cm inside it", wall_by_the_right_edge(-0.03f, false), false},
        {"the corridor's floor under her, reaching ahead", placed({0, -1, 0}, {2, 0.1f, 40}), false},
        {"a ceiling lamp above the top edge", placed({0, 3.5f, 5}, {0.6f, 0.1f, 0.6f}), true},
        {"a door past the far plane", placed({0, 0, 120}, {1, 2, 0.1f}), true},
    };
    const auto planes = nurses_view();
    for (const auto& c : cases)
        EXPECT_EQ(box_outside_view(planes, c.model, glm::vec3(-0.5f), glm::vec3(0.5f)), c.outside) << c.what;
}

TEST(ViewCullingTest, TheBoxLeavesOutWhatItsEnclosingSphereWouldHaveKept) {
    const auto planes = nurses_view();
    const glm::mat4 wall = wall_by_the_right_edge(0.3f, false);
    ASSERT_TRUE(box_outside_view(planes, wall, glm::vec3(-0.5f), glm::vec3(0.5f)));
    EXPECT_FALSE(sphere_outside(planes, glm::vec3(wall[3]), glm::length(glm::vec3(0.05f, 1.25f, 1.5f))));
    // A model's own box, off its origin, counts where it is: here it reaches back into the view.
    EXPECT_FALSE(box_outside_view(planes, wall, glm::vec3(-10.0f, -0.5f, -0.5f), glm::vec3(0.5f)));
}

}  // namespace
}  // namespace velmora::desktop
