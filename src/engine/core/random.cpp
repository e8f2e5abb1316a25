// The game's one source of chance.

#include "engine/core/random.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace velmora {

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::range(int a, int b) {
    if (b <= a)
        return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Draws below 2^64 mod span would make the low results more likely than the others.
    const std::uint64_t unfair_below = (0 - span) % span;
    std::uint64_t draw = engine_();
    while (draw < unfair_below)
        draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

float Random::range(float a, float b) {
    // 24 bits, a float's precision, spread evenly over [0, 1] with both ends reachable.
    constexpr double kSteps = 16777215.0;  // 2^24 - 1
    const double t = static_cast<double>(engine_() >> 40) / kSteps;
    // fma rounds once on every platform, so no compiler can make this come out differently by
    // fusing (or not fusing) the multiply and the add.
    const double value = std::fma(static_cast<double>(b) - static_cast<double>(a), t, static_cast<double>(a));
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

std::uint64_t Random::time_seed() {
    // splitmix64 of the clock and a call count: two seeds taken in the same clock tick still
    // differ, and seeds taken close together differ in every bit.
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t z =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) +
        (calls.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace velmora
