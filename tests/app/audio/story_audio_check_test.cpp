// The whole story heard: the autopilot plays it from the splash to the start menu after the bonus
// ending, and every frame's sound is mixed on a loopback device in step with the game. Between the
// story's events the ward is never silent (its room tone), and nothing reaches full scale (the
// master bus's limiter), not even the screams over the music.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/audio/audio_output.h"
#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

namespace velmora::audio {
namespace {

constexpr int rate = 24000;  // 400 frames a step of 1/60 s
constexpr int fps = 60;

double to_dbfs(double rms) {
    return 20.0 * std::log10(std::max(rms, 1e-12));
}

// The sound of every second of every night (each stretch the ward scene is open), as RMS of both
// channels, and the loudest sample of the whole run.
struct StoryHeard {
    struct Second {
        int night = 0;
        int second = 0;  // since the ward opened
        double dbfs = 0.0;
    };
    std::vector<Second> seconds;
    float peak = 0.0f;
    long near_full = 0;
    int nights = 0;
    std::string timeline;
};

class SecondsOfNights {
public:
    explicit SecondsOfNights(StoryHeard& heard) : heard_(heard) {}

    // `ward` is the ward scene when it is the one open: each load of it is a night.
    void frame(const Scene* ward, const float* samples, std::size_t count) {
        const bool in_ward = ward != nullptr;
        if (in_ward && ward != ward_) {
            ++heard_.nights;
            second_ = 0;
            sum_ = 0.0;
            filled_ = 0;
        }
        ward_ = ward;
        for (std::size_t i = 0; i < count; ++i) {
            heard_.peak = std::max(heard_.peak, std::abs(samples[i]));
            if (std::abs(samples[i]) > 0.999f)
                ++heard_.near_full;
            if (!in_ward)
                continue;
            sum_ += static_cast<double>(samples[i]) * samples[i];
            if (++filled_ == 2 * rate) {
                heard_.seconds.push_back({heard_.nights - 1, second_++, to_dbfs(std::sqrt(sum_ / filled_))});
                sum_ = 0.0;
                filled_ = 0;
            }
        }
    }

private:
    StoryHeard& heard_;
    const Scene* ward_ = nullptr;
    int second_ = 0;
    double sum_ = 0.0;
    std::size_t filled_ = 0;
};

StoryHeard hear_the_story(std::string& error) {
    StoryHeard heard;
    auto device = OpenAlDevice::open_loopback(rate, error);
    if (!device)
        return heard;
    auto output = AudioOutput::create(std::move(device), VELMORA_CONTENT_DIR, error);
    if (!output)
        return heard;
    velmora::testing::TempDir profile;
    app::CommandLine line;
    line.headless = true;
    line.autoplay_all = true;
    line.seed = 1;
    line.fps = fps;
    line.profile_dir = profile.path().string();
    SecondsOfNights nights(heard);
    std::vector<float> mix;
    std::ostringstream out, err;
    const int code = app::autopilot::run_autoplay(line, out, err, [&](Engine& engine) {
        const Scene* scene = engine.scene();
        if (!scene)
            return;
        output->update(*scene, 1.0 / fps);
        mix.clear();
        output->device().render(rate / fps, mix);
        nights.frame(scene->name() == "Scene_fps_fix" ? scene : nullptr, mix.data(), mix.size());
    });
    if (code != 0)
        error = err.str();
    heard.timeline = out.str();
    return heard;
}

TEST(StoryAudioCheck, EverySecondOfEveryNightHasItsRoomToneAndNoSampleReachesFullScale) {
    std::string error;
    const StoryHeard heard = hear_the_story(error);
    ASSERT_EQ(error, "");
    EXPECT_NE(heard.timeline.find("Bonus Ending"), std::string::npos) << heard.timeline;
    // The ten nights, each opened once (the fifth night's laugh and the menus are between them).
    EXPECT_EQ(heard.nights, 10);
    ASSERT_GT(heard.seconds.size(), 2000u);
    std::string quiet;
    double quietest = 0.0;
    for (const auto& second : heard.seconds) {
        quietest = std::min(quietest, second.dbfs);
        if (second.dbfs < -70.0 && quiet.size() < 400)
            quiet += " night " + std::to_string(second.night) + " second " + std::to_string(second.second) +
                     " (" + std::to_string(static_cast<int>(second.dbfs)) + " dBFS);";
    }
    EXPECT_EQ(quiet, "") << "seconds of a night below -70 dBFS";
    std::printf("near full: %ld\n", heard.near_full);
    std::printf("the quietest second of a night: %.1f dBFS; the loudest sample: %.4f (%.2f dBFS)\n", quietest,
                static_cast<double>(heard.peak), to_dbfs(heard.peak));
    // Full scale is what a 16-bit output writes as its largest value.
    EXPECT_LT(heard.peak, 32767.0f / 32768.0f);
    EXPECT_GT(heard.peak, 0.3f) << "the screams are still loud";
}

}  // namespace
}  // namespace velmora::audio
