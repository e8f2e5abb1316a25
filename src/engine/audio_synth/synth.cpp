#include "engine/audio_synth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio_synth/synth_generators.h"
#include "engine/components/audio_clip.h"

namespace velmora {
namespace {

// Each layer is worked out over every sample of the clip.
constexpr std::size_t most_layers = 16;
// A layer repeats its note at most a thousand times a second.
constexpr double shortest_every = 0.001;

struct LayerShape {
    double start = 0, duration = 0, every = 0, note = 0;
    double attack = 0.005, release = 0.01, decay = 0, gain = 1, vary = 0;
    double lowpass = 0, highpass = 0;
};

std::string read_shape(const nlohmann::json& layer, double length, LayerShape& shape) {
    const auto number = [&](const char* key, double& value, bool positive_only) -> std::string {
        if (!layer.contains(key))
            return {};
        if (!layer[key].is_number() || !std::isfinite(layer[key].get<double>()))
            return std::string("'") + key + "' must be a number";
        value = layer[key].get<double>();
        if (value < 0 || (positive_only && value == 0))
            return std::string("'") + key + (positive_only ? "' must be positive" : "' must not be negative");
        return {};
    };
    for (auto [key, value, positive] : {std::tuple{"start", &shape.start, false},
                                        {"every", &shape.every, true},
                                        {"attack", &shape.attack, false},
                                        {"release", &shape.release, false},
                                        {"decay", &shape.decay, true},
                                        {"gain", &shape.gain, false},
                                        {"vary", &shape.vary, false},
                                        {"lowpass", &shape.lowpass, true},
                                        {"highpass", &shape.highpass, true}}) {
        if (auto error = number(key, *value, positive); !error.empty())
            return error;
    }
    if (shape.start >= length)
        return "'start' is past the end of the clip";
    shape.duration = length - shape.start;
    if (auto error = number("duration", shape.duration, true); !error.empty())
        return error;
    shape.duration = std::min(shape.duration, length - shape.start);
    shape.note = shape.every > 0 ? shape.every : shape.duration;
    if (auto error = number("note", shape.note, true); !error.empty())
        return error;
    if (shape.every > 0 && shape.every < shortest_every)
        return "'every' must be at least " + std::to_string(shortest_every) + " s";
    if (shape.vary > 1)
        return "'vary' must be between 0 and 1";
    return {};
}

// A one-pole filter: cheap, smooth and stable at any cutoff.
class OnePole {
public:
    OnePole(double cutoff, int rate)
        : a_(cutoff > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate) : 1.0) {}
    double low(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0.0;
};

}  // namespace

std::string synthesise(const nlohmann::json& recipe, double length, int sample_rate, ClipSamples& out) {
    if (!recipe.is_object())
        return "the recipe must be an object";
    if (!(length > 0) || length > longest_clip_seconds || sample_rate <= 0)
        return "the clip needs a length above 0 and at most " +
               std::to_string(static_cast<int>(longest_clip_seconds)) + " seconds";
    if (recipe.contains("layers") && recipe["layers"].is_array() && recipe["layers"].size() > most_layers)
        return "a recipe has at most " + std::to_string(most_layers) + " layers";
    if (!recipe.contains("layers") || !recipe["layers"].is_array() || recipe["layers"].empty())
        return "the recipe needs a list of 'layers'";
    double peak = 0.8;
    if (recipe.contains("peak")) {
        if (!recipe["peak"].is_number() || !(recipe["peak"].get<double>() > 0) ||
            recipe["peak"].get<double>() > 1)
            return "'peak' must be in (0, 1]";
        peak = recipe["peak"].get<double>();
    }
    std::uint32_t seed = 1;
    if (recipe.contains("seed")) {
        if (!recipe["seed"].is_number_unsigned())
            return "'seed' must be a whole number";
        seed = recipe["seed"].get<std::uint32_t>();
    }

    const auto count = static_cast<std::size_t>(std::llround(length * sample_rate));
    std::vector<double> mix(count, 0.0);
    const double dt = 1.0 / sample_rate;
    for (std::size_t index = 0; index < recipe["layers"].size(); ++index) {
        const auto& layer = recipe["layers"][index];
        const std::string where = "layer " + std::to_string(index + 1) + ": ";
        if (!layer.is_object())
            return where + "must be an object";
        LayerShape shape;
        if (auto error = read_shape(layer, length, shape); !error.empty())
            return where + error;
        std::string error;
        const std::uint32_t layer_seed = seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u;
        auto generator = synth::make_generator(layer, layer_seed, shape.note, error);
        if (!generator)
            return where + error;
        synth::NoiseSource variation(layer_seed ^ 0x5bd1e995u);

        OnePole lowpass(shape.lowpass, sample_rate), highpass(shape.highpass, sample_rate);
        const auto first = static_cast<std::size_t>(std::llround(shape.start * sample_rate));
        const auto last =
            std::min(count, first + static_cast<std::size_t>(std::llround(shape.duration * sample_rate)));
        long hit = -1;
        double hit_gain = shape.gain;
        for (std::size_t i = first; i < last; ++i) {
            const double local = static_cast<double>(i - first) * dt;
            const long this_hit =
                shape.every > 0 ? static_cast<long>(std::floor(local / shape.every + 1e-9)) : 0;
            const double t = local - static_cast<double>(this_hit) * shape.every;
            if (this_hit != hit) {
                hit = this_hit;
                generator->restart();
                hit_gain = shape.gain * (1.0 - shape.vary * 0.5 * (1.0 + variation.white()));
            }
            double value = 0.0;
            if (t < shape.note) {
                double envelope = 1.0;
                if (shape.attack > 0)
                    envelope *= std::min(1.0, t / shape.attack);
                if (shape.release > 0)
                    envelope *= std::min(1.0, (shape.note - t) / shape.release);
                if (shape.decay > 0)
                    envelope *= std::exp(-t / shape.decay);
                value = generator->next(t, dt) * envelope * hit_gain;
            }
            if (shape.lowpass > 0)
                value = lowpass.low(value);
            if (shape.highpass > 0)
                value -= highpass.low(value);
            mix[i] += value;
        }
    }

    double loudest = 0.0;
    for (double value : mix)
        loudest = std::max(loudest, std::abs(value));
    if (!(loudest > 1e-6))
        return "the recipe makes only silence";
    const double scale = peak / loudest;
    out.sample_rate = sample_rate;
    out.samples.resize(count);
    std::transform(mix.begin(), mix.end(), out.samples.begin(),
                   [scale](double value) { return static_cast<float>(value * scale); });
    return {};
}

}  // namespace velmora
