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
  run_seconds(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine_.scene()->active_tween_count(), 0);
}

TEST_F(TweenTest, ZeroDurationLandsAtItsEndOnTheNextFrame) {
  auto& target = new_scene().create_object("bar");
  start();
  float value = -1;
  engine_.scene()->tween(&target, 0.0f, 4.0f, 0.0, [&](float v) { value = v; });
  step();
  EXPECT_FLOAT_EQ(value, 4.0f);
}

}  // namespace
}  // namespace velmora::testing
