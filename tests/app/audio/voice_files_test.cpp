// The voices that tools/audio/make_voices.py made and content/sounds.json names by file: where
// they live, what they weigh, and the shapes a listener would notice if a regeneration went wrong.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/audio/audio_output.h"
#include "engine/audio_synth/clip_sound.h"
#include "engine/components/audio_clip.h"
#include "support/engine_fixture.h"

namespace velmora::audio {
namespace {

namespace fs = std::filesystem;

constexpr int rate = 22050;
const fs::path content = VELMORA_CONTENT_DIR;

ClipSamples voice(const std::string& name) {
    ClipLibrary clips;
    EXPECT_EQ(clips.load_file(content / "sounds.json"), "");
    ClipSamples sound;
    if (const AudioClip* clip = clips.find(name)) {
        EXPECT_EQ(make_clip_sound(*clip, content, rate, sound), "");
    } else {
        ADD_FAILURE() << "no clip " << name;
    }
    return sound;
}

double rms(const ClipSamples& sound, double from, double to) {
    const auto first = static_cast<std::size_t>(from * rate);
    const auto last = std::min(sound.samples.size(), static_cast<std::size_t>(to * rate));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += sound.samples[i] * sound.samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

// The voice's pitch over a 60 ms window: the shortest lag between 1500 and 150 Hz whose
// autocorrelation comes near the strongest one (a period's multiples correlate as well as the period).
double pitch(const ClipSamples& sound, double at) {
    const auto first = static_cast<std::size_t>(at * rate);
    const std::size_t window = rate * 6 / 100;
    std::vector<double> correlation;
    for (int lag = rate / 1500; lag <= rate / 150; ++lag) {
        double sum = 0;
        for (std::size_t i = first; i < first + window; ++i)
            sum += sound.samples[i] * sound.samples[i + static_cast<std::size_t>(lag)];
        correlation.push_back(sum);
    }
    const double best = *std::max_element(correlation.begin(), correlation.end());
    for (std::size_t i = 0; i < correlation.size(); ++i) {
        if (best > 0 && correlation[i] >= 0.85 * best)
            return static_cast<double>(rate) / static_cast<double>(rate / 1500 + static_cast<int>(i));
    }
    return 0.0;
}

TEST(VoiceFiles, LiveInTheSoundsFolderAreAllNamedAndWeighUnderEightMegabytes) {
    std::ifstream in(content / "sounds.json");
    const auto entries = nlohmann::json::parse(in);
    std::set<std::string> named;
    for (const auto& [name, entry] : entries.items()) {
        if (entry.contains("file")) {
            EXPECT_EQ(entry["file"], "sounds/" + name + ".ogg")
                << "the voice tool writes each clip under its name";
            named.insert(name + ".ogg");
        }
    }
    EXPECT_FALSE(named.empty());
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(content / "sounds")) {
        EXPECT_TRUE(named.contains(file.path().filename().string()))
            << file.path() << " is not a clip of sounds.json";
        bytes += file.file_size();
    }
    EXPECT_LT(bytes, 8u * 1024 * 1024);
}

TEST(VoiceFiles, LoopingVoicesStartAndEndQuietlySoTheLoopDoesNotClick) {
    ClipLibrary clips;
    ASSERT_EQ(clips.load_file(content / "sounds.json"), "");
    std::ifstream in(content / "sounds.json");
    const auto entries = nlohmann::json::parse(in);
    int loops = 0;
    for (const auto& [name, entry] : entries.items()) {
        if (!entry.contains("file") || !entry.value("loop", false))
            continue;
        SCOPED_TRACE(name);
        ++loops;
        const ClipSamples sound = voice(name);
        const double end = sound.seconds();
        EXPECT_LT(rms(sound, 0.0, 0.01), 0.01);
        EXPECT_LT(rms(sound, end - 0.01, end), 0.01);
        EXPECT_GT(rms(sound, 0.0, end), 0.03) << "and something is heard in between";
    }
    EXPECT_GT(loops, 0);
}

TEST(VoiceFiles, ScreamsRiseBeforeTheyFade) {
    for (const char* name :
         {"suara_teriak_lift_jatuh", "suara_ibu_bangun_teriak", "suara_anak_kecil_teriak"}) {
        SCOPED_TRACE(name);
        const ClipSamples sound = voice(name);
        const double length = sound.seconds();
        EXPECT_GT(pitch(sound, length * 0.4), pitch(sound, length * 0.1) * 1.15);
        EXPECT_GT(pitch(sound, length * 0.1), 400.0) << "a scream, not a moan";
        EXPECT_LT(rms(sound, length - 0.2, length), rms(sound, length * 0.3, length * 0.6) * 0.5);
    }
}

// Crying comes in bursts of sobs with breath between, not as one held tone: its loudness, taken
// in tenths of a second, falls below a fifth of its loudest several times.
TEST(VoiceFiles, CryingSobsInBursts) {
    for (const char* name :
         {"suara_ibu_nangis_1", "suara_ibu_nangis_di_kamar_mandi", "suara_anak_kecil_menangis"}) {
        SCOPED_TRACE(name);
        const ClipSamples sound = voice(name);
        std::vector<double> levels;
        for (double t = 0; t + 0.1 <= sound.seconds(); t += 0.1)
            levels.push_back(rms(sound, t, t + 0.1));
        const double loudest = *std::max_element(levels.begin(), levels.end());
        int bursts = 0;
        bool loud = false;
        for (double level : levels) {
            if (!loud && level > loudest * 0.5) {
                ++bursts;
                loud = true;
            } else if (loud && level < loudest * 0.2) {
                loud = false;
            }
        }
        EXPECT_GE(bursts, 3);
    }
}

// A clip file that is not there or is not OGG stops the sound output at its making, with the
// clip's name, instead of leaving the clip silent when the night needs it.
TEST(VoiceFiles, AMissingOrUndecodableFileIsAnErrorWhenTheOutputIsMade) {
    struct Case {
        const char* label;
        const char* bytes;  // nullptr: no file at all
        const char* message;
    } cases[] = {{"missing", nullptr, "missing file"}, {"not OGG", "RIFF....WAVEfmt ", "cannot decode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        testing::TempDir dir;
        fs::create_directories(dir.path() / "sounds");
        std::ofstream(dir.path() / "sounds.json")
            << R"({"suara_nafas": {"length": 4.0, "loop": true, "file": "sounds/suara_nafas.ogg"}})";
        if (c.bytes)
            std::ofstream(dir.path() / "sounds" / "suara_nafas.ogg") << c.bytes;
        std::string error;
        auto device = OpenAlDevice::open_loopback(rate, error);
        ASSERT_TRUE(device) << error;
        EXPECT_EQ(AudioOutput::create(std::move(device), dir.path(), error), nullptr);
        EXPECT_NE(error.find("sound 'suara_nafas'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velmora::audio
