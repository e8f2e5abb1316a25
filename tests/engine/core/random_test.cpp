// Tests of src/engine/core/random.h: The game's one source of chance.

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

namespace velmora {
namespace {

// Checks Random by drawing from fixed seeds, so a failure repeats exactly. Parameterised tests run
// the integer and float overloads of range over ordinary and extreme bounds, looking at both the
// limits and the coverage. Integer ranges leave out their end and do not swap reversed bounds,
// while float ranges may return either end and accept bounds in either order. The remaining tests
// cover even spread, repeatable sequences, pinned values and time-based seeds.
struct IntRange {
    int a;
    int b;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntRange. It makes failures show the bounds instead of raw bytes.
void PrintTo(const IntRange& r, std::ostream* out) {
    *out << "from_" << r.a << "_to_" << r.b;
}

class RandomIntRangeTest : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRangeTest, DrawsStayInsideAndSmallRangesReachEveryValue) {
    const auto [a, b] = GetParam();
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 20000; ++draw) {
        const int value = random.range(a, b);
        ASSERT_GE(value, a);
        ASSERT_LT(value, b);
        seen.insert(value);
    }
    // Widened before subtracting: INT_MAX - INT_MIN is 4294967295, which overflows an int.
    const std::int64_t span = static_cast<std::int64_t>(b) - a;
    // Full coverage is asked only of small ranges. With 32 values, 20000 draws give about 625 hits
    // each, so a missing value points to a real gap and not to bad luck.
    if (span <= 32) {
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span);
    }
}

// The bounds at INT_MAX and INT_MIN catch overflow in the arithmetic. The last two ranges hold
// more values than an int can count; -1 to INT_MAX alone has 2147483648.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{0, 10}, IntRange{-5, 5},
                                           IntRange{-100, -90}, IntRange{1, 33},
                                           IntRange{INT_MAX - 3, INT_MAX}, IntRange{INT_MIN, INT_MIN + 4},
                                           IntRange{INT_MIN, INT_MAX}, IntRange{-1, INT_MAX}));

TEST(RandomTest, AnEmptyOrReversedIntRangeGivesItsStart) {
    Random random(1);
    EXPECT_EQ(random.range(3, 3), 3);
    // Reversed bounds are not swapped: the answer is the first argument, 5, and not 2.
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.range(-4, -9), -4);
}

TEST(RandomTest, IntDrawsAreEvenlySpread) {
    Random random(99);
    std::vector<int> counts(10, 0);
    for (int draw = 0; draw < 100000; ++draw)
        ++counts[static_cast<size_t>(random.range(0, 10))];
    // Each value is expected 100000/10 = 10000 times with a standard deviation of about 95, so 500
    // leaves more than five deviations of room.
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 500);
}

struct FloatRange {
    float a;
    float b;
};
void PrintTo(const FloatRange& r, std::ostream* out) {
    *out << "from_" << r.a << "_to_" << r.b;
}

class RandomFloatRangeTest : public ::testing::TestWithParam<FloatRange> {};

TEST_P(RandomFloatRangeTest, DrawsStayInsideBothEndsAndFillTheRange) {
    const auto [a, b] = GetParam();
    // The list includes the reversed range 1 to 0, so the limits are sorted before comparing.
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    Random random(11);
    bool near_low = false;
    bool near_high = false;
    for (int draw = 0; draw < 20000; ++draw) {
        const float value = random.range(a, b);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        // Computed in double because -3e38 to 3e38 is 6e38 wide, beyond the largest float.
        const double width = static_cast<double>(high) - low;
        // The outer twentieth at each end must be hit; for 10 to 10.5 that means a value below
        // 10.025 and one above 10.475.
        near_low |= value < low + width * 0.05;
        near_high |= value > high - width * 0.05;
    }
    EXPECT_TRUE(near_low);
    EXPECT_TRUE(near_high);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         ::testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-1.0f, 1.0f},
                                           FloatRange{10.0f, 10.5f}, FloatRange{-1e6f, 1e6f},
                                           FloatRange{1e-7f, 2e-7f}, FloatRange{-3.0e38f, 3.0e38f},
                                           FloatRange{1.0f, 0.0f}));

TEST(RandomTest, AnEmptyFloatRangeGivesItsOnlyValue) {
    Random random(1);
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.range(-0.75f, -0.75f), -0.75f);
}

// Alternates the integer and float overloads on one generator, so the comparison also covers how
// they share its sequence. The integers fit a double exactly.
std::vector<double> mixed_draws(Random& random) {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.range(0, 100));
        draws.push_back(random.range(-2.0f, 2.0f));
    }
    return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceAndReseedingStartsItOver) {
    Random first(2024);
    Random second(2024);
    const std::vector<double> draws = mixed_draws(first);
    EXPECT_EQ(mixed_draws(second), draws);
    first.seed(2024);
    EXPECT_EQ(mixed_draws(first), draws);
    Random other(2025);
    EXPECT_NE(mixed_draws(other), draws);
}

// Pinned values: the same seed must give these on every platform and standard library, so a
// replay recorded on one machine plays out the same on another.
TEST(RandomTest, DrawsArePinnedForASeed) {
    // The floats are drawn after the eight integers from the same generator, so changing the
    // number or order of draws changes the pinned values.
    Random random(2024);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(random.range(0, 1000));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i)
        floats.push_back(random.range(-1.0f, 1.0f));
    EXPECT_EQ(ints, (std::vector<int>{974, 969, 181, 714, 12, 877, 416, 605}));
    EXPECT_EQ(floats, (std::vector<float>{-0.533069611f, 0.0684608892f, 0.134189799f, 0.205321625f}));
}

TEST(RandomTest, TimeSeedsDifferFromCallToCall) {
    // The calls follow each other directly, so a seed that changed only once a second would fail
    // here.
    EXPECT_NE(Random::time_seed(), Random::time_seed());
}

}  // namespace
}  // namespace velmora
