// Tests of src/game/lighting/br_sc_animasi_glitch_sendiri.h: The full-screen glitch overlay.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/lighting/RGBShiftEffect.h"
#include "game/lighting/br_sc_animasi_glitch_sendiri.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_animasi_glitch_sendiri;

// Builds the overlay's objects by hand, runs the glitch variants frame by frame and checks what is
// shown: the canvas, the noise panel, the picture with its alpha, and the colour shift's amount. A
// step of either variant runs as a named sequence, so the tests read the engine's trace to count
// how many began. The canvas and the noise panel trade places: starting a variant shows the canvas
// and hides the noise, and stopping it does the reverse. Tests call build() first, because it
// fills the component's fields before start() and one frame are run.
class GlitchTest : public EngineTest {
protected:
    void build() {
        Scene& scene = new_scene();
        auto* camera = &scene.create_object("MainCamera_player");
        shift = &camera->add_component<game::RGBShiftEffect>();
        shift->on = true;
        canvas = &scene.create_object("canvas_glith");
        base = &scene.create_object("Image_glitch_dasar_1", 0, canvas);
        image_object = &scene.create_object("Image_glitch_1", 0, canvas);
        image = &image_object->add_component<Image>();
        grey = &scene.create_object("Panel_glith_dasar_abu", 0, canvas);
        noise = &scene.create_object("Panel_yellow_noise");
        auto* label = &scene.create_object("text_test_glitch_ket").add_component<Text>();
        auto* carrier = &scene.create_object("Canvas_utama");
        glitch = &carrier->add_component<br_sc_animasi_glitch_sendiri>();
        glitch->canvas_glith = canvas;
        glitch->Image_glitch_dasar_1 = base;
        glitch->Image_glitch_1 = image_object;
        glitch->gambar_efek_glitch = image;
        glitch->Panel_glith_dasar_abu = grey;
        glitch->Panel_yellow_noise = noise;
        // The first letter tells the two lists apart, so a test can see from the sprite's name
        // alone which variant picked the picture.
        glitch->glithnya = {"a0", "a1", "a2", "a3"};
        glitch->glith_flashback = {"f0", "f1"};
        glitch->RGBShiftEffect = shift;
        glitch->text_test_glitch_ket = label;
        start();
        step();
    }

    // Counts only what was recorded since the last clear_recorded(), so a test clears the trace
    // where its measured stretch begins. The empty default lets events without a name pass through
    // the comparison uncounted.
    int steps_started(const std::string& name) const {
        int count = 0;
        for (const auto& event : engine_.trace().recorded())
            count += event.kind == "sequence_started" && event.detail.value("name", "") == name ? 1 : 0;
        return count;
    }

    game::RGBShiftEffect* shift = nullptr;
    GameObject *canvas = nullptr, *base = nullptr, *image_object = nullptr, *grey = nullptr, *noise = nullptr;
    Image* image = nullptr;
    br_sc_animasi_glitch_sendiri* glitch = nullptr;
};

TEST_F(GlitchTest, Glitch1ShowsRandomPicturesOneStepAtATime) {
    build();
    EXPECT_FALSE(canvas->active_self());
    glitch->fungsi_mulai_glitch_1();
    glitch->fungsi_mulai_glitch_1();  // a second start does not double the rate
    EXPECT_TRUE(canvas->active_self());
    EXPECT_FALSE(noise->active_self());
    EXPECT_FLOAT_EQ(shift->amount, 0.0125f);
    step();
    // The amount field changes in the call itself, but the effect's parameters are read only after
    // a frame has run.
    EXPECT_EQ(shift->parameters().at("_Amount"), 0.0125f);
    EXPECT_EQ(shift->parameters().at("_Speed"), 5.0f);
    // Drops the steps begun so far, so that the count covers just the 120 frames, or 2 s, of the
    // loop.
    engine_.trace().clear_recorded();
    for (int i = 0; i < 120; ++i) {
        step();
        // A second chain left by the double start would show here as two sequences running at
        // once.
        ASSERT_LE(engine_.scene()->running_sequence_count(), 1);
    }
    // Steps of 0.05 to 0.25 s plus the frame that starts each: between 2 s / 0.267 and 2 s / 0.067.
    EXPECT_GE(steps_started("mulai_glithnya_1"), 7);
    EXPECT_LE(steps_started("mulai_glithnya_1"), 30);
    EXPECT_NE(image->sprite(), "");
    EXPECT_EQ(image->sprite()[0], 'a');
    EXPECT_GE(image->color().a, 0.05f);
    EXPECT_LE(image->color().a, 0.9f);

    glitch->fungsi_hentikan_glitch_1();
    EXPECT_FALSE(canvas->active_self());
    EXPECT_TRUE(noise->active_self());
    EXPECT_FLOAT_EQ(shift->amount, 0.0025f);
}

// Stopping the flashback while a step waits ends the chain: the step re-arms its flag, but lg_flashback
// stays false.
TEST_F(GlitchTest, StoppedFlashbackDoesNotGoOn) {
    build();
    glitch->fungsi_mulai_glitch_flashback();
    EXPECT_TRUE(grey->active_self());
    EXPECT_FALSE(base->active_self());
    EXPECT_FALSE(noise->active_self());
    // Two frames are enough to have a flashback step waiting when the stop comes.
    step(2);
    glitch->fungsi_hentikan_glitch_flashback();
    EXPECT_TRUE(noise->active_self());
    EXPECT_FALSE(canvas->active_self());
    // 20 frames are 0.33 s, which lets the waiting step run out and set mulai_glith_flashback
    // again; only lg_flashback then keeps the next step from starting.
    step(20);
    EXPECT_TRUE(glitch->mulai_glith_flashback);
    EXPECT_FALSE(glitch->lg_flashback);
    engine_.trace().clear_recorded();
    step(60);
    EXPECT_EQ(steps_started("mulai_glithnya_flashback"), 0);
}

// Starting one variant stops the other; the flashback shows only its own pictures.
TEST_F(GlitchTest, StartingOneVariantStopsTheOther) {
    build();
    glitch->fungsi_mulai_glitch_1();
    step(30);
    glitch->fungsi_mulai_glitch_flashback();
    EXPECT_FLOAT_EQ(shift->amount, 0.0025f);
    // Stopping glitch 1 hides the canvas and shows the noise panel, so both checks hold only if
    // the old variant is stopped before the new one sets up its own view.
    EXPECT_TRUE(canvas->active_self());
    EXPECT_FALSE(noise->active_self());
    glitch->fungsi_mulai_glitch_1();
    EXPECT_FALSE(glitch->lg_flashback);
    EXPECT_FALSE(grey->active_self());
    EXPECT_TRUE(canvas->active_self());
}

TEST_F(GlitchTest, TestPanelButtons) {
    build();
    glitch->aktifkan_efek_1();
    EXPECT_FLOAT_EQ(shift->amount, 0.0125f);
    EXPECT_EQ(glitch->text_test_glitch_ket->text(), "T1:aktif,T2:");
    glitch->angkat_tombol_test_1();
    // Coming after angkat_tombol_test_1(), this second call switches the first effect off again:
    // the label goes from T1:aktif to T1:tidak, and the shift's amount falls from 0.0125 to
    // 0.0025.
    glitch->aktifkan_efek_1();
    glitch->aktifkan_efek_2();
    EXPECT_FLOAT_EQ(shift->amount, 0.0025f);
    EXPECT_EQ(glitch->text_test_glitch_ket->text(), "T1:tidak,T2:aktif");
}

// The photosensitivity setting changes only how strongly the overlay is drawn: the steps, their
// lengths, the pictures and every drawn value come at the same frames as without it.
TEST_F(GlitchTest, PhotosensitiveGlitchIsSofterAndFadesOnTheSameSteps) {
    // Keeps the component's own values (alpa, durasi, mulai) apart from drawn, the alpha that ends
    // up on the image. The first group must match between the two runs, while drawn may differ.
    struct Frame {
        std::string sprite;
        float alpa;
        float durasi;
        bool mulai;
        float drawn;
    };
    // Plays 150 frames of the flashback in a fresh scene. Setting and seed are put in place before
    // build(), so both runs draw the same random numbers and can be compared frame by frame.
    const auto run = [&](bool toned) {
        game::PhotosensitiveSetting::set(engine_.prefs(), toned);
        engine_.random().seed(77);
        build();
        image->set_color({1.0f, 1.0f, 1.0f, 0.0f});  // clear until its first step, as on the ward
        glitch->fungsi_mulai_glitch_flashback();
        std::vector<Frame> frames;
        for (int i = 0; i < 150; ++i) {
            step();
            frames.push_back({image->sprite(), glitch->alpa, glitch->durasi, glitch->mulai_glith_flashback,
                              image->color().a});
        }
        return frames;
    };
    const auto full = run(false);
    const auto toned = run(true);
    ASSERT_EQ(full.size(), toned.size());
    // The largest change in alpha allowed in one frame, at 60 frames a second.
    const float rate_per_frame = game::PhotosensitiveSetting::glitch_alpha_per_second / 60.0f;
    // Zero matches the clear image that run() starts from, so the first frame is held to the fade
    // limit as well.
    float previous = 0.0f;
    float full_highest = 0.0f;
    for (std::size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(toned[i].sprite, full[i].sprite);
        EXPECT_EQ(toned[i].alpa, full[i].alpa);
        EXPECT_EQ(toned[i].durasi, full[i].durasi);
        EXPECT_EQ(toned[i].mulai, full[i].mulai);
        // 0.9 is the highest alpha a step picks, so the toned picture may reach at most that share
        // of it.
        EXPECT_LE(toned[i].drawn, 0.9f * game::PhotosensitiveSetting::glitch_alpha_share + 1e-6f);
        // The absolute difference limits the fade in both directions, up and down.
        EXPECT_LE(std::abs(toned[i].drawn - previous), rate_per_frame + 1e-6f) << "a fade, never a jump";
        previous = toned[i].drawn;
        full_highest = std::max(full_highest, full[i].drawn);
    }
    // After the loop, previous holds the alpha of the last toned frame.
    EXPECT_GT(previous, 0.0f) << "toned down, not removed";
    // The normal run has to exceed the toned ceiling at least once; otherwise the limit checked in
    // the loop would also hold with the setting having no effect.
    EXPECT_GT(full_highest, 0.9f * game::PhotosensitiveSetting::glitch_alpha_share)
        << "off, as strong as ever";
}

}  // namespace
}  // namespace velmora::testing
