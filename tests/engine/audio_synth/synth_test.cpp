// Tests of src/engine/audio_synth/synth.h: A clip's sound as mono samples in [-1, 1].

#include "engine/audio_synth/synth.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/audio_synth/clip_sound.h"
#include "engine/components/audio_clip.h"

namespace velmora {
namespace {

// At 8000 samples a second the counts below are easy to work out (1.25 s is 10000 samples), and
// the 1000 Hz beep stays far under the 4000 Hz that such a rate can carry. Two tests use another
// rate: the longest clip takes 100 and the game's own clips take 22050.
constexpr int rate = 8000;

// A recipe that fails still returns whatever out holds. The check is an EXPECT because an ASSERT
// returns without a value, which a function returning samples cannot do. Text that is not JSON
// throws in parse before synthesis begins.
ClipSamples make(const char* recipe_text, double length) {
    ClipSamples out;
    const auto error = synthesise(nlohmann::json::parse(recipe_text), length, rate, out);
    EXPECT_EQ(error, "");
    return out;
}

// Root mean square over [from, to) seconds.
double rms(const ClipSamples& sound, double from, double to) {
    // Both ends are cut down to whole samples, and the far end is held to the clip's size, so a
    // window may run past the end of the sound.
    const auto first = static_cast<std::size_t>(from * sound.sample_rate);
    const auto last = std::min(sound.samples.size(), static_cast<std::size_t>(to * sound.sample_rate));
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i)
        sum += sound.samples[i] * sound.samples[i];
    // A window that starts at or past the clip's end holds no samples and counts as silence;
    // without the test, last - first would be zero or wrap round, being unsigned.
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

TEST(Synth, ToneHasItsPitchPeakAndExactLength) {
    const auto sound = make(R"({"peak": 0.5, "layers": [{"kind": "tone", "freq": 440}]})", 1.25);
    EXPECT_EQ(sound.samples.size(), 10000u);
    float loudest = 0.0f;
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it, so sample 0 takes no
    // part in the loudness search.
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(sound.samples[i]));
        // A crossing is a change of sign between neighbours, with zero counted on the positive
        // side. A sine crosses twice a cycle, so 440 Hz gives 880 a second, about 1100 over the
        // 1.25 s.
        crossings += (sound.samples[i - 1] < 0.0f) != (sound.samples[i] < 0.0f);
    }
    EXPECT_NEAR(loudest, 0.5f, 1e-4f);
    EXPECT_NEAR(crossings / 1.25, 880.0, 10.0);
    // A sine at peak 0.5 has an RMS of 0.5 / sqrt(2) away from its fades.
    EXPECT_NEAR(rms(sound, 0.1, 1.2), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(Synth, LayersSoundOnlyInsideTheirTimeAndHits) {
    // One beep of 0.1 s every 0.5 s, starting at 0.25 s and lasting for one second.
    const auto sound = make(
        R"({"layers": [{"kind": "tone", "freq": 1000, "start": 0.25, "duration": 1.0, "every": 0.5, "note": 0.1}]})",
        2.0);
    struct Window {
        double from, to;
        bool sounding;
    };
    // The hits fall at 0.25 s and 0.75 s. A third would come at 1.25 s, but the layer ends there,
    // so silence is expected up to 2.0 s. The sounding windows stay 0.01 s inside each beep, clear
    // of its edges, and the silent ones begin 0.01 s after a beep ends.
    for (auto [from, to, sounding] :
         {Window{0.0, 0.25, false}, Window{0.26, 0.34, true}, Window{0.36, 0.74, false},
          Window{0.76, 0.84, true}, Window{0.86, 2.0, false}}) {
        SCOPED_TRACE(std::to_string(from) + " s to " + std::to_string(to) + " s");
        if (sounding)
            EXPECT_GT(rms(sound, from, to), 0.3);
        else
            EXPECT_LT(rms(sound, from, to), 1e-4);
    }
}

TEST(Synth, BellRingsOutAndHeartbeatRepeatsAtItsRate) {
    const auto bell = make(R"({"layers": [{"kind": "bell", "freq": 700, "ring": 2.5}]})", 3.0);
    EXPECT_GT(rms(bell, 0.0, 0.2), 0.1);
    // This window opens 0.2 s after the 2.5 s ring is over. The level there must be under a
    // hundredth of the strike's, a drop of more than 40 dB.
    EXPECT_LT(rms(bell, 2.7, 3.0), rms(bell, 0.0, 0.2) / 100.0);

    const auto heart = make(R"({"layers": [{"kind": "heartbeat", "bpm": 60}]})", 3.0);
    // At 60 beats a minute one beat starts each second, so three seconds hold three. The quiet
    // window, 0.6 s to 0.95 s after a beat, closes just before the next beat begins.
    for (double beat : {0.0, 1.0, 2.0}) {
        EXPECT_GT(rms(heart, beat, beat + 0.1), 0.1) << beat;
        EXPECT_LT(rms(heart, beat + 0.6, beat + 0.95), 0.01) << beat;
    }
}

TEST(Synth, SameRecipeSameSamplesAndTheSeedChangesTheNoise) {
    const char* noise = R"({"seed": 4, "layers": [{"kind": "noise", "colour": "pink", "lowpass": 2000}]})";
    // The samples are compared exactly, so the noise has to follow from the recipe alone: anything
    // carried over from an earlier call would make the second clip differ.
    EXPECT_EQ(make(noise, 0.5).samples, make(noise, 0.5).samples);
    EXPECT_NE(make(noise, 0.5).samples,
              make(R"({"seed": 5, "layers": [{"kind": "noise", "colour": "pink", "lowpass": 2000}]})", 0.5)
                  .samples);
}

TEST(Synth, AStreamMadeInPiecesJoinsIntoExactlyTheWholeClipAndMakesItAgainAfterARewind) {
    // Hits, a slide, noise with its own colour, both filters and a layer that starts late: every
    // piece of state a stream carries from one piece to the next.
    const auto recipe = nlohmann::json::parse(R"({"seed": 9, "peak": 0.7, "layers": [
        {"kind": "tone", "freq": 300, "freq_end": 500, "every": 0.37, "note": 0.2, "vary": 0.5},
        {"kind": "noise", "colour": "brown", "lowpass": 900, "highpass": 80, "start": 0.55, "gain": 0.4},
        {"kind": "bell", "freq": 700, "every": 0.61, "decay": 0.2}]})");
    const double length = 2.0;
    ClipSamples whole;
    ASSERT_EQ(synthesise(recipe, length, rate, whole), "");

    std::string error;
    auto stream = SynthStream::open(recipe, length, rate, error);
    ASSERT_TRUE(stream) << error;
    ASSERT_EQ(stream->frames(), whole.samples.size());
    // render gives samples before levelling, and this factor brings the loudest of them to the
    // recipe's peak. It is needed before the first piece is rendered, so loudest() has to be known
    // as soon as the stream is open.
    const double scale = stream->peak() / stream->loudest();
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<float> joined;
        std::vector<double> piece(997);  // pieces that meet nothing in the recipe's timing
        // The 16000 frames make 16 pieces of 997 and a last one of 48, after which render returns
        // 0 and ends the loop. Just the made samples are taken, since the rest of the buffer still
        // holds the piece before.
        while (const std::size_t made = stream->render(piece.data(), piece.size())) {
            for (std::size_t i = 0; i < made; ++i)
                joined.push_back(static_cast<float>(piece[i] * scale));
        }
        // Equality is exact, so the scaling is done in double and narrowed to float last;
        // narrowing earlier could round differently from the whole clip.
        EXPECT_EQ(joined, whole.samples) << "pass " << pass;
        // The first pass leaves the stream at its end. Without this the second pass would join
        // nothing; with it, filters, noise and hit timing must all start over.
        stream->rewind();
    }
    EXPECT_FALSE(SynthStream::open(nlohmann::json::parse(R"({"layers": []})"), length, rate, error));
    EXPECT_EQ(error, "the recipe needs a list of 'layers'");
}

TEST(Synth, BadRecipesAreRefusedWithTheirFault) {
    struct Case {
        const char* recipe;
        const char* error;
    };
    // The clips here last 1 s, which is why a start of 2 is past the end. Messages count layers
    // from 1, so a fault in the second reads "layer 2". The last row has 17 layers, one over the
    // limit.
    for (auto [recipe, error] : {
             Case{R"({})", "needs a list of 'layers'"},
             Case{R"({"layers": []})", "needs a list of 'layers'"},
             Case{R"({"layers": [{"kind": "trumpet"}]})", "layer 1: unknown layer kind 'trumpet'"},
             Case{R"({"layers": [{"freq": 3}]})", "layer 1: a layer needs a 'kind'"},
             Case{R"({"layers": [{"kind": "tone"}, {"kind": "tone", "start": 2}]})",
                  "layer 2: 'start' is past the end"},
             Case{R"({"layers": [{"kind": "tone", "duration": -1}]})",
                  "layer 1: 'duration' must be positive"},
             Case{R"({"layers": [{"kind": "tone", "freq": 0}]})", "layer 1: 'freq' must be positive"},
             Case{R"({"layers": [{"kind": "tone", "wave": "pulse"}]})",
                  "'wave' must be sine, square, saw or triangle"},
             Case{R"({"layers": [{"kind": "noise", "colour": "blue"}]})",
                  "'colour' must be white, pink or brown"},
             Case{R"({"layers": [{"kind": "tone", "gain": 0}]})", "makes only silence"},
             Case{R"({"peak": 2, "layers": [{"kind": "tone"}]})", "'peak' must be in (0, 1]"},
             Case{R"({"layers": [{"kind": "tone", "every": 1e-9}]})", "'every' must be at least 0.001"},
             Case{R"({"layers": [{"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"},
                                 {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"},
                                 {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"},
                                 {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"}, {"kind": "tone"},
                                 {"kind": "tone"}]})",
                  "at most 16 layers"},
         }) {
        ClipSamples out;
        const auto problem = synthesise(nlohmann::json::parse(recipe), 1.0, rate, out);
        // The expected text may sit anywhere in the message. A recipe accepted by mistake gives an
        // empty message, which contains none of these texts, so it fails here too.
        EXPECT_NE(problem.find(error), std::string::npos) << recipe << " gave: " << problem;
    }
}

// A clip's samples are held whole: a length past what memory holds ("length": 1e7 asks for 441 billion
// samples) is refused with a message, by the library the scenes read and by the synthesiser, before
// anything is allocated.
TEST(ClipSound, ALengthPastWhatTheGameCanHoldIsRefusedBeforeAnySampleIsMade) {
    // The lengths are text because they are pasted into the JSON as they stand. 300.5 lies just
    // over the upper bound, and 0 shows that the lower bound is itself refused.
    for (const char* length : {"1e7", "1e300", "300.5", "0", "-2"}) {
        ClipLibrary clips;
        const auto problem = clips.load_text(std::string(R"({"suara_panjang": {"length": )") + length +
                                                 R"(, "recipe": {"layers": [{"kind": "tone"}]}}})",
                                             "sounds.json");
        EXPECT_NE(
            problem.find("sounds.json: clip 'suara_panjang': 'length' must be a number of seconds above 0 "
                         "and at most 300"),
            std::string::npos)
            << length << " gave: " << problem;
    }
    for (double length : {1e7, 1e300, 300.5}) {
        ClipSamples out;
        EXPECT_NE(synthesise(nlohmann::json::parse(R"({"layers": [{"kind": "tone"}]})"), length, rate, out)
                      .find("at most 300 seconds"),
                  std::string::npos)
            << length;
        EXPECT_TRUE(out.samples.empty());
    }
    ClipSamples longest;
    // Exactly 300 s is still allowed. The rate of 100 keeps this to 30000 samples, where 8000
    // would make 2.4 million.
    EXPECT_EQ(synthesise(nlohmann::json::parse(R"({"layers": [{"kind": "tone"}]})"), 300.0, 100, longest),
              "");
    EXPECT_EQ(longest.samples.size(), 30000u);
}

TEST(ClipSound, AClipNeedsARecipeOrAFileInsideTheContentFolder) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // In order: neither source, both at once, a path that climbs out of the folder, an absolute
    // path, a file that is not there, and one that exists but is no sound.
    for (auto [entry, error] : {
             Case{R"({"length": 1})", "needs either a 'recipe' or a 'file'"},
             Case{R"({"length": 1, "file": "sounds/a.ogg", "recipe": {}})",
                  "needs either a 'recipe' or a 'file'"},
             Case{R"({"length": 1, "file": "../outside.ogg"})", "inside the content folder"},
             Case{R"({"length": 1, "file": "/etc/passwd"})", "inside the content folder"},
             Case{R"({"length": 1, "file": "sounds/not_made.ogg"})", "missing file"},
             Case{R"({"length": 1, "file": "sounds.json"})", "cannot decode"},
         }) {
        AudioClip clip;
        clip.name = "suara_uji";
        // The clip's recipe field holds the whole entry, not just its inner recipe, so that
        // make_clip_sound can look for either key. Each row therefore needs a length: a missing
        // key would read as null, and converting that to a number throws.
        clip.recipe = nlohmann::json::parse(entry);
        clip.length = clip.recipe["length"];
        ClipSamples out;
        const auto problem = make_clip_sound(clip, VELMORA_CONTENT_DIR, rate, out);
        EXPECT_NE(problem.find("sound 'suara_uji': "), std::string::npos) << problem;
        EXPECT_NE(problem.find(error), std::string::npos) << entry << " gave: " << problem;
    }
}

// Every clip the scenes name is made, as long as sounds.json says, and is neither silent nor clipped.
TEST(ClipSound, EveryClipOfTheGameIsMadeAtItsLength) {
    std::map<std::string, ClipSamples, std::less<>> sounds;
    ASSERT_EQ(make_all_clip_sounds(VELMORA_CONTENT_DIR, 22050, sounds), "");
    ClipLibrary clips;
    ASSERT_EQ(clips.load_file(std::filesystem::path(VELMORA_CONTENT_DIR) / "sounds.json"), "");
    ASSERT_EQ(sounds.size(), clips.size());
    for (const auto& [name, sound] : sounds) {
        SCOPED_TRACE(name);
        // The count is rounded to the nearest sample, not cut: 1.25 s at 22050 is 27562.5, so
        // 27563 samples.
        EXPECT_EQ(sound.samples.size(),
                  static_cast<std::size_t>(std::llround(clips.find(name)->length * 22050)));
        float loudest = 0.0f;
        bool finite = true;
        for (float value : sound.samples) {
            // Tracked apart from the loudness because std::max keeps its first argument when the
            // second is NaN, so a NaN sample would pass unnoticed through the two loudness checks.
            finite = finite && std::isfinite(value);
            loudest = std::max(loudest, std::abs(value));
        }
        EXPECT_TRUE(finite);
        EXPECT_GT(loudest, 0.1f);
        EXPECT_LE(loudest, 1.0f);
    }
}

}  // namespace
}  // namespace velmora
