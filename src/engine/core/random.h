// The game's one source of chance.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

// The game's one source of chance. Seeded with the same number, it gives the same draws on every
// platform and compiler: the engine's raw 64-bit output is fully defined by the C++ standard and
// the ranges below are derived from it by hand (the standard distributions are not portable).
class Random {
public:
    explicit Random(std::uint64_t seed = time_seed());

    void seed(std::uint64_t seed);

    // A whole number in [a, b); when b <= a, returns a.
    int range(int a, int b);

    // A number in [a, b] (both ends included); with b < a, a number between b and a.
    float range(float a, float b);

    // A seed that differs from run to run.
    static std::uint64_t time_seed();

private:
    std::mt19937_64 engine_;
};

}  // namespace velmora
