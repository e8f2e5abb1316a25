// A clip's samples, from its entry in content/sounds.json.

#include "engine/audio_synth/clip_sound.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/components/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace velmora {
namespace {

// In seconds. It is applied twice to a file: to the length the stream reports, and again to what
// was really decoded.
constexpr double file_length_tolerance = 0.05;

// How long the file says it lasts, before anything is decoded; nothing when it is not OGG Vorbis.
std::optional<double> ogg_seconds(const std::filesystem::path& file) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.string().c_str(), &error, nullptr);
    if (!stream)
        return std::nullopt;
    const double seconds = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return seconds;
}

// The file is one clip_origin() has checked: OGG Vorbis, and not too long to hold.
std::string decode_ogg(const std::filesystem::path& file, int sample_rate, ClipSamples& out) {
    int channels = 0, rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &raw);
    // The decoder allocates the buffer with malloc, so it is given to free. Taking ownership
    // before the checks lets the early return release it too.
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames <= 0 || channels <= 0 || rate <= 0)
        return "cannot decode " + file.string() + " as OGG Vorbis";
    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        // The raw samples are interleaved: frame i of channel c lies at i * channels + c. Dividing
        // by 32768 brings 16-bit values into [-1, 1), and averaging the channels, rather than
        // summing them, keeps the mono result there.
        for (int c = 0; c < channels; ++c)
            sum += raw[static_cast<std::size_t>(i) * channels + c] / 32768.0f;
        mono[static_cast<std::size_t>(i)] = sum / static_cast<float>(channels);
    }
    out.sample_rate = sample_rate;
    // Keeps the duration while changing the rate: 22050 frames at 44100 Hz are half a second, so
    // 24000 samples at 48000 Hz.
    const auto count =
        static_cast<std::size_t>(std::llround(static_cast<double>(frames) * sample_rate / rate));
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The place of output sample i in the source, usually between two frames. From 24000 to
        // 48000 Hz, sample 3 falls at 1.5 and takes half of frame 1 and half of frame 2. Both
        // indices are held to the last frame, so the end repeats it instead of reading beyond the
        // buffer.
        const double at = static_cast<double>(i) * rate / sample_rate;
        const auto left = std::min(static_cast<std::size_t>(at), mono.size() - 1);
        const auto right = std::min(left + 1, mono.size() - 1);
        const auto blend = static_cast<float>(at - static_cast<double>(left));
        out.samples[i] = mono[left] * (1.0f - blend) + mono[right] * blend;
    }
    return {};
}

}  // namespace

// Returns an empty string on success and fills just one of the two fields of `out`. The recipe
// pointer points into `clip`, so the clip must outlive its use.
std::string clip_origin(const AudioClip& clip, const std::filesystem::path& content_dir, ClipOrigin& out) {
    const std::string where = "sound '" + clip.name + "': ";
    const auto& entry = clip.recipe;
    const bool has_file = entry.is_object() && entry.contains("file");
    const bool has_recipe = entry.is_object() && entry.contains("recipe");
    // Equal flags mean both keys or neither. An entry that is not an object has neither, so it is
    // refused here as well.
    if (has_file == has_recipe)
        return where + "needs either a 'recipe' or a 'file'";
    if (has_recipe) {
        out.recipe = &entry["recipe"];
        return {};
    }
    if (!entry["file"].is_string())
        return where + "'file' must be a path";
    // Normalising folds inner steps first, so a/../../b becomes ../b and is refused like a path
    // that starts by climbing.
    const std::filesystem::path relative = entry["file"].get<std::string>();
    // Only files inside the content folder.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
        return where + "'file' must be a path inside the content folder";
    out.file = content_dir / relative;
    if (!std::filesystem::is_regular_file(out.file))
        return where + "missing file " + out.file.string();
    const auto seconds = ogg_seconds(out.file);
    if (!seconds)
        return where + "cannot decode " + out.file.string() + " as OGG Vorbis";
    // The length is checked before any decoding, so an overlong file is never expanded into
    // memory. Written as a negation, the test also refuses a NaN.
    if (!(*seconds <= longest_clip_seconds))
        return where + out.file.string() + " lasts " + std::to_string(*seconds) +
               " s, longer than a clip may (" + std::to_string(static_cast<int>(longest_clip_seconds)) +
               " s)";
    if (std::abs(*seconds - clip.length) > file_length_tolerance)
        return where + out.file.string() + " lasts " + std::to_string(*seconds) + " s, not the clip's " +
               std::to_string(clip.length) + " s";
    return {};
}

std::string make_clip_sound(const AudioClip& clip, const std::filesystem::path& content_dir, int sample_rate,
                            ClipSamples& out) {
    const std::string where = "sound '" + clip.name + "': ";
    ClipOrigin origin;
    // These errors already carry the clip's name. Those from synthesise and decode_ogg do not, so
    // they get the prefix below.
    if (auto error = clip_origin(clip, content_dir, origin); !error.empty())
        return error;
    if (origin.recipe) {
        if (auto error = synthesise(*origin.recipe, clip.length, sample_rate, out); !error.empty())
            return where + error;
        return {};
    }
    const auto& file = origin.file;
    if (auto error = decode_ogg(file, sample_rate, out); !error.empty())
        return where + error;
    if (std::abs(out.seconds() - clip.length) > file_length_tolerance)
        return where + file.string() + " lasts " + std::to_string(out.seconds()) + " s, not the clip's " +
               std::to_string(clip.length) + " s";
    // Evens out what the tolerance let through. A 2 s clip at 48000 Hz whose file lasts 2.03 s
    // loses its last 1440 samples; a shorter file is filled up with silence.
    out.samples.resize(static_cast<std::size_t>(std::llround(clip.length * sample_rate)), 0.0f);
    return {};
}

// Stops at the first clip that fails and returns its error; clips made before it stay in `out`.
std::string make_all_clip_sounds(const std::filesystem::path& content_dir, int sample_rate,
                                 std::map<std::string, ClipSamples, std::less<>>& out) {
    std::ifstream in(content_dir / "sounds.json");
    if (!in)
        return "cannot read " + (content_dir / "sounds.json").string();
    ClipLibrary clips;
    if (auto error = clips.load_file(content_dir / "sounds.json"); !error.empty())
        return error;
    const auto names = nlohmann::json::parse(in, nullptr, false);
    // Only the keys are used here. They come from the file the library was loaded from, and find's
    // result is dereferenced directly, so each key must have its clip in the library.
    for (auto it = names.begin(); it != names.end(); ++it) {
        ClipSamples sound;
        if (auto error = make_clip_sound(*clips.find(it.key()), content_dir, sample_rate, sound);
            !error.empty())
            return error;
        out[it.key()] = std::move(sound);
    }
    return {};
}

}  // namespace velmora
