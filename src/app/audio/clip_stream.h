// A long clip's 16-bit mono samples, made a piece at a time while it plays, from its encoded form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {
struct AudioClip;
class SynthStream;
}  // namespace velmora

namespace velmora::audio {

// A long clip's 16-bit mono samples, made a piece at a time while it plays, from its encoded form:
// its recipe (synthesised as it goes) or its OGG Vorbis file held in memory (decoded as it goes).
// Exactly the clip's length: a file that ends early is followed by silence, one that runs on is cut.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    virtual int sample_rate() const = 0;
    std::size_t frames() const { return frames_; }
    // The next samples from the current place, up to `wanted` and the clip's end; how many.
    virtual std::size_t read(std::int16_t* out, std::size_t wanted) = 0;
    // To a place from the clip's start (past the end: at the end).
    virtual void seek(std::size_t frame) = 0;

protected:
    std::size_t frames_ = 0;
};

// What a streamed clip keeps between its plays: enough to start any number of streams of it.
class EncodedClip {
public:
    // From the clip's entry of content/sounds.json; null with the fault when its sound cannot be
    // made (a recipe that makes only silence, a file that is not OGG Vorbis).
    static std::unique_ptr<EncodedClip> make(const AudioClip& clip, const std::filesystem::path& content_dir,
                                             int sample_rate, std::string& error);
    std::unique_ptr<ClipStream> open() const;
    // What it holds, in bytes: the recipe's text or the file's.
    std::size_t held_bytes() const;

private:
    nlohmann::json recipe_;
    double scale_ = 1.0;  // the recipe's peak over its loudest sample
    std::shared_ptr<const std::vector<unsigned char>> file_;
    double seconds_ = 0.0;
    int sample_rate_ = 0;
};

}  // namespace velmora::audio
