// A small deterministic noise source, so a recipe's noise is the same on every machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora::synth {

// A small deterministic noise source, so a recipe's noise is the same on every machine.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float white();

private:
    std::uint32_t state_;
};

// One layer's raw signal before its envelope: value at time t (seconds since the hit began).
// Generators that keep state (noise colour, phase) are called once per sample in order.
class Generator {
public:
    virtual ~Generator() = default;
    // Called at the start of every hit.
    virtual void restart() {}
    virtual float next(double t, double dt) = 0;
};

// Builds the generator a layer names; sets error for an unknown kind or a bad field.
// `note` is the length of one hit, over which a tone slides.
std::unique_ptr<Generator> make_generator(const nlohmann::json& layer, std::uint32_t seed, double note,
                                          std::string& error);

}  // namespace velmora::synth
