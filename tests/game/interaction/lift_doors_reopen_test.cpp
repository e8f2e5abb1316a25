// The lift's doors close behind the nurse as she steps out into the lobby. Backing into the car
// while they shut opens them again, as a lift's doors do: she was shut in the car for good, with its
// button spent. Stepping out once more closes them, and the night is set going only once.
#include <gtest/gtest.h>

#include "engine/components/animator.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

class LiftDoorsReopenTest : public testing::WardNight {
protected:
    void stand_at(float z) {
        GameObject& nurse = object("player");
        nurse.set_position(glm::vec3(4.0f, nurse.position().y, z));
        step(3, frame);
    }
    int doors() { return component<Animator>("pintu_lift").get_integer("aksi"); }
    int times_set_going() {
        int n = 0;
        for (const auto& e : engine_.trace().recorded())
            n += e.kind == "sequence_started" && e.detail.value("name", "") == "mulai" ? 1 : 0;
        return n;
    }
};

TEST_F(LiftDoorsReopenTest, BackingIntoTheCarWhileTheDoorsShutOpensThemAgain) {
    OPEN_NIGHT(0);
    run(14.0);
    // The door button opened them; she stands in the car.
    component<Animator>("pintu_lift").set_integer("aksi", 1);
    stand_at(-4.8f);

    stand_at(-3.0f);  // into the closer, in the lobby
    EXPECT_EQ(doors(), 2);
    EXPECT_EQ(times_set_going(), 1);

    stand_at(-4.8f);  // back into the car as they shut
    EXPECT_EQ(doors(), 1) << "she is shut in the car";

    stand_at(-3.0f);  // out again
    EXPECT_EQ(doors(), 2);
    stand_at(-1.8f);  // on into the lobby: they stay shut
    EXPECT_EQ(doors(), 2);
    EXPECT_EQ(times_set_going(), 1) << "the night was set going twice";
}

}  // namespace
}  // namespace velmora::game
