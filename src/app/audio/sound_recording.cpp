// The sound of a run as the player would hear it, mixed on a loopback device frame by frame in step with...

#include "app/audio/sound_recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "app/audio/openal_device.h"

namespace velmora::audio {

void SoundRecording::add_frame(OpenAlDevice& device, double seconds) {
    // Whole samples are mixed now and the fraction waits in `owed_`. A frame of 1/60 second owes
    // about 533.33 samples at 32000, so 533 are mixed and 0.33 carried over; without that the
    // sound would slowly fall behind the game.
    owed_ += seconds * sample_rate;
    const auto frames = static_cast<std::size_t>(std::floor(owed_));
    owed_ -= static_cast<double>(frames);
    if (frames > 0)
        device.render(frames, mix_);
}

bool SoundRecording::write(const std::filesystem::path& file, std::string& error) const {
    return write_wav(file, sample_rate, mix_, error);
}

bool write_wav(const std::filesystem::path& file, int sample_rate, const std::vector<float>& stereo,
               std::string& error) {
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest `bytes` bytes, least significant first, whatever the machine's own byte
    // order: 1000 in two bytes goes out as E8 03.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto data_bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    out << "RIFF";
    // The size counts what follows it: 36 more header bytes and the samples.
    put(36 + data_bytes, 4);
    out << "WAVEfmt ";
    // PCM in two channels of 16 bits makes 4 bytes a frame, so 32000 frames a second are 128000
    // bytes a second.
    put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
    out << "data";
    put(data_bytes, 4);
    for (float value : stereo)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767))),
            2);
    if (!out) {
        error = "cannot write the sound file " + file.string();
        return false;
    }
    return true;
}

}  // namespace velmora::audio
