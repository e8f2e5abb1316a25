// The first night heard from start to the telephone's ring, mixed in step with the game on a
// loopback device (so the mix follows the game's fixed step, not the wall clock), written to
// first_night.wav in the build folder and checked by level and timing.
#include <cmath>

#include <gtest/gtest.h>

#include "app/audio/audio_output.h"
#include "app/audio/sound_recording.h"
#include "engine/core/game_object.h"
#include "game/scenario/ward_night.h"

namespace velmora::audio {
namespace {

constexpr int rate = 32000;  // 500 frames a step of 1/64 s
// The room tone lies between -70 and -40 dBFS.
constexpr double room_tone_floor = 3.2e-4;
constexpr double room_tone_ceiling = 0.01;

class FirstNightAudioCheck : public game::testing::WardNight {
protected:
    void SetUp() override {
        std::string error;
        auto device = OpenAlDevice::open_loopback(rate, error);
        ASSERT_TRUE(device) << error;
        output_ = AudioOutput::create(std::move(device), VELMORA_CONTENT_DIR, error);
        ASSERT_TRUE(output_) << error;
    }

    // One game frame and the sound it makes.
    void play_frame() {
        step(1, frame);
        output_->update(*engine_.scene(), frame);
        output_->device().render(static_cast<std::size_t>(std::lround(rate * frame)), mix_);
    }
    void play_until(double scene_time) {
        while (now() + frame / 2 < scene_time)
            play_frame();
    }

    // RMS of both channels between two scene times (the mix starts at scene time `origin_`).
    double level(double from, double to) const {
        const auto first = static_cast<std::size_t>((from - origin_) * rate) * 2;
        const auto last = std::min(mix_.size(), static_cast<std::size_t>((to - origin_) * rate) * 2);
        double sum = 0.0;
        for (std::size_t i = first; i < last; ++i)
            sum += mix_[i] * mix_[i];
        return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
    }

    // RMS of the sample-to-sample change: the bright sounds (bells, rings) over the low hum of the lift.
    double brightness(double from, double to) const {
        const auto first = static_cast<std::size_t>((from - origin_) * rate) * 2 + 2;
        const auto last = std::min(mix_.size(), static_cast<std::size_t>((to - origin_) * rate) * 2);
        double sum = 0.0;
        for (std::size_t i = first; i < last; ++i)
            sum += (mix_[i] - mix_[i - 2]) * (mix_[i] - mix_[i - 2]);
        return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
    }

    std::unique_ptr<AudioOutput> output_;
    std::vector<float> mix_;
    double origin_ = 0.0;
};

TEST_F(FirstNightAudioCheck, TheLiftTheBellAndTheRingAtTheirTimes) {
    OPEN_NIGHT(0);
    // The first frame's sound is what follows it: the mix begins a frame after the scene clock.
    origin_ = now() + frame;
    play_until(14.0);
    // The nurse leaves the lift; the telephone rings 12 s later.
    director().penentuan_skenario();
    const double left_lift = now();
    play_until(left_lift + 13.0);
    std::string error;
    EXPECT_TRUE(
        write_wav(std::filesystem::path(VELMORA_TEST_BINARY_DIR) / "first_night.wav", rate, mix_, error))
        << error;

    // Only the lift's room tone before the ride (quiet, but never digital silence), the lift's motor
    // from 1.25 s to the end of its 11 s.
    EXPECT_GT(level(0.1, 1.24), room_tone_floor);
    EXPECT_LT(level(0.1, 1.24), room_tone_ceiling);
    EXPECT_GT(level(1.26, 1.5), 0.01);
    EXPECT_GT(level(2.0, 11.0), 0.1);
    // The bell at 11.25 s, bright over the motor's low hum.
    EXPECT_LT(brightness(11.0, 11.24), 0.01);
    EXPECT_GT(brightness(11.26, 11.4), 0.03);
    // Only the lobby's room tone between the end of the ride and the ring; the ring 12 s after the
    // nurse leaves the lift.
    EXPECT_GT(level(12.8, left_lift + 11.99), room_tone_floor);
    EXPECT_LT(level(12.8, left_lift + 11.99), room_tone_ceiling);
    EXPECT_GT(level(left_lift + 12.01, left_lift + 13.0), 0.05);
    EXPECT_GT(brightness(left_lift + 12.01, left_lift + 13.0), 0.02);
}

}  // namespace
}  // namespace velmora::audio
