// A long clip's samples made a piece at a time from its recipe or its OGG file, as the sound output
// plays it: the same sound as the clip decoded whole, from wherever it starts.

#include "app/audio/clip_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio_synth/clip_sound.h"
#include "engine/components/audio_clip.h"

namespace velmora::audio {
namespace {

// Checks that a clip streamed in pieces gives the same samples as the clip made whole, wherever
// reading starts. game_clip finds a clip in the game's own sounds.json, encoded prepares it for
// streaming, and read_all drains an open stream. One of the two clips is made from a recipe and
// the other is held as an OGG file, and the seeking test runs on both.
constexpr int rate = 24000;
const std::filesystem::path content = VELMORA_CONTENT_DIR;

// The library is static, so it is loaded on first use and the returned reference stays good after
// the call.
const AudioClip& game_clip(const std::string& name) {
    static ClipLibrary clips;
    if (clips.size() == 0) {
        EXPECT_EQ(clips.load_file(content / "sounds.json"), "");
    }
    const AudioClip* clip = clips.find(name);
    EXPECT_TRUE(clip) << name;
    return *clip;
}

// Starts wherever the stream stands, so after a seek it returns just the rest. A read may fill
// less than the buffer; only the samples it reports are kept, and a read of 0 ends the loop.
std::vector<std::int16_t> read_all(ClipStream& stream, std::size_t piece) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> buffer(piece);
    while (const std::size_t got = stream.read(buffer.data(), buffer.size()))
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
    return all;
}

std::unique_ptr<EncodedClip> encoded(const std::string& name) {
    std::string error;
    auto clip = EncodedClip::make(game_clip(name), content, rate, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(ClipStream, ARecipeStreamedIsTheClipMadeWholeInPiecesOfAnySize) {
    const AudioClip& tone = game_clip("suara_suasana_lobi");
    ClipSamples whole;
    ASSERT_EQ(make_clip_sound(tone, content, rate, whole), "");
    const auto clip = encoded("suara_suasana_lobi");
    auto stream = clip->open();
    ASSERT_EQ(stream->sample_rate(), rate);
    const auto streamed = read_all(*stream, 6000);
    ASSERT_EQ(streamed.size(), whole.samples.size());
    int most_apart = 0;
    for (std::size_t i = 0; i < streamed.size(); ++i) {
        const int decoded =
            static_cast<int>(std::lround(std::clamp(whole.samples[i], -1.0f, 1.0f) * 32767.0f));
        most_apart = std::max(most_apart, std::abs(decoded - streamed[i]));
    }
    EXPECT_LE(most_apart, 1) << "within the last bit, as the whole clip rounds once more through float";
    // One second of 16-bit samples at this rate would already take 48000 bytes, so the limit rules
    // out kept samples.
    EXPECT_LT(clip->held_bytes(), 4096u) << "a recipe is held, not its samples";
}

TEST(ClipStream, FromAnyPlaceItGoesOnAsItWouldHaveFromTheStart) {
    for (const char* name : {"suara_suasana_lobi", "suara_nafas"}) {
        SCOPED_TRACE(name);
        const auto clip = encoded(name);
        auto from_start = clip->open();
        const auto all = read_all(*from_start, 4096);
        EXPECT_EQ(all.size(), from_start->frames()) << "exactly the clip's length";
        EXPECT_EQ(all.size(),
                  static_cast<std::size_t>(std::llround(game_clip(name).length * from_start->sample_rate())));
        auto jumped = clip->open();
        // For a clip of 96000 samples this is 57617, a multiple of neither 4096 nor 1000, so the
        // jump lands inside a piece.
        const std::size_t place = all.size() * 3 / 5 + 17;
        jumped->seek(place);
        const auto rest = read_all(*jumped, 1000);
        // std::equal below takes its length from rest alone, so the sizes must match first.
        ASSERT_EQ(rest.size(), all.size() - place);
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), all.begin() + static_cast<std::ptrdiff_t>(place)));
        // Back to the start after the end, as a loop does.
        jumped->seek(0);
        EXPECT_EQ(read_all(*jumped, 777), all);
    }
}

TEST(ClipStream, AVoiceIsHeldAsItsFile) {
    const auto clip = encoded("suara_nafas");
    const auto file = content / "sounds" / "suara_nafas.ogg";
    EXPECT_EQ(clip->held_bytes(), std::filesystem::file_size(file));
    auto stream = clip->open();
    EXPECT_GT(stream->frames(), 0u);
    const auto all = read_all(*stream, 4096);
    // 1000 of 32767 is about 3 percent of full scale, enough to tell a sound from silence.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](std::int16_t v) { return std::abs(v) > 1000; }))
        << "the breath is heard";
}

}  // namespace
}  // namespace velmora::audio
