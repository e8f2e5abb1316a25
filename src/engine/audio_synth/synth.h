// A clip's sound as mono samples in [-1, 1].
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {

// A clip's sound as mono samples in [-1, 1].
struct ClipSamples {
    int sample_rate = 0;
    std::vector<float> samples;
    double seconds() const { return sample_rate ? static_cast<double>(samples.size()) / sample_rate : 0.0; }
};

// Makes exactly `length` seconds of sound from a recipe of content/sounds.json:
//
//   {"seed": 3, "peak": 0.8, "layers": [{"kind": "tone", "freq": 440, ...}, ...]}
//
// Every layer is one generator (tone, noise, bell, heartbeat, alarm, click) shaped by the same
// envelope and filter fields: start, duration, every (repeat period), note (length of each hit),
// attack, release, decay (time constant of each hit's fall), gain, lowpass, highpass. The layers
// are summed and the mix scaled to the recipe's peak. The same recipe always makes the same samples.
// Returns an error text, empty on success.
std::string synthesise(const nlohmann::json& recipe, double length, int sample_rate, ClipSamples& out);

// The same sound made a piece at a time, in order, for a clip played while it is made: the layers'
// sum before it is scaled to the recipe's peak (which the whole clip's loudest sample sets). The
// pieces joined are exactly what synthesise() works out.
class SynthStream {
public:
    // Null, with the fault, for a recipe synthesise() refuses for its shape (silence is found later).
    static std::unique_ptr<SynthStream> open(const nlohmann::json& recipe, double length, int sample_rate,
                                             std::string& error);
    ~SynthStream();
    SynthStream(const SynthStream&) = delete;
    SynthStream& operator=(const SynthStream&) = delete;

    std::size_t frames() const { return frames_; }
    std::size_t position() const { return position_; }
    double peak() const { return peak_; }
    // The next samples, up to `wanted` and the clip's end; how many were made.
    std::size_t render(double* out, std::size_t wanted);
    // Back to the clip's first sample.
    void rewind();
    // The whole clip's loudest sample, made once through (the stream is back at its start after).
    double loudest();

private:
    struct Layer;
    SynthStream();
    bool restart(std::string& error);

    std::vector<std::unique_ptr<Layer>> layers_;
    int sample_rate_ = 0;
    std::size_t frames_ = 0;
    std::size_t position_ = 0;
    double peak_ = 0.8;
};

}  // namespace velmora
