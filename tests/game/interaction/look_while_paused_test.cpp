// While the game is paused the look ray sets nothing off. A look event seen in the frame the pause
// is tapped (the lift doors on the ninth night) would hide the controls under the pause panel, and
// the resume would bring them back over the conversation it starts; it now waits for the resume.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

class LookWhilePausedTest : public testing::WardNight {
protected:
    // The nurse in the lift, her eyes level with the inside of the doors and facing them.
    void face_the_doors() {
        OPEN_NIGHT(8);
        run(14.0);
        GameObject& doors = object("Cube_pembuka_lift_setengah");
        doors.set_active(true);
        GameObject& nurse = object("player");
        const glm::vec3 target = doors.position();
        nurse.set_position(glm::vec3(target.x, nurse.position().y, target.z - 1.0f));
        nurse.set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        GameObject& eyes = object("MainCamera_player");
        eyes.set_position(glm::vec3(target.x, target.y, target.z - 1.0f));
        eyes.set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
};

TEST_F(LookWhilePausedTest, ALookInThePauseWaitsForTheResumeAndTheControlsStayHidden) {
    ASSERT_NO_FATAL_FAILURE(face_the_doors());
    ASSERT_TRUE(shown("Panel_tombol2x_controller"));
    component<Button>("Button_pause").click();
    step(5, frame);
    EXPECT_FALSE(shown("Panel_bg_dialog")) << "the conversation started in the pause";
    EXPECT_TRUE(shown("Cube_pembuka_lift_setengah"));

    component<Button>("Button_lanjut").click();
    step(2, frame);
    EXPECT_TRUE(shown("Panel_bg_dialog")) << "the look did nothing after the resume";
    EXPECT_FALSE(shown("Panel_tombol2x_controller")) << "the controls are up over the conversation";
}

}  // namespace
}  // namespace velmora::game
