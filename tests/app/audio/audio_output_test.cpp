// Tests of src/app/audio/audio_output.h: Plays a scene's sound sources through OpenAL.

#include "app/audio/audio_output.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/volume_settings.h"
#include "support/engine_fixture.h"

namespace velmora::audio {
namespace {

using game::VolumeSettings;

constexpr int rate = 24000;
constexpr double frame = 1.0 / 60.0;
// 24000 / 60 = 400 frames, exactly one engine step of sound; a rate not divisible by 60 would let
// the mix drift from the game.
constexpr std::size_t frames_per_step = rate / 60;

struct Level {
    double left = 0, right = 0;
    // The louder channel, so an upper bound on it proves both channels silent.
    double both() const { return std::max(left, right); }
};

// The scene heard through a loopback device: the engine and the mix advance together, a fixed
// step at a time.
class AudioOutputTest : public testing::EngineTest {
protected:
    // Making every clip takes a moment, so the suite shares one output; each test's new scene
    // starts it afresh.
    static void SetUpTestSuite() {
        std::string error;
        auto device = OpenAlDevice::open_loopback(rate, error);
        ASSERT_TRUE(device) << error;
        output_ = AudioOutput::create(std::move(device), VELMORA_CONTENT_DIR, error);
        ASSERT_TRUE(output_) << error;
    }
    static void TearDownTestSuite() { output_.reset(); }

    void SetUp() override {
        // Stops the test here when the suite's setup failed and left no output to dereference.
        ASSERT_TRUE(output_);

        Scene& scene = new_scene();
        scene.create_object("kamera").add_component<Camera>();
        auto& telepon = scene.create_object("telepon");
        // Off to one side of the camera, so the tests can tell panning from plain loudness.
        telepon.set_local_position({4.0f, 0.0f, 0.0f});
        source_ = &telepon.add_component<AudioSource>();
        source_->set_clip(&scene.clips().add("suara_detak_jantung_2", 6.0));
        bell_ = &scene.clips().add("suara_bel_horor_2", 3.0);
        scene_ = &start();
    }

    // Runs `seconds` and returns the RMS of each channel over them; `late` frames in a row are
    // heard with no frame of the game's between them (the window held up, say).
    Level run(double seconds, int late = 0) {
        std::vector<float> mix;
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
            step(1, frame);
            if (late == 0 || i % (late + 1) == 0)
                output_->update(*scene_, frame);
            output_->device().render(frames_per_step, mix);
        }
        Level level;
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            level.left += mix[i] * mix[i];
            level.right += mix[i + 1] * mix[i + 1];
        }
        const double count = static_cast<double>(mix.size() / 2);
        return {std::sqrt(level.left / count), std::sqrt(level.right / count)};
    }

    static inline std::unique_ptr<AudioOutput> output_;
    Scene* scene_ = nullptr;
    AudioSource* source_ = nullptr;
    AudioClip* bell_ = nullptr;
};

TEST_F(AudioOutputTest, FollowsPlayPauseResumeAndStopAtTheSourcesPlace) {
    EXPECT_LT(run(0.2).both(), 1e-5) << "nothing plays yet";
    source_->play();
    const Level playing = run(0.5);
    EXPECT_GT(playing.both(), 0.05);
    EXPECT_GT(playing.right, playing.left * 1.5) << "the telephone is to the camera's right";

    source_->pause();
    run(0.1);  // the mixer's own latency of a few milliseconds
    EXPECT_LT(run(0.3).both(), 1e-5);
    source_->play();  // resumes
    EXPECT_NEAR(run(0.5).right, playing.right, playing.right * 0.1);

    source_->stop();
    run(0.1);
    EXPECT_LT(run(0.3).both(), 1e-5);
}

TEST_F(AudioOutputTest, AClipEndsWithItsSourceAndADisabledSourceFallsSilent) {
    source_->play();
    run(5.5);
    EXPECT_GT(run(0.4).both(), 0.05);
    // Carries the total to 5.5 + 0.4 + 0.3 = 6.2 s, just past the clip's end.
    run(0.3);
    EXPECT_LT(run(0.5).both(), 1e-5) << "the 6 s flat line is over";

    source_->play();
    run(0.3);
    source_->game_object().set_active(false);
    run(0.1);
    EXPECT_LT(run(0.3).both(), 1e-5);
}

TEST_F(AudioOutputTest, OneShotsPlayBesideTheClipAndEndWithTheirOwnLength) {
    source_->play_one_shot(bell_);
    EXPECT_GT(run(0.3).both(), 0.02);
    // With the 0.3 s above this makes 3.3 s, beyond the bell's 3 s.
    run(3.0);
    EXPECT_LT(run(0.3).both(), 1e-5);
}

TEST_F(AudioOutputTest, APausedOneShotFallsSilentAndGoesOnFromWhereItWas) {
    // The 6 s monitor line played once and paused after 1 s is heard for its last 5 s after the pause,
    // however long the pause was.
    source_->play_one_shot(source_->clip());
    EXPECT_GT(run(1.0).both(), 0.02);
    source_->pause();
    run(0.1);
    EXPECT_LT(run(4.0).both(), 1e-5) << "held through the pause";
    source_->unpause();
    run(4.4);
    EXPECT_GT(run(0.4).both(), 0.05) << "it goes on, to its last moments";
    run(0.3);
    EXPECT_LT(run(0.5).both(), 1e-5) << "and ends where its 6 s end";
}

TEST_F(AudioOutputTest, VolumeSettingsScaleEffectsAndMaster) {
    source_->play();
    const double full = run(0.5).right;
    VolumeSettings::write(engine_.prefs(), VolumeSettings::effects_key, 50);
    // Discarded, so the measurement below holds only sound mixed after the change.
    run(0.1);
    EXPECT_NEAR(run(0.5).right, full * 0.5, full * 0.08);
    VolumeSettings::write(engine_.prefs(), VolumeSettings::music_key, 0);
    run(0.1);
    // Effects are still at 50 here, hence half of full again.
    EXPECT_NEAR(run(0.5).right, full * 0.5, full * 0.08) << "the music setting leaves effects alone";
    VolumeSettings::write(engine_.prefs(), VolumeSettings::master_key, 0);
    run(0.1);
    EXPECT_LT(run(0.3).both(), 1e-5);
}

// The 8 s room tone and the 4 s breath are long clips, made a piece at a time while they play.
TEST_F(AudioOutputTest, AStreamedClipLoopsOnWithoutAGapAndOutlastsLateFrames) {
    auto& lobby = scene_->create_object("lobi");
    lobby.set_local_position({0.0f, 0.0f, 1.0f});
    auto& tone = lobby.add_component<AudioSource>();
    tone.set_clip(&scene_->clips().add("suara_suasana_lobi", 8.0));
    tone.set_loop(true);
    tone.play();
    const double heard = run(1.0).both();
    ASSERT_GT(heard, 0.01);
    run(6.8);
    // Across the loop's seam, one tenth of a second at a time.
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(run(0.1).both(), heard * 0.5) << "at " << 7.8 + i * 0.1 << " s";
    EXPECT_GT(run(2.0, 40).both(), heard * 0.5) << "frames two thirds of a second apart";
    tone.stop();
    run(0.1);
    EXPECT_LT(run(0.3).both(), 1e-5);

    // A long one-shot from the middle of a pause goes on where it was held.
    source_->play_one_shot(&scene_->clips().add("suara_nafas", 4.0));
    EXPECT_GT(run(1.0).both(), 0.005);
    source_->pause();
    run(0.1);
    EXPECT_LT(run(2.0).both(), 1e-5) << "held, its queue of pieces and all";
    source_->unpause();
    EXPECT_GT(run(2.5).both(), 0.005);
    run(0.8);
    EXPECT_LT(run(0.5).both(), 1e-5) << "and over at its 4 s";
}

}  // namespace
}  // namespace velmora::audio
