// Tests of src/engine/components/rig.h: A look-at rig on a character's head.

#include <cmath>

#include <glm/glm.hpp>

#include "engine/components/camera.h"
#include "engine/components/rig.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

// A head at the origin facing +z, and the player's camera where each test puts it.
class RigTest : public EngineTest {
protected:
    void SetUp() override {
        auto& scene = new_scene();
        auto& body = scene.create_object("anak_kecil");
        head_ = &scene.create_object("rig_kepala_anak_kecil", 0, &body);
        rig_ = &head_->add_component<Rig>();
        camera_ = &scene.create_object("MainCamera_player");
        camera_->set_tag("MainCamera");
        camera_->add_component<Camera>();
        start();
    }

    // Degrees between the head's forward and the direction to the camera.
    float off_target() const {
        const glm::vec3 to_camera = glm::normalize(camera_->position() - head_->position());
        return glm::degrees(std::acos(std::clamp(glm::dot(head_->forward(), to_camera), -1.0f, 1.0f)));
    }
    float turned_from_rest() const {
        return glm::degrees(std::acos(std::clamp(head_->forward().z, -1.0f, 1.0f)));
    }

    GameObject* head_ = nullptr;
    GameObject* camera_ = nullptr;
    Rig* rig_ = nullptr;
};

TEST_F(RigTest, WhileWeightedTheHeadTurnsTowardTheCameraOverSeveralFramesAndThenHoldsOnIt) {
    camera_->set_position({1.0f, 0.8f, 2.0f});
    rig_->set_weight(1.0f);
    const float before = off_target();
    step();
    const float after_one_frame = off_target();
    EXPECT_LT(after_one_frame, before);
    EXPECT_GT(after_one_frame, before * 0.5f) << "a head turns smoothly, not in one frame";
    run_seconds(2.0);
    EXPECT_LT(off_target(), 1.0f);
    // It keeps following as the player moves.
    camera_->set_position({-1.5f, 0.0f, 2.0f});
    run_seconds(2.0);
    EXPECT_LT(off_target(), 1.0f);
}

TEST_F(RigTest, AtWeightZeroTheHeadIsLeftToThePoseAndEasesBackToItAfterFollowing) {
    camera_->set_position({1.0f, 0.0f, 2.0f});
    run_seconds(1.0);
    EXPECT_LT(turned_from_rest(), 0.01f) << "an unweighted rig does not follow";
    // A pose turns the head while the rig is at rest: the rig leaves it there and takes it as rest.
    head_->set_local_euler({20.0f, 0.0f, 0.0f});
    run_seconds(1.0);
    EXPECT_NEAR(euler_degrees_from_quat(head_->local_rotation()).x, 20.0f, 0.01f);

    rig_->set_weight(1.0f);
    run_seconds(2.0);
    EXPECT_LT(off_target(), 1.0f);
    rig_->set_weight(0.0f);
    step();
    EXPECT_GT(
        glm::degrees(std::acos(std::clamp(
            std::abs(glm::dot(head_->local_rotation(), quat_from_euler_degrees({20, 0, 0}))), 0.0f, 1.0f))) *
            2.0f,
        1.0f)
        << "it eases back, it does not snap";
    run_seconds(3.0);
    const glm::vec3 back = euler_degrees_from_quat(head_->local_rotation());
    EXPECT_NEAR(back.x, 20.0f, 0.05f);
    EXPECT_NEAR(back.y, 0.0f, 0.05f);
    // Settled again, the next pose is its own.
    head_->set_local_euler({0.0f, 0.0f, 10.0f});
    run_seconds(0.5);
    EXPECT_NEAR(euler_degrees_from_quat(head_->local_rotation()).z, 10.0f, 0.01f);
}

TEST_F(RigTest, TheHeadTurnsNoFurtherThanANeckAndNotAtAllWhileTheGameIsPaused) {
    camera_->set_position({0.0f, 0.0f, -3.0f});  // right behind the head
    rig_->set_weight(1.0f);
    engine_.set_time_scale(0);
    run_seconds(1.0);
    EXPECT_LT(turned_from_rest(), 0.01f);
    engine_.set_time_scale(1);
    run_seconds(3.0);
    EXPECT_NEAR(turned_from_rest(), 75.0f, 0.5f);
}

}  // namespace
}  // namespace velmora::testing
