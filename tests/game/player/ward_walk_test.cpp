// The real ward.

#include <string>

#include "engine/components/animator.h"
#include "engine/core/scene.h"
#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

// The real ward: the nurse starts each night in the lift, facing its doors (towards +z; the doors
// stand at z = -4). Once the night's opening frees her, the on-screen joystick walks her out.
class WardWalkTest : public PlayerTest {};

TEST_F(WardWalkTest, AJoystickDragWalksTheNurseOutOfTheLiftOnceTheRideHasFreedHer) {
    std::string error;
    ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
    Scene& scene = *engine_.scene();
    GameObject* nurse = scene.find("player");
    ASSERT_NE(nurse, nullptr);
    ASSERT_NE(nurse->get_component<CharacterControl>(), nullptr);
    GameObject* controls = scene.find("Panel_tombol2x_controller");
    EXPECT_EQ(controls, nullptr) << "the touch controls are hidden while the night opens";

    // The director's opening ride locks her and frees her at 13.25 s.
    run_seconds(13.0);
    EXPECT_FALSE(CharacterControl::canMove) << "locked while the lift rides up";
    run_seconds(1.0);
    ASSERT_TRUE(CharacterControl::canMove);
    // The doors open as the lift button inside the car opens them: its parent's aksi 1.
    scene.find("lift")->parent()->get_component<Animator>()->set_integer("aksi", 1);
    run_seconds(1.5);
    controls = scene.find("Panel_tombol2x_controller");
    ASSERT_NE(controls, nullptr) << "freeing the nurse shows the touch controls";

    GameObject* stick_object = scene.find("jsContainer");
    ASSERT_NE(stick_object, nullptr);
    const ScreenRect stick_rect = stick_object->get_component<RectTransform>()->screen_rect();
    const glm::vec3 from = nurse->position();
    ASSERT_LT(from.z, -4.0f) << "she starts inside the car";

    const glm::vec2 forward = stick_rect.center() + glm::vec2(0.0f, stick_rect.size().y / 2);
    press(0, forward);
    run_seconds(2.0);
    release(0, forward);
    step(2);

    const glm::vec3 to = nurse->position();
    EXPECT_GT(to.z, -3.0f) << "through the doors and past the lift closer box";
    EXPECT_NEAR(to.x, from.x, 0.05f) << "straight out along the car's middle line";
    EXPECT_NEAR(to.y, from.y, 0.05f) << "on the lobby floor";
    const glm::vec3 stopped = nurse->position();
    step(30);
    EXPECT_NEAR(glm::distance(nurse->position(), stopped), 0.0f, 1e-4f) << "the release stops her";
}

}  // namespace
}  // namespace velmora::testing
