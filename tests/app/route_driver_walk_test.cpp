// The route driver walks the nurse with the on-screen joystick alone, whichever way she faces.

#include <cmath>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/autopilot/route.h"
#include "app/autopilot/route_driver.h"
#include "app/autopilot/story_timeline.h"
#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

using app::autopilot::Route;
using app::autopilot::RouteDriver;
using app::autopilot::RouteStep;
using app::autopilot::StoryTimeline;

// The route driver walks the nurse with the on-screen joystick alone, whichever way she faces.
class RouteDriverWalkTest : public PlayerTest {
protected:
    // Plays one walk to `goal` on the floor; false with the driver's message when it gets stuck.
    bool walk_to(glm::vec2 goal, std::string& error) {
        RouteStep walk;
        walk.kind = RouteStep::Kind::walk;
        walk.point = goal;
        walk.near = 0.1f;
        walk.timeout = 5.0;
        walk.note = "a metre and a half";
        Route route;
        route.steps.push_back(walk);
        RouteDriver driver(engine_, timeline_, 1.0 / 60.0);
        return driver.play(route, error);
    }

    std::ostringstream timeline_text_;
    StoryTimeline timeline_{engine_, timeline_text_};
};

TEST_F(RouteDriverWalkTest, AWalkStraightAheadBehindOrToEitherSideOfHerMovesHer) {
    build_free();
    // A goal straight along one of her own axes is a full push on the stick's rim: the yaws are a
    // spread of them, the one a soak run stuck on (-176.1) among them.
    const float yaws[] = {0.0f, 90.0f, 180.0f, -90.0f, -176.1f, 33.3f, 147.9f, -61.7f, 212.4f};
    const char* sides[] = {"ahead", "behind", "left", "right"};
    for (const float yaw : yaws) {
        for (int side = 0; side < 4; ++side) {
            player->set_rotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
            const glm::vec3 here = player->position();
            const glm::vec2 forward{player->forward().x, player->forward().z};
            const glm::vec2 right{player->right().x, player->right().z};
            const glm::vec2 away[] = {forward, -forward, -right, right};
            const glm::vec2 goal = glm::vec2(here.x, here.z) + 1.5f * away[side];
            std::string error;
            EXPECT_TRUE(walk_to(goal, error)) << "yaw " << yaw << ", " << sides[side] << ": " << error;
            const glm::vec3 there = player->position();
            EXPECT_LT(glm::distance(glm::vec2(there.x, there.z), goal), 0.15f)
                << "yaw " << yaw << ", " << sides[side];
        }
    }
}

}  // namespace
}  // namespace velmora::testing
