// Tests of src/game/lighting/br_sc_lampu_kelap_kelip.h: A real-time light that flickers at random, with...

#include <algorithm>
#include <string>
#include <vector>

#include "engine/components/light.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "game/lighting/br_sc_lampu_kelap_kelip.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_lampu_kelap_kelip;

// Slack for step lengths: a wait can only end on a frame, so a step may last up to one frame
// longer than the time it drew.
constexpr double frame = 1.0 / 60.0;

// The lift light with its lamp model.
class FlickerTest : public EngineTest {
protected:
    void build() {
        Scene& scene = new_scene();
        terang = &scene.materials().add("m_terang");
        redup_1 = &scene.materials().add("m_redup_1");
        redup_2 = &scene.materials().add("m_redup_2");
        other = &scene.materials().add("m_lain");
        model = &scene.create_object("ceritanya_lampu_lift");
        renderer = &model->add_component<MeshRenderer>();
        // The model begins with a material that is none of the three lamp states, so finding
        // terang after build() shows that the component set it.
        renderer->set_materials({other});
        lamp = &scene.create_object("lampu_lift");
        light = &lamp->add_component<Light>();
        flicker = &lamp->add_component<br_sc_lampu_kelap_kelip>();
        flicker->r_ceritanya_lampu_lift = renderer;
        flicker->m_terang = terang;
        flicker->m_redup_1 = redup_1;
        flicker->m_redup_2 = redup_2;
        flicker->ceritanya_lampu_lift = model;
        start();
        step();
        // The trace starts empty for each test, so the helpers below see only what happens after
        // the set-up.
        engine_.trace().clear_recorded();
    }

    // Both limits belong to the brighter side: 0.75 gives terang, 0.74 and 0.35 give redup_1, and
    // 0.34 gives redup_2.
    Material* expected_for(float intensity) const {
        return intensity >= 0.75f ? terang : intensity >= 0.35f ? redup_1 : redup_2;
    }

    std::vector<double> flicker_starts() const {
        std::vector<double> times;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "sequence_started" && event.detail.value("name", "") == "Flicker")
                times.push_back(event.time);
        }
        return times;
    }

    // Adds one for a started Flicker sequence and takes one off for an ended one, which leaves the
    // number still running. This is right only while the trace is not cleared with a chain under
    // way, as its end would then be counted without its start.
    int flicker_chains_running() const {
        int running = 0;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.detail.value("name", "") != "Flicker")
                continue;
            running += event.kind == "sequence_started" ? 1 : event.kind == "sequence_ended" ? -1 : 0;
        }
        return running;
    }

    std::vector<std::string> logs() const {
        std::vector<std::string> lines;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "log")
                lines.push_back(event.detail.value("text", ""));
        }
        return lines;
    }

    Material *terang = nullptr, *redup_1 = nullptr, *redup_2 = nullptr, *other = nullptr;
    GameObject* model = nullptr;
    MeshRenderer* renderer = nullptr;
    GameObject* lamp = nullptr;
    Light* light = nullptr;
    br_sc_lampu_kelap_kelip* flicker = nullptr;
};

TEST_F(FlickerTest, StartsBrightAndIdleWithItsOwnLight) {
    build();
    // build() never assigns myLight, so the component has to find the Light on its own object.
    EXPECT_EQ(flicker->myLight, light);
    EXPECT_EQ(renderer->material(0), terang);
    step(60);
    EXPECT_EQ(light->intensity(), 1.0f);
    EXPECT_TRUE(flicker_starts().empty());
}

// Each step lasts 0.06 to 0.3 s (whole frames), heads from a dim light towards maxIntensity ± 1 and from a
// light brighter than 1 towards 0 ± 1; the model follows the light's intensity one frame late.
TEST_F(FlickerTest, StepsTargetsAndMaterialThresholds) {
    build();
    flicker->lampunya_error();
    float previous = light->intensity();
    float step_start = previous;
    bool saw_above_one = false;
    // The first 5 s run with maxIntensity 1.
    for (int i = 0; i < 290; ++i) {
        // Taken before the frame, so that a higher count afterwards marks this frame as one in
        // which a new step began.
        const auto starts_before = flicker_starts().size();
        step();
        // The material is compared with the intensity from before this frame. If the light falls
        // from 0.8 to 0.5, terang is still expected now and redup_1 one frame later.
        EXPECT_EQ(renderer->material(0), expected_for(previous)) << "frame " << i;
        const float now = light->intensity();
        if (flicker_starts().size() != starts_before) {
            step_start = now;
        } else {
            // Within a step the light moves from where it started towards a target in the allowed band.
            if (step_start > 1.0f) {
                // From above 1 the target is 0 ± 1, thus at most 1, so the light can only fall
                // during such a step.
                EXPECT_LE(now, step_start + 1e-5f);
            }
            // The two target bands are 0 to 2 from a dim light and -1 to 1 from a bright one;
            // together they give the limits -1 and 2.
            EXPECT_GE(now, -1.0f - 1e-5f);
            EXPECT_LE(now, 2.0f + 1e-5f);
        }
        saw_above_one = saw_above_one || now > 1.0f;
        previous = now;
    }
    // Without a light above 1 the falling case in the loop would never have been tested.
    EXPECT_TRUE(saw_above_one);
    const auto starts = flicker_starts();
    ASSERT_GT(starts.size(), 10u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double length = starts[i] - starts[i - 1];
        EXPECT_GE(length, 0.06 - 1e-9) << "step " << i;
        EXPECT_LE(length, 0.3 + frame + 1e-9) << "step " << i;
    }
}

TEST_F(FlickerTest, FaultyLampWeakensAndSettlesAtHalf) {
    build();
    flicker->lampunya_error();
    // Just past the 5 s mark at which maxIntensity falls to 0.25.
    run_seconds(5.05);
    EXPECT_FLOAT_EQ(flicker->maxIntensity, 0.25f);
    // From the first step that starts at most 1.25 bright, every step heads from a dim light to at most
    // 0.25 + 1 and a step from a brighter light only falls: the light never passes 1.25 again.
    for (bool settled = false; !settled;) {
        const auto starts = flicker_starts().size();
        step();
        settled = flicker_starts().size() != starts && light->intensity() <= 1.25f;
    }
    int steps_from_dim = 0;
    for (int i = 0; i < 300; ++i) {
        const auto starts = flicker_starts().size();
        // The brightness before the frame tells whether a step that begins in it started from a
        // dim light, the case that can rise towards 1.25.
        const float from = light->intensity();
        step();
        if (flicker_starts().size() != starts && from <= 1.0f)
            ++steps_from_dim;
        EXPECT_LE(light->intensity(), 1.25f + 1e-5f) << "frame " << i;
    }
    EXPECT_GT(steps_from_dim, 5) << "the weakened lamp was seen rising from a dim light";
    // Runs up to 12.6 s of engine time plus one frame, however many frames the loops above have
    // used.
    run_seconds(12.6 - engine_.time().time() + 1.0 / 60.0);
    EXPECT_TRUE(flicker->stop);
    EXPECT_EQ(light->intensity(), 0.5f);
    EXPECT_EQ(flicker_chains_running(), 0);
    const auto lines = logs();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_TRUE(line == "myeee1 :0.5" || line == "myeee2 :0.5") << line;
    // Two more seconds show that no chain begins again once stop is set.
    run_seconds(2.0);
    EXPECT_EQ(light->intensity(), 0.5f);
    EXPECT_EQ(flicker_chains_running(), 0);
}

// A second run adds a second chain; the stop ends both.
TEST_F(FlickerTest, SecondFaultyRunAddsAChainAndBothEnd) {
    build();
    flicker->lampunya_error();
    step(30);
    flicker->lampunya_error();
    step(2);
    EXPECT_EQ(flicker_chains_running(), 2);
    // The second run began half a second after the first, so 13 s more gives both of them time to
    // reach their end.
    run_seconds(13.0);
    EXPECT_EQ(flicker_chains_running(), 0);
    EXPECT_EQ(light->intensity(), 0.5f);
}

TEST_F(FlickerTest, LiftFallFlickersThenLeavesTheLightAndModelInactive) {
    build();
    // Set beforehand to show that the lift's fall clears an earlier stop; a lamp that had already
    // settled can flicker again.
    flicker->stop = true;
    flicker->lampunya_lift_jatuh();
    EXPECT_FALSE(flicker->stop);
    EXPECT_FLOAT_EQ(flicker->maxIntensity, 0.5f);
    run_seconds(4.2);
    EXPECT_TRUE(lamp->active_self());
    EXPECT_GT(flicker_starts().size(), 10u);
    // The light is still active at 4.2 s and gone by 4.3 s, so the fall's flicker ends between the
    // two.
    run_seconds(0.1);
    EXPECT_FALSE(lamp->active_self());
    EXPECT_FALSE(model->active_self());
    // The lamp's object carries the flicker component itself, so its chains must have ended too
    // and not merely be hidden with it.
    EXPECT_EQ(flicker_chains_running(), 0);
    EXPECT_EQ(engine_.scene()->running_sequence_count(), 0);
}

}  // namespace
}  // namespace velmora::testing
