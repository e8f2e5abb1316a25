// A clip's sound as mono samples in [-1, 1].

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

// Times are in seconds. For `every`, `decay`, `lowpass` and `highpass`, 0 means the layer does not
// use them; read_shape refuses a written 0 for these, so it can only come from a missing key.
struct LayerShape {
    double start = 0, duration = 0, every = 0, note = 0;
    double attack = 0.005, release = 0.01, decay = 0, gain = 1, vary = 0;
    double lowpass = 0, highpass = 0;
};

// Fills `shape` and returns an empty string, or what is wrong. The order matters: the default
// duration needs `start`, and the default note needs `every` or the final duration.
std::string read_shape(const nlohmann::json& layer, double length, LayerShape& shape) {
    // A missing key leaves the value as it was, so whatever the field holds before the call is its
    // default.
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
    // In a 10 s clip with start 4, a duration of 9 is cut to 6. Without 'every' the note then
    // defaults to those 6 s; with an 'every' of 0.5 it defaults to 0.5 s.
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
    // The share of the distance to the input covered at each sample: a cutoff of 1000 Hz at 48000
    // Hz gives about 0.123. With no cutoff it is 1, and the input passes unchanged.
    OnePole(double cutoff, int rate)
        : a_(cutoff > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate) : 1.0) {}
    double low(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0.0;
};

}  // namespace

// One layer while it plays. The recipe and seed are kept so that restart() can build the generator
// afresh. `first` is the layer's first sample and `last` the one after its end; `hit` is the
// number of the note being played, -1 before the first.
struct SynthStream::Layer {
    LayerShape shape;
    nlohmann::json recipe;
    std::uint32_t seed = 0;
    std::unique_ptr<synth::Generator> generator;
    synth::NoiseSource variation{0};
    OnePole lowpass{0.0, 1}, highpass{0.0, 1};
    std::size_t first = 0, last = 0;
    long hit = -1;
    double hit_gain = 0.0;
};

// Defined here because Layer is complete only in this file, and destroying the list of layers
// needs the whole type.
SynthStream::SynthStream() = default;
SynthStream::~SynthStream() = default;

std::unique_ptr<SynthStream> SynthStream::open(const nlohmann::json& recipe, double length, int sample_rate,
                                               std::string& error) {
    if (!recipe.is_object()) {
        error = "the recipe must be an object";
        return nullptr;
    }
    // The negated comparison refuses a NaN length along with zero and negative ones.
    if (!(length > 0) || length > longest_clip_seconds || sample_rate <= 0) {
        error = "the clip needs a length above 0 and at most " +
                std::to_string(static_cast<int>(longest_clip_seconds)) + " seconds";
        return nullptr;
    }
    if (recipe.contains("layers") && recipe["layers"].is_array() && recipe["layers"].size() > most_layers) {
        error = "a recipe has at most " + std::to_string(most_layers) + " layers";
        return nullptr;
    }
    if (!recipe.contains("layers") || !recipe["layers"].is_array() || recipe["layers"].empty()) {
        error = "the recipe needs a list of 'layers'";
        return nullptr;
    }
    std::unique_ptr<SynthStream> stream(new SynthStream());
    stream->peak_ = 0.8;
    if (recipe.contains("peak")) {
        if (!recipe["peak"].is_number() || !(recipe["peak"].get<double>() > 0) ||
            recipe["peak"].get<double>() > 1) {
            error = "'peak' must be in (0, 1]";
            return nullptr;
        }
        stream->peak_ = recipe["peak"].get<double>();
    }
    std::uint32_t seed = 1;
    if (recipe.contains("seed")) {
        if (!recipe["seed"].is_number_unsigned()) {
            error = "'seed' must be a whole number";
            return nullptr;
        }
        seed = recipe["seed"].get<std::uint32_t>();
    }
    stream->sample_rate_ = sample_rate;
    stream->frames_ = static_cast<std::size_t>(std::llround(length * sample_rate));
    for (std::size_t index = 0; index < recipe["layers"].size(); ++index) {
        const auto& layer = recipe["layers"][index];
        const std::string where = "layer " + std::to_string(index + 1) + ": ";
        if (!layer.is_object()) {
            error = where + "must be an object";
            return nullptr;
        }
        auto made = std::make_unique<Layer>();
        if (auto problem = read_shape(layer, length, made->shape); !problem.empty()) {
            error = where + problem;
            return nullptr;
        }
        made->recipe = layer;
        // Gives each layer its own repeatable seed, in unsigned arithmetic that wraps. With seed
        // 1, the first layer gets 2654435762 and the second 2654476265.
        made->seed = seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u;
        // A trial whose generator is thrown away: it reports a bad layer while the recipe is being
        // read. The generators that play are made by restart() below.
        if (!synth::make_generator(layer, made->seed, made->shape.note, error)) {
            error = where + error;
            return nullptr;
        }
        made->first = static_cast<std::size_t>(std::llround(made->shape.start * sample_rate));
        // Start and duration are rounded separately and can overshoot together. For 1 s at 11025
        // Hz with start 0.5, both round up to 5513, making 11026 against 11025 frames, hence the
        // limit.
        made->last = std::min(
            stream->frames_,
            made->first + static_cast<std::size_t>(std::llround(made->shape.duration * sample_rate)));
        stream->layers_.push_back(std::move(made));
    }
    if (!stream->restart(error))
        return nullptr;
    return stream;
}

// Puts the stream back at its first sample with fresh generators, variation and filters from the
// stored seeds, so that nothing carries over from an earlier pass.
bool SynthStream::restart(std::string& error) {
    for (auto& layer : layers_) {
        std::string problem;
        layer->generator = synth::make_generator(layer->recipe, layer->seed, layer->shape.note, problem);
        if (!layer->generator) {
            error = "layer " + std::to_string(&layer - layers_.data() + 1) + ": " + problem;
            return false;
        }
        layer->variation = synth::NoiseSource(layer->seed ^ 0x5bd1e995u);
        layer->lowpass = OnePole(layer->shape.lowpass, sample_rate_);
        layer->highpass = OnePole(layer->shape.highpass, sample_rate_);
        // Differs from the first hit's number, 0, so render() starts the generator and draws a
        // gain for that hit too.
        layer->hit = -1;
        layer->hit_gain = layer->shape.gain;
    }
    position_ = 0;
    return true;
}

void SynthStream::rewind() {
    std::string ignored;  // the layers were made once already, so they make again
    restart(ignored);
}

// Overwrites `out` with the next samples and returns how many it made, fewer than wanted near the
// end and 0 after it. The mix is not scaled here, so it may go beyond [-1, 1].
std::size_t SynthStream::render(double* out, std::size_t wanted) {
    const std::size_t count = std::min(wanted, frames_ - position_);
    const double dt = 1.0 / sample_rate_;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = position_ + k;
        double mix = 0.0;
        for (auto& layer_pointer : layers_) {
            Layer& layer = *layer_pointer;
            if (i < layer.first || i >= layer.last)
                continue;
            const LayerShape& shape = layer.shape;
            const double local = static_cast<double>(i - layer.first) * dt;
            // The small addition guards against division landing just under a whole number: 0.3 /
            // 0.1 comes out as 2.9999999999999996, which would floor to 2 and delay the hit.
            const long this_hit =
                shape.every > 0 ? static_cast<long>(std::floor(local / shape.every + 1e-9)) : 0;
            const double t = local - static_cast<double>(this_hit) * shape.every;
            if (this_hit != layer.hit) {
                layer.hit = this_hit;
                layer.generator->restart();
                // Variation only lowers the gain: with `vary` at 0.4, a noise value of 1 leaves
                // 60% of it and -1 leaves all of it.
                layer.hit_gain = shape.gain * (1.0 - shape.vary * 0.5 * (1.0 + layer.variation.white()));
            }
            double value = 0.0;
            // Once the note is over the value stays 0 until the next hit, but the filters below
            // still run, so their tails fade out instead of stopping dead. A note longer than
            // `every` is cut off by the next hit.
            if (t < shape.note) {
                // The three factors multiply. With an attack of 0.005 s the level is half at
                // 0.0025 s; with a release of 0.01 s it is half again 0.005 s before the note
                // ends; a decay leaves about 37% after its own time.
                double envelope = 1.0;
                if (shape.attack > 0)
                    envelope *= std::min(1.0, t / shape.attack);
                if (shape.release > 0)
                    envelope *= std::min(1.0, (shape.note - t) / shape.release);
                if (shape.decay > 0)
                    envelope *= std::exp(-t / shape.decay);
                value = layer.generator->next(t, dt) * envelope * layer.hit_gain;
            }
            if (shape.lowpass > 0)
                value = layer.lowpass.low(value);
            // What the low-pass follows is subtracted, leaving the part above the cutoff.
            if (shape.highpass > 0)
                value -= layer.highpass.low(value);
            mix += value;
        }
        out[k] = mix;
    }
    position_ += count;
    return count;
}

// Measures the unscaled peak in pieces, without holding the whole clip. It rewinds before and
// after, so a stream already partly played loses its place.
double SynthStream::loudest() {
    rewind();
    double loudest = 0.0;
    std::vector<double> piece(4096);
    while (const std::size_t made = render(piece.data(), piece.size())) {
        for (std::size_t k = 0; k < made; ++k)
            loudest = std::max(loudest, std::abs(piece[k]));
    }
    rewind();
    return loudest;
}

std::string synthesise(const nlohmann::json& recipe, double length, int sample_rate, ClipSamples& out) {
    std::string error;
    auto stream = SynthStream::open(recipe, length, sample_rate, error);
    if (!stream)
        return error;
    std::vector<double> mix(stream->frames(), 0.0);
    stream->render(mix.data(), mix.size());
    double loudest = 0.0;
    for (double value : mix)
        loudest = std::max(loudest, std::abs(value));
    // Also keeps the division below away from zero.
    if (!(loudest > 1e-6))
        return "the recipe makes only silence";
    // Brings the loudest sample to the recipe's peak, up or down: with a peak of 0.8 and a loudest
    // of 2.0 the scale is 0.4, and a sample of -2.0 becomes -0.8.
    const double scale = stream->peak() / loudest;
    out.sample_rate = sample_rate;
    out.samples.resize(mix.size());
    std::transform(mix.begin(), mix.end(), out.samples.begin(),
                   [scale](double value) { return static_cast<float>(value * scale); });
    return {};
}

}  // namespace velmora
