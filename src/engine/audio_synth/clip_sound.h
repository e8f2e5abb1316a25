// A clip's samples, from its entry in content/sounds.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio_synth/synth.h"

namespace velmora {

struct AudioClip;

// A clip's samples, from its entry in content/sounds.json: synthesised from its "recipe", or decoded
// from its "file" (an OGG Vorbis file under the content folder). Either way the result is exactly the
// clip's length; a file more than 50 ms longer or shorter than the length it claims is an error.
std::string make_clip_sound(const AudioClip& clip, const std::filesystem::path& content_dir, int sample_rate,
                            ClipSamples& out);

// Where a clip's sound comes from, checked as make_clip_sound checks it: its recipe, or its OGG
// Vorbis file inside the content folder (which must last the clip's length, within 50 ms).
struct ClipOrigin {
    const nlohmann::json* recipe = nullptr;
    std::filesystem::path file;
};
std::string clip_origin(const AudioClip& clip, const std::filesystem::path& content_dir, ClipOrigin& out);

// Every clip of content/sounds.json made at once, so a clip that cannot be made stops the load with
// its name instead of playing silence later.
std::string make_all_clip_sounds(const std::filesystem::path& content_dir, int sample_rate,
                                 std::map<std::string, ClipSamples, std::less<>>& out);

}  // namespace velmora
