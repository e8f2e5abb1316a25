// The ward's room tone: which part's bed she hears where she stands, how the beds follow her, give way
// under the story's sounds and wait through the pause.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/scenario/ward_night.h"
#include "game/sound/room_tone.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

// The real ward's parts, asked where the nurse could stand.
class RoomToneInTheWard : public testing::WardNight {};

TEST_F(RoomToneInTheWard, ThePartSheStandsInIsHeardAndItsNeighboursAsSheNearsThem) {
    OPEN_NIGHT(0);
    const auto& beds = engine_.scene()->find_component<room_tone>()->zona;
    auto share_of = [&](const std::vector<float>& shares, const std::string& bed) {
        for (std::size_t i = 0; i < beds.size(); ++i) {
            if (beds[i]->game_object().name() == bed)
                return shares[i];
        }
        ADD_FAILURE() << "no bed " << bed;
        return 0.0f;
    };
    struct Case {
        const char* where;
        float x, z;
        const char* loudest;
        float at_least;
        const char* also;  // another part heard there, or ""
    };
    const Case cases[] = {
        {"the lobby's middle", 4.0f, 0.0f, "suasana_lobi", 1.0f, ""},
        {"in the lift car, the lobby beyond its doors", 4.0f, -5.5f, "suasana_lift", 0.85f, "suasana_lobi"},
        {"the corridor outside the Mawar door", -4.1f, 2.2f, "suasana_lorong", 0.7f, "suasana_kamar_mawar"},
        {"by the grandmother's bed", -5.5f, -2.5f, "suasana_kamar_mawar", 1.0f, ""},
        {"in Mawar 02", -10.5f, -2.5f, "suasana_kamar_kosong", 0.99f, ""},
        {"in the bathroom", -9.0f, 5.6f, "suasana_kamar_mandi", 0.99f, ""},
        // Out of every part's reach, on the dark landing past the corridor's end: the nearest.
        {"past the corridor's west end", -17.5f, 2.2f, "suasana_lorong", 1.0f, ""},
    };
    for (const Case& c : cases) {
        const std::vector<float> shares = room_tone::shares(beds, c.x, c.z);
        double power = 0.0;
        for (float share : shares)
            power += share * share;
        EXPECT_NEAR(power, 1.0, 1e-4) << c.where << ": the beds' powers add up to one bed's";
        EXPECT_GE(share_of(shares, c.loudest), c.at_least - 1e-4f) << c.where;
        if (*c.also) {
            EXPECT_GT(share_of(shares, c.also), 0.15f) << c.where;
        }
    }
}

TEST_F(RoomToneInTheWard, EveryBedLoopsFromTheFirstFrameAndTheLiftsIsLoudestInTheRide) {
    OPEN_NIGHT(0);
    const room_tone& tone = *engine_.scene()->find_component<room_tone>();
    ASSERT_EQ(tone.zona.size(), 6u);
    for (const AudioSource* bed : tone.zona) {
        EXPECT_TRUE(bed->is_playing()) << bed->game_object().name();
        EXPECT_TRUE(bed->loop()) << bed->game_object().name();
        EXPECT_FALSE(bed->spatial()) << bed->game_object().name();
    }
    // The night opens in the lift car, which its machinery fills; no fade in from silence.
    EXPECT_GT(component<AudioSource>("suasana_lift").volume(), 0.03f);
    EXPECT_EQ(component<AudioSource>("suasana_lorong").volume(), 0.0f);
}

// A small room of two parts side by side along x, the listener's camera, and a sound of the story.
class RoomToneTest : public velmora::testing::EngineTest {
protected:
    static constexpr double frame = 1.0 / 64.0;

    void SetUp() override {
        Scene& scene = new_scene();
        ear_ = &scene.create_object("kamera");
        AudioClip& bed_clip = scene.clips().add("suara_suasana_lobi", 8.0);
        for (float middle : {0.0f, 10.0f}) {
            GameObject& part = scene.create_object(middle == 0.0f ? "bagian_a" : "bagian_b");
            part.set_local_position({middle, 1.6f, 0.0f});
            part.set_local_scale({10.0f, 1.0f, 6.0f});
            AudioSource& bed = part.add_component<AudioSource>();
            bed.set_clip(&bed_clip);
            bed.set_loop(true);
            bed.set_volume(0.05f);
            beds_.push_back(&bed);
        }
        GameObject& bell = scene.create_object("bel");
        bell.set_local_position({1.0f, 1.6f, 0.0f});
        story_ = &bell.add_component<AudioSource>();
        bell_clip_ = &scene.clips().add("suara_bel_horor", 4.0);
        story_->set_clip(bell_clip_);
        story_->set_loop(true);
        footsteps_ = &scene.clips().add("suara_langkah_kaki", 1.0);
        tone_ = &scene.create_object("suasana").add_component<room_tone>();
        tone_->kamera = ear_;
        tone_->zona = beds_;
        tone_->bunyi_tanpa_redam = {footsteps_};
        start();
        step(1, frame);
    }
    void run(double seconds) { run_seconds(seconds, frame); }
    float volume(int bed) const { return beds_[bed]->volume(); }

    GameObject* ear_ = nullptr;
    std::vector<AudioSource*> beds_;
    AudioSource* story_ = nullptr;
    AudioClip* footsteps_ = nullptr;
    AudioClip* bell_clip_ = nullptr;
    room_tone* tone_ = nullptr;
};

TEST_F(RoomToneTest, WalkingIntoTheNextPartCrossfadesTheBedsOverAMoment) {
    EXPECT_FLOAT_EQ(volume(0), 0.05f);
    EXPECT_FLOAT_EQ(volume(1), 0.0f);
    ear_->set_local_position({11.0f, 1.6f, 0.0f});
    step(1, frame);
    // Not at once: a step of her walk, not a cut.
    EXPECT_GT(volume(0), 0.04f);
    EXPECT_LT(volume(1), 0.01f);
    run(room_tone::crossfade_seconds);
    EXPECT_NEAR(volume(0), 0.0f, 1e-6);
    EXPECT_NEAR(volume(1), 0.05f, 1e-6);
    // On the line between the parts both are heard, at equal power.
    ear_->set_local_position({5.0f, 1.6f, 0.0f});
    run(room_tone::crossfade_seconds);
    EXPECT_NEAR(volume(0), 0.05f / std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(volume(1), 0.05f / std::sqrt(2.0f), 1e-4);
}

TEST_F(RoomToneTest, AStorySoundDucksTheBedsQuicklyAndTheyComeBackSlowly) {
    story_->play();
    run(room_tone::duck_seconds + frame);
    EXPECT_NEAR(volume(0), 0.05f * room_tone::ducked, 1e-4);
    run(2.0);
    EXPECT_NEAR(volume(0), 0.05f * room_tone::ducked, 1e-4) << "held down while it plays";
    story_->stop();
    run(room_tone::recover_seconds / 2);
    EXPECT_GT(volume(0), 0.05f * room_tone::ducked + 0.005f);
    EXPECT_LT(volume(0), 0.045f);
    run(room_tone::recover_seconds / 2 + frame);
    EXPECT_NEAR(volume(0), 0.05f, 1e-4);
}

TEST_F(RoomToneTest, FootstepsClicksAndSoundsOutOfEarshotDuckNothing) {
    story_->set_clip(footsteps_);
    story_->play();
    run(1.0);
    EXPECT_FLOAT_EQ(volume(0), 0.05f) << "her own footsteps";
    story_->stop();
    // A bell past its far distance (15 m) is not heard, so it ducks nothing; nearer, it ducks some.
    story_->set_clip(bell_clip_);
    story_->game_object().set_local_position({1.0f, 1.6f, 30.0f});
    story_->play();
    run(1.0);
    EXPECT_FLOAT_EQ(volume(0), 0.05f);
    story_->game_object().set_local_position({1.0f, 1.6f, 13.0f});
    run(1.0);
    EXPECT_LT(volume(0), 0.05f);
    EXPECT_GT(volume(0), 0.05f * room_tone::ducked + 0.005f);
}

TEST_F(RoomToneTest, ThePauseHoldsTheBedsAndTheResumePlaysThemOn) {
    run(1.0);
    engine_.prefs().set_int(keys::lg_pause, 1);
    step(1, frame);
    for (const AudioSource* bed : beds_)
        EXPECT_EQ(bed->state(), PlayState::paused);
    const double held_at = beds_[0]->playback_time();
    run(2.0);
    EXPECT_DOUBLE_EQ(beds_[0]->playback_time(), held_at);
    engine_.prefs().set_int(keys::lg_pause, 0);
    step(1, frame);
    for (const AudioSource* bed : beds_)
        EXPECT_TRUE(bed->is_playing());
    EXPECT_GT(beds_[0]->playback_time(), held_at);
}

}  // namespace
}  // namespace velmora::game
