// Tests of src/game/lighting/br_sc_lampu_emergency_nyala.h: The red emergency lamp.

#include <string>
#include <vector>

#include "engine/components/light.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/lighting/br_sc_lampu_emergency_nyala.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_lampu_emergency_nyala;

// Drives one emergency lamp through its alarm and checks, frame by frame, which lens carries the
// lit material and whether the glow object is shown. An alarm is raised by writing the component's
// two fields, which its next update picks up, and it is ended through mematikan_alarm(). One cycle
// is 15 frames off and 15 frames on, and the next cycle begins one frame after the last has ended,
// so the tests count their frames from the one that starts a cycle. Tests call build() before
// anything else, as it creates the scene and runs the first frame.
class EmergencyLampTest : public EngineTest {
protected:
    void build() {
        Scene& scene = new_scene();
        frame_m = &scene.materials().add("m_rangka");
        mati = &scene.materials().add("m_lampu_mati");
        nyala = &scene.materials().add("m_lampu_nyala");
        lamp = &scene.create_object("emergency_lamp");
        renderer = &lamp->add_component<MeshRenderer>();
        // Both lenses begin with the lit material, so finding them dark after build() shows that
        // the component switched them off. Slot 0 is the frame, which must keep its own material.
        renderer->set_materials({frame_m, nyala, nyala});
        glow = &scene.create_object("lampu_emergency_nyala", 0, lamp);
        glow_light = &glow->add_component<Light>();
        glow_light->set_intensity(2.5f);
        alarm = &lamp->add_component<br_sc_lampu_emergency_nyala>();
        alarm->lampu_emergency_nyala = glow;
        alarm->emergency_lamp = renderer;
        alarm->m_lampu_mati = mati;
        alarm->m_lampu_nyala = nyala;
        start();
        step();
    }

    void raise(int id) {
        alarm->id_lampu_emergency_nyala = id;
        alarm->ada_panggilan_darurat = true;
    }

    // (lens 1 lit, lens 2 lit, glow shown)
    std::vector<bool> state() const {
        // The lenses are compared by pointer with nyala, so a lens holding some other material
        // counts as unlit.
        return {renderer->material(1) == nyala, renderer->material(2) == nyala, glow->active_self()};
    }

    Material *frame_m = nullptr, *mati = nullptr, *nyala = nullptr;
    GameObject* lamp = nullptr;
    GameObject* glow = nullptr;
    Light* glow_light = nullptr;
    MeshRenderer* renderer = nullptr;
    br_sc_lampu_emergency_nyala* alarm = nullptr;
};

TEST_F(EmergencyLampTest, QuietAtStart) {
    build();
    EXPECT_FALSE(alarm->sekali);
    EXPECT_EQ(renderer->material(1), mati);
    EXPECT_EQ(renderer->material(0), frame_m);
    EXPECT_FALSE(glow->active_self());
    step(60);
    EXPECT_FALSE(glow->active_self());
}

// Off 0.25 s, on 0.25 s on the chosen lens, one frame between cycles; a new lens takes effect at the next
// cycle.
TEST_F(EmergencyLampTest, BlinksInQuarterSecondHalves) {
    build();
    raise(2);
    step();  // the cycle starts in this frame's update: off half
    EXPECT_TRUE(alarm->sekali);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    step(14);  // 0.233 s into the off half
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    step(1);  // 0.25 s: on half on lens 2
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
    // Changed in the middle of the on half: lens 2 has to stay lit until this cycle ends, and lens
    // 1 lights only in the next one.
    alarm->id_lampu_emergency_nyala = 1;
    step(14);
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
    step(1);  // 0.5 s: the cycle ends
    EXPECT_FALSE(alarm->sekali);
    step(1);  // the next frame starts the next cycle, off
    EXPECT_TRUE(alarm->sekali);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    step(15);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
}

TEST_F(EmergencyLampTest, AlarmEndedInEitherHalfLeavesTheLampOffAndCanBeRaisedAgain) {
    struct Case {
        const char* name;
        int frames_into_cycle;
    };
    // With halves of 15 frames, 5 frames into the cycle is still dark and 20 frames is 5 frames
    // into the lit half.
    for (const Case& c : {Case{"off half", 5}, Case{"on half", 20}}) {
        SCOPED_TRACE(c.name);
        build();
        raise(1);
        // The extra frame is the one in which the update notices the alarm and starts the cycle.
        step(1 + c.frames_into_cycle);
        alarm->mematikan_alarm();
        EXPECT_FALSE(alarm->ada_panggilan_darurat);
        // Checked before another frame is run, so ending the alarm has to darken the lamp within
        // the call.
        EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
        // 40 frames outlast a full cycle of 30, so whatever remained of the interrupted one has
        // passed without lighting the lamp again.
        for (int i = 0; i < 40; ++i) {
            step();
            EXPECT_EQ(state(), (std::vector<bool>{false, false, false})) << "frame " << i;
        }
        EXPECT_FALSE(alarm->sekali);
        raise(1);
        // One frame starts the new cycle and 15 more end its off half, so frame 17 falls in the
        // lit half.
        step(17);
        EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
    }
}

TEST_F(EmergencyLampTest, PhotosensitiveGlowIsDimmerAndRisesWhileTheBlinkKeepsItsTime) {
    const auto run = [&](bool toned, std::vector<float>& intensity) {
        game::PhotosensitiveSetting::set(engine_.prefs(), toned);
        engine_.random().seed(77);
        build();
        raise(2);
        std::vector<std::vector<bool>> states;
        // A cycle repeats after 31 frames, so the glow comes on at frames 16, 47 and 78: three
        // rises within the 90 frames.
        for (int i = 0; i < 90; ++i) {
            step();
            states.push_back(state());
            intensity.push_back(glow_light->intensity());
        }
        return states;
    };
    std::vector<float> full, toned;
    const auto full_states = run(false, full);
    EXPECT_EQ(run(true, toned), full_states) << "the lens and the glow show and hide at the same frames";
    const float ceiling = 2.5f * game::PhotosensitiveSetting::emergency_glow_share;
    bool rose = false;
    for (std::size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // In the normal run the blink comes from showing and hiding the glow object, while the
        // light's intensity stays at 2.5 even in the dark halves.
        EXPECT_EQ(full[i], 2.5f);
        EXPECT_LE(toned[i], ceiling + 1e-6f);
        // Picks the frame where the glow goes from hidden to shown; the test for i == 0 keeps the
        // look back from running off the front of the list.
        const bool first_shown = full_states[i][2] && (i == 0 || !full_states[i - 1][2]);
        if (first_shown) {
            EXPECT_EQ(toned[i], 0.0f) << "the frame it comes on in is drawn dark, then it rises";
        }
        // The exact comparison requires the rise to end on the ceiling itself while the glow is
        // shown, not just near it.
        rose = rose || (full_states[i][2] && toned[i] == ceiling);
    }
    EXPECT_TRUE(rose) << "toned down, not removed";
}

}  // namespace
}  // namespace velmora::testing
