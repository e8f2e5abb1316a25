// The sound of a run as the player would hear it, mixed on a loopback device frame by frame in step with...
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::audio {

class OpenAlDevice;

// The sound of a run as the player would hear it, mixed on a loopback device frame by frame in step
// with the game (--sound-file), kept to be written as a 16-bit stereo WAV file.
class SoundRecording {
public:
    static constexpr int sample_rate = 32000;

    // After the frame's sound has been updated: mixes its `seconds` of sound, carrying the part of a
    // sample that does not fill one over to the next frame.
    void add_frame(OpenAlDevice& device, double seconds);
    const std::vector<float>& samples() const { return mix_; }
    bool write(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<float> mix_;
    double owed_ = 0.0;
};

// Interleaved stereo samples (-1..1) as a 16-bit PCM WAV file.
bool write_wav(const std::filesystem::path& file, int sample_rate, const std::vector<float>& stereo,
               std::string& error);

}  // namespace velmora::audio
