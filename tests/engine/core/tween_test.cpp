// Tests of src/engine/core/tween.h: A value animated over a duration of scaled time.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/animator.h"
#include "engine/components/tween_animation.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, AnimatesOnScaledTimeAndCallsItsCompletionOnce) {
    auto& bar = new_scene().create_object("image_progressbar");
    bar.set_local_scale({0, 1, 1});
    start();
    int completions = 0;
    engine_.scene()->tween_scale_x(bar, 1.0f, 3.5).on_complete([&] { ++completions; });
    // Half of 3.5 s, so the scale in x is half way from 0 to 1. The 10 s at scale 0 add nothing,
    // and the second 1.75 s bring it to its end.
    run_seconds(1.75);
    EXPECT_NEAR(bar.local_scale().x, 0.5f, 0.01f);
    engine_.set_time_scale(0);
    run_seconds(10);
    EXPECT_NEAR(bar.local_scale().x, 0.5f, 0.01f);
    engine_.set_time_scale(1);
    run_seconds(1.75);
    EXPECT_FLOAT_EQ(bar.local_scale().x, 1.0f);
    EXPECT_EQ(completions, 1);
    run_seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine_.scene()->active_tween_count(), 0);
}

TEST_F(TweenTest, IsKilledWithItsTargetAndNeverCompletes) {
    auto& target = new_scene().create_object("mother");
    start();
    int completions = 0;
    engine_.scene()->tween_scale(target, {2, 2, 2}, 1.0).on_complete([&] { ++completions; });
    engine_.scene()->destroy(&target);
    // Twice the tween's duration, so a completion that was still to come would have shown.
    run_seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine_.scene()->active_tween_count(), 0);
}

TEST_F(TweenTest, ZeroDurationLandsAtItsEndOnTheNextFrame) {
    auto& target = new_scene().create_object("bar");
    start();
    // -1 is neither the start nor the end value, so it would reveal a callback that was not
    // called.
    float value = -1;
    engine_.scene()->tween(&target, 0.0f, 4.0f, 0.0, [&](float v) { value = v; });
    step();
    EXPECT_FLOAT_EQ(value, 4.0f);
}

// A tween a completion starts (the next leg of an animation) takes its first step on the next frame,
// as every tween does, not in the frame that started it.
TEST_F(TweenTest, ATweenStartedByACompletionTakesItsFirstStepOnTheNextFrame) {
    auto& target = new_scene().create_object("bar");
    start();
    constexpr double frame = 1.0 / 60.0;
    std::vector<float> second;
    engine_.scene()->tween(&target, 0.0f, 1.0f, 2 * frame, [](float) {}).on_complete([&] {
        engine_.scene()->tween(&target, 0.0f, 6.0f, 6 * frame, [&](float v) { second.push_back(v); });
    });
    step(2, frame);
    EXPECT_EQ(engine_.scene()->active_tween_count(), 1) << "the first is over, the second waits";
    EXPECT_TRUE(second.empty()) << "the second moved in the frame it was started";
    step(1, frame);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 1.0f, 1e-4f) << "one frame of six";
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Plain values only: no references to resolve.
class NoReferences final : public BindContext {
public:
    GameObject* object_by_id(int) override { return nullptr; }
    Material* material(const std::string&) override { return nullptr; }
    AudioClip* clip(const std::string&) override { return nullptr; }
};

// assign() returns an error text, empty on success. The name must be a field the component's type
// has, as the result of field() is used straight away. A failed ASSERT leaves only this function,
// not the test that called it.
void set_field(Component& component, const char* name, const nlohmann::json& value) {
    NoReferences none;
    ASSERT_EQ(component.type().field(name)->assign(component, value, none), "") << name;
}

TEST_F(TweenTest, SettingAksiPlaysThePoseTweensBelowTheAnimator) {
    auto& scene = new_scene();
    auto& door = scene.create_object("pintu_kamar_mandi");
    auto& animator = door.add_component<Animator>();
    auto& leaf = scene.create_object("daun_pintu", 0, &door);
    auto& open = leaf.add_component<TweenAnimation>();
    auto& close = leaf.add_component<TweenAnimation>();
    start();
    // Set up by hand what the scene file would say.
    set_field(open, "tween_id", "aksi:1");
    set_field(close, "tween_id", "aksi:2");
    set_field(open, "property", "rotation");
    set_field(open, "to", nlohmann::json::array({0, 90, 0}));
    set_field(open, "duration", 1.0);
    set_field(close, "property", "rotation");
    set_field(close, "to", nlohmann::json::array({0, 0, 0}));
    set_field(close, "duration", 1.0);
    // The ids join the parameter's name and a value: setting "aksi" to 1 plays the tween "aksi:1"
    // on the child, and 2 plays "aksi:2".
    animator.set_integer("aksi", 1);
    run_seconds(0.5);
    animator.set_integer("aksi", 2);  // closing half way: the opening stops, the closing takes over
    // The closing needs its full second although the door is only half open, and it must end at 0:
    // an opening still running would pull the angle towards 90.
    run_seconds(1.0);
    EXPECT_NEAR(euler_degrees_from_quat(leaf.local_rotation()).y, 0.0f, 0.5f);
    animator.set_integer("aksi", 1);
    run_seconds(1.0);
    EXPECT_NEAR(euler_degrees_from_quat(leaf.local_rotation()).y, 90.0f, 0.5f);
}

// A walk: the limb blends into the middle of its swing, then swings either way about it once a period
// for as long as the pose holds; the next pose stops it where it is and blends from there.
TEST_F(TweenTest, ASwingingPoseArrivesThenSwingsAboutItsRotationUntilTheNextPose) {
    auto& scene = new_scene();
    auto& girl = scene.create_object("cewek");
    auto& animator = girl.add_component<Animator>();
    auto& hip = scene.create_object("cewek_paha_kiri", 0, &girl);
    auto& walk = hip.add_component<TweenAnimation>();
    auto& stand = hip.add_component<TweenAnimation>();
    start();
    set_field(walk, "tween_id", "aksi:3");
    set_field(walk, "property", "rotation");
    set_field(walk, "to", nlohmann::json::array({-5, 0, 0}));
    set_field(walk, "duration", 0.25);
    set_field(walk, "swing", nlohmann::json::array({20, 0, 0}));
    set_field(walk, "period", 1.0);
    set_field(stand, "tween_id", "aksi:2");
    set_field(stand, "property", "rotation");
    set_field(stand, "to", nlohmann::json::array({0, 0, 0}));
    set_field(stand, "duration", 0.25);
    auto pitch = [&] {
        const float x = euler_degrees_from_quat(hip.local_rotation()).x;
        return x > 180.0f ? x - 360.0f : x;
    };
    animator.set_integer("aksi", 3);
    run_seconds(0.25);
    EXPECT_NEAR(pitch(), -5.0f, 0.5f);
    // A quarter and three quarters of a period on: the swing's two ends.
    run_seconds(0.25);
    EXPECT_NEAR(pitch(), 15.0f, 1.0f);
    run_seconds(0.5);
    EXPECT_NEAR(pitch(), -25.0f, 1.0f);
    // Many periods on it still swings, as far each way.
    run_seconds(10.0);
    EXPECT_NEAR(pitch(), -25.0f, 1.0f);
    animator.set_integer("aksi", 2);
    run_seconds(2.0);
    EXPECT_NEAR(pitch(), 0.0f, 0.5f);
    EXPECT_EQ(scene.active_tween_count(), 0) << "the swing ended with the pose";
}

}  // namespace
}  // namespace velmora::testing
