// The view's shake from camera-shake impulses: none until one fires, a turn of the view that fades
// over the impulse's duration, and none again once it is over.
#include "app/desktop/camera_shake.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using velmora::desktop::camera_shake;
using velmora::desktop::camera_shake_turn;

// How far the shake turns the view's forward, in radians.
float turn_of(const glm::mat4& shake) {
    const glm::vec3 forward = glm::vec3(shake * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    return std::acos(std::clamp(forward.z / glm::length(forward), -1.0f, 1.0f));
}

class CameraShake : public velmora::testing::EngineTest {
protected:
    velmora::ImpulseSource& make_impulse() {
        auto& scene = new_scene();
        auto& impulse = scene.create_object("screenShake").add_component<velmora::ImpulseSource>();
        start();
        return impulse;
    }
};

TEST_F(CameraShake, NothingShakesUntilAnImpulseFires) {
    make_impulse();
    step(30);
    EXPECT_EQ(camera_shake(*engine_.scene()), glm::mat4(1.0f));
}

TEST_F(CameraShake, AnImpulseTurnsTheViewWithinAFadingBoundUntilItsDurationIsOver) {
    auto& impulse = make_impulse();
    step(5);
    impulse.generate_impulse();
    const double fired = impulse.last_impulse_at();
    float largest = 0.0f;
    // Every frame of the impulse's duration (0.3 s by default) at 60 frames a second.
    for (int frame = 0; engine_.scene()->time().time() - fired < impulse.duration() - 1e-6; ++frame) {
        const float since = static_cast<float>(engine_.scene()->time().time() - fired);
        const float fade = 1.0f - since / impulse.duration();
        const float turn = turn_of(camera_shake(*engine_.scene()));
        // Pitch, yaw and roll each stay inside the fading envelope.
        EXPECT_LE(turn, 2.0f * camera_shake_turn * impulse.strength() * fade * fade + 1e-5f)
            << "frame " << frame;
        largest = std::max(largest, turn);
        step();
    }
    EXPECT_GT(largest, camera_shake_turn * 0.3f) << "the view visibly shakes";
    step();
    EXPECT_EQ(camera_shake(*engine_.scene()), glm::mat4(1.0f)) << "over once the duration has passed";
}

TEST_F(CameraShake, ASecondImpulseShakesAgain) {
    auto& impulse = make_impulse();
    impulse.generate_impulse();
    run_seconds(1.0);
    ASSERT_EQ(camera_shake(*engine_.scene()), glm::mat4(1.0f));
    impulse.generate_impulse();
    step();
    EXPECT_GT(turn_of(camera_shake(*engine_.scene())), 0.0f);
}

}  // namespace
