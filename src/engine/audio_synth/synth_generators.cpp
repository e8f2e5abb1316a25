// A small deterministic noise source, so a recipe's noise is the same on every machine.

#include "engine/audio_synth/synth_generators.h"

#include <array>
#include <cmath>
#include <numbers>

namespace velmora::synth {
namespace {

// Turns one layer of a recipe into a stream of raw samples. make_generator reads and checks the
// layer's fields through the read helpers, then builds the generator its kind names. From then on
// restart marks a new hit and next makes one sample per call, strictly in order, because
// oscillator phases and noise states move on by one step each time. Pitched sounds are built on
// Oscillator and random ones on NoiseSource, so the same seed and the same calls repeat the same
// signal.
constexpr double two_pi = 2.0 * std::numbers::pi;

// A missing key succeeds with the fallback, but a key that is present with null, text or a
// non-finite number is an error and leaves the fallback in value. One NaN in a frequency would
// stay in the oscillator's phase for good.
bool read_number(const nlohmann::json& layer, const char* key, double fallback, double& value,
                 std::string& error) {
    value = fallback;
    if (!layer.contains(key))
        return true;
    if (!layer[key].is_number() || !std::isfinite(layer[key].get<double>())) {
        error = std::string("'") + key + "' must be a number";
        return false;
    }
    value = layer[key].get<double>();
    return true;
}

// The generators divide by these values or take their ratio (60 / bpm, freq_end / freq, 6.9 /
// ring), so zero is refused along with negatives. The fallback goes through the same test.
bool read_positive(const nlohmann::json& layer, const char* key, double fallback, double& value,
                   std::string& error) {
    if (!read_number(layer, key, fallback, value, error))
        return false;
    if (value <= 0.0) {
        error = std::string("'") + key + "' must be positive";
        return false;
    }
    return true;
}

enum class Wave { sine, square, saw, triangle };

bool read_wave(const nlohmann::json& layer, Wave fallback, Wave& wave, std::string& error) {
    wave = fallback;
    if (!layer.contains("wave"))
        return true;
    const auto& name = layer["wave"];
    // A value that is not text equals none of the names and ends in the error branch.
    if (name == "sine")
        wave = Wave::sine;
    else if (name == "square")
        wave = Wave::square;
    else if (name == "saw")
        wave = Wave::saw;
    else if (name == "triangle")
        wave = Wave::triangle;
    else {
        error = "'wave' must be sine, square, saw or triangle";
        return false;
    }
    return true;
}

// phase in cycles, [0, 1)
float shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::sine:
            return static_cast<float>(std::sin(two_pi * phase));
        case Wave::square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Wave::triangle:
            // The two halves meet at the top: phases 0, 0.25, 0.5 and 0.75 give -1, 0, 1 and 0.
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    }
    return 0.0f;
}

// Adds up phase sample by sample instead of working it out from the time, so a frequency that
// changes between samples bends the pitch without a jump in the wave.
class Oscillator {
public:
    float step(Wave wave, double freq, double dt) {
        const float value = shape(wave, phase_);
        phase_ += freq * dt;
        // Keeps the phase in [0, 1), as shape expects. At 440 Hz and 48000 samples a second each
        // step adds about 0.00917, so 0.995 goes to 1.00417 and wraps to 0.00417.
        phase_ -= std::floor(phase_);
        return value;
    }
    void reset() { phase_ = 0.0; }

private:
    double phase_ = 0.0;
};

// A pitched tone, optionally sliding (exponentially) from freq to freq_end over each hit, with
// vibrato (rate in Hz, depth in semitones) and tremolo (rate in Hz, depth 0..1).
class Tone : public Generator {
public:
    Tone(Wave wave, double freq, double freq_end, double note, double vib_rate, double vib_depth,
         double trem_rate, double trem_depth)
        : wave_(wave),
          freq_(freq),
          freq_end_(freq_end),
          note_(note),
          vib_rate_(vib_rate),
          vib_depth_(vib_depth),
          trem_rate_(trem_rate),
          trem_depth_(trem_depth) {}
    void restart() override { osc_.reset(); }
    float next(double t, double dt) override {
        // Equal times give equal pitch ratios: from 200 to 800 Hz over a 2 s note, t = 1 gives 200
        // * 4^0.5 = 400 Hz. Past the note's length the pitch holds at freq_end_.
        double freq = freq_ * std::pow(freq_end_ / freq_, std::min(t / note_, 1.0));
        // Depth is in semitones either side, so 1 swings 440 Hz between about 415 and 466 Hz.
        if (vib_depth_ != 0.0)
            freq *= std::pow(2.0, vib_depth_ / 12.0 * std::sin(two_pi * vib_rate_ * t));
        float value = osc_.step(wave_, freq, dt);
        // The factor runs from 1 down to 1 - depth: a depth of 0.5 moves the level between 1 and
        // 0.5, so tremolo never makes the tone louder.
        if (trem_depth_ != 0.0)
            value *= static_cast<float>(1.0 - trem_depth_ * 0.5 * (1.0 + std::sin(two_pi * trem_rate_ * t)));
        return value;
    }

private:
    Oscillator osc_;
    Wave wave_;
    double freq_, freq_end_, note_, vib_rate_, vib_depth_, trem_rate_, trem_depth_;
};

enum class Colour { white, pink, brown };

// There is no restart here: the noise runs on from hit to hit, so repeated hits differ while the
// whole run still follows from the seed.
class Noise : public Generator {
public:
    Noise(Colour colour, std::uint32_t seed) : colour_(colour), source_(seed) {}
    float next(double, double) override {
        const float white = source_.white();
        switch (colour_) {
            case Colour::white:
                return white;
            case Colour::pink: {
                // A three-pole approximation of a 1/f spectrum.
                b0_ = 0.99765f * b0_ + white * 0.0990460f;
                // All three poles take the same white sample and differ in memory: b0_ keeps
                // 0.99765 of itself each sample and carries the lowest frequencies, while b2_
                // keeps 0.57 and forgets within a few samples.
                b1_ = 0.96300f * b1_ + white * 0.2965164f;
                b2_ = 0.57000f * b2_ + white * 1.0526913f;
                return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f;
            }
            case Colour::brown:
                // A leaky sum: dividing by 1.02 pulls it back towards zero, and since (1 + 0.02) /
                // 1.02 = 1 it cannot drift outside [-1, 1]. The result is quiet, hence the gain of
                // 3.5 below.
                b0_ = (b0_ + 0.02f * white) / 1.02f;
                return b0_ * 3.5f;
        }
        return 0.0f;
    }

private:
    Colour colour_;
    NoiseSource source_;
    float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;
};

// Struck metal: inharmonic partials, the higher ones dying sooner; `ring` is roughly the time the
// fundamental takes to fall by 60 dB.
class Bell : public Generator {
public:
    // exp(-6.9) is about 0.001, which is 60 dB down. With a ring of 3 s the fundamental falls at
    // 2.3 per second, and the 8.93 partial 3.7 times as fast, reaching the same level in about 0.8
    // s.
    Bell(double freq, double ring) : freq_(freq) {
        for (std::size_t i = 0; i < ratios.size(); ++i)
            falls_[i] = 6.9 * std::pow(ratios[i], 0.6) / ring;
    }
    void restart() override {
        for (auto& osc : partials_)
            osc.reset();
    }
    float next(double t, double dt) override {
        double sum = 0.0;
        for (std::size_t i = 0; i < ratios.size(); ++i)
            sum +=
                levels[i] * std::exp(-falls_[i] * t) * partials_[i].step(Wave::sine, freq_ * ratios[i], dt);
        // The levels add up to 2.64, so half the sum is bounded by 1.32, not by 1.
        return static_cast<float>(sum / 2.0);
    }

private:
    // Ratios and levels pair up by index, and falls_ and partials_ have the same fixed size of 6,
    // so a partial added here needs all four changed.
    static constexpr std::array<double, 6> ratios{1.0, 2.0, 2.76, 4.07, 5.43, 8.93};
    static constexpr std::array<double, 6> levels{1.0, 0.55, 0.45, 0.3, 0.22, 0.12};
    double freq_;
    std::array<double, 6> falls_{};
    std::array<Oscillator, 6> partials_;
};

// A heartbeat at `bpm`: a low "lub" and a softer "dub" a little after it, every beat.
class Heartbeat : public Generator {
public:
    explicit Heartbeat(double bpm) : period_(60.0 / bpm) {}
    float next(double t, double dt) override {
        const double in_beat = std::fmod(t, period_);
        // The gap shrinks with fast beats so the dub stays inside its own beat: 0.3 s at 60 bpm,
        // but 0.5 * 0.35 = 0.175 s at 120 bpm.
        const double dub_at = std::min(0.3, period_ * 0.35);
        float value = 0.0f;
        value += thump(in_beat, 62.0, dt, lub_);
        if (in_beat >= dub_at)
            value += 0.7f * thump(in_beat - dub_at, 50.0, dt, dub_);
        return value;
    }

private:
    // t counts from the thump's own start, so t < dt holds on its first sample and every thump
    // begins at phase zero. That is why the heartbeat needs no restart. The level climbs over 4
    // ms, then falls to about 37% by 50 ms.
    static float thump(double t, double freq, double dt, Oscillator& osc) {
        if (t < dt)
            osc.reset();
        return static_cast<float>(std::exp(-t / 0.05) * std::min(1.0, t / 0.004)) *
               osc.step(Wave::sine, freq, dt);
    }
    double period_;
    Oscillator lub_, dub_;
};

// Two tones taking turns `rate` times a second.
class Alarm : public Generator {
public:
    Alarm(Wave wave, double freq, double freq_b, double rate)
        : wave_(wave), freq_(freq), freq_b_(freq_b), rate_(rate) {}
    float next(double t, double dt) override {
        // rate_ counts turns, not full cycles: at 8 each tone lasts 0.125 s, so t = 0.1 gives
        // freq_ and t = 0.2 gives freq_b_. One oscillator serves both, which keeps the wave
        // unbroken at the switch.
        const bool second = static_cast<long>(std::floor(t * rate_)) % 2 == 1;
        return osc_.step(wave_, second ? freq_b_ : freq_, dt);
    }

private:
    Oscillator osc_;
    Wave wave_;
    double freq_, freq_b_, rate_;
};

// A short mechanical tick: a burst of noise and a high ping, both gone within milliseconds.
class Click : public Generator {
public:
    Click(double freq, std::uint32_t seed) : freq_(freq), noise_(seed) {}
    // Only the ping starts over; the noise carries on, so no two clicks need have the same burst.
    void restart() override { osc_.reset(); }
    float next(double t, double dt) override {
        const float body = 0.6f * noise_.white() + 0.5f * osc_.step(Wave::sine, freq_, dt);
        return body * static_cast<float>(std::exp(-t / 0.006));
    }

private:
    double freq_;
    NoiseSource noise_;
    Oscillator osc_;
};

}  // namespace

// A 32-bit xorshift. Zero would map to itself for ever, which is why the constructor replaces a
// zero seed. Changing the shifts or their order changes the noise of every recipe.
float NoiseSource::white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

// Returns null with error set on failure. Checks stop at the first bad field, so error names that
// one. Only tone uses note, and only noise and click use seed.
std::unique_ptr<Generator> make_generator(const nlohmann::json& layer, std::uint32_t seed, double note,
                                          std::string& error) {
    if (!layer.contains("kind") || !layer["kind"].is_string()) {
        error = "a layer needs a 'kind'";
        return nullptr;
    }
    const std::string kind = layer["kind"];
    // Scratch values whose meaning depends on the kind: for a tone, a and b are vibrato rate and
    // depth, c and d tremolo rate and depth.
    double freq = 0, freq_b = 0, a = 0, b = 0, c = 0, d = 0;
    Wave wave{};
    if (kind == "tone") {
        // freq must be read first, as it is the fallback for freq_end: without that field the
        // ratio is 1 and the pitch stays level.
        if (!read_positive(layer, "freq", 440, freq, error) ||
            !read_positive(layer, "freq_end", freq, freq_b, error) ||
            !read_wave(layer, Wave::sine, wave, error) || !read_number(layer, "vibrato_rate", 5, a, error) ||
            !read_number(layer, "vibrato_depth", 0, b, error) ||
            !read_number(layer, "tremolo_rate", 4, c, error) ||
            !read_number(layer, "tremolo_depth", 0, d, error))
            return nullptr;
        return std::make_unique<Tone>(wave, freq, freq_b, note, a, b, c, d);
    }
    if (kind == "noise") {
        const std::string colour = layer.value("colour", std::string("white"));
        if (colour != "white" && colour != "pink" && colour != "brown") {
            error = "'colour' must be white, pink or brown";
            return nullptr;
        }
        return std::make_unique<Noise>(colour == "white"  ? Colour::white
                                       : colour == "pink" ? Colour::pink
                                                          : Colour::brown,
                                       seed);
    }
    if (kind == "bell") {
        if (!read_positive(layer, "freq", 440, freq, error) || !read_positive(layer, "ring", 3, a, error))
            return nullptr;
        return std::make_unique<Bell>(freq, a);
    }
    if (kind == "heartbeat") {
        if (!read_positive(layer, "bpm", 60, a, error))
            return nullptr;
        return std::make_unique<Heartbeat>(a);
    }
    if (kind == "alarm") {
        // The second tone defaults to three quarters of the first, so 880 Hz alternates with 660
        // Hz.
        if (!read_positive(layer, "freq", 880, freq, error) ||
            !read_positive(layer, "freq_b", freq * 0.75, freq_b, error) ||
            !read_positive(layer, "rate", 8, a, error) || !read_wave(layer, Wave::square, wave, error))
            return nullptr;
        return std::make_unique<Alarm>(wave, freq, freq_b, a);
    }
    if (kind == "click") {
        if (!read_positive(layer, "freq", 2500, freq, error))
            return nullptr;
        return std::make_unique<Click>(freq, seed);
    }
    error = "unknown layer kind '" + kind + "'";
    return nullptr;
}

}  // namespace velmora::synth
