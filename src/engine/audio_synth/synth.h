#pragma once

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

}  // namespace velmora
