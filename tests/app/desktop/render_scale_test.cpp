// The render scale's choice: what the setting takes, and how the automatic scale answers the
// drawing times it is told.
#include "app/desktop/render_scale.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using velmora::desktop::RenderScale;

TEST(RenderScaleSetting, TakesAutoOrAShareFromAQuarterToAll) {
    const struct {
        const char* text;
        std::optional<float> fixed;  // nullopt with automatic: auto
        bool taken;
    } cases[] = {
        {"auto", std::nullopt, true},  {"1", 1.0f, true},
        {"0.5", 0.5f, true},           {"0.25", 0.25f, true},
        {"0.2", std::nullopt, false},  {"1.5", std::nullopt, false},
        {"0", std::nullopt, false},    {"-0.5", std::nullopt, false},
        {"half", std::nullopt, false}, {"0.5x", std::nullopt, false},
        {"", std::nullopt, false},     {"nan", std::nullopt, false},
        {"Auto", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto scale = RenderScale::parse(c.text);
        ASSERT_EQ(scale.has_value(), c.taken) << c.text;
        if (!scale)
            continue;
        EXPECT_EQ(scale->is_automatic(), !c.fixed.has_value()) << c.text;
        if (c.fixed) {
            EXPECT_FLOAT_EQ(scale->scale(), *c.fixed) << c.text;
        }
    }
}

// Feeds `frames` frames that each took `ms`.
void draw_frames(RenderScale& scale, int frames, double ms) {
    for (int i = 0; i < frames; ++i)
        scale.frame_drawn(ms);
}

constexpr int decision = static_cast<int>(RenderScale::frames_per_decision);

// A run of slow frames steps down to the largest scale at which the frame, shrunk with the pixels
// it shades, is expected to be fast enough: one step when a little slow, several when far too slow.
TEST(RenderScaleAutomatic, StepsDownToTheLargestScaleExpectedToBeFastEnoughAndStopsAtTheLast) {
    const struct {
        double ms;
        float after_one_run;
    } cases[] = {
        {16.0, 0.75f},                       // 9 ms at 0.75
        {40.0, 0.5f},                        // 22.5 ms at 0.75, 10 ms at 0.5
        {90.0, 0.4f},                        // 22.5 ms at 0.5, 14.4 ms at 0.4
        {200.0, RenderScale::steps.back()},  // too slow at every step: the last
    };
    for (const auto& c : cases) {
        RenderScale scale = RenderScale::automatic();
        EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
        draw_frames(scale, decision - 1, c.ms);
        EXPECT_FLOAT_EQ(scale.scale(), 1.0f) << c.ms << " ms: no decision before a full run of frames";
        draw_frames(scale, 1, c.ms);
        EXPECT_FLOAT_EQ(scale.scale(), c.after_one_run) << c.ms << " ms";
        draw_frames(scale, decision * 5, 40.0);
        EXPECT_FLOAT_EQ(scale.scale(), RenderScale::steps.back()) << c.ms << " ms, then slow at every step";
    }
}

TEST(RenderScaleAutomatic, AFewSlowFramesInARunMoveNothing) {
    RenderScale scale = RenderScale::automatic();
    for (int run = 0; run < 10; ++run) {
        draw_frames(scale, decision / 2 - 1, 200.0);  // a load, a dragged window
        draw_frames(scale, decision / 2 + 1, 8.0);
    }
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScaleAutomatic, StepsBackUpOnlyWhenTheLargerStepIsExpectedToFit) {
    RenderScale scale = RenderScale::automatic();
    draw_frames(scale, decision, 40.0);
    ASSERT_FLOAT_EQ(scale.scale(), 0.5f);
    // At 0.5, 8 ms would be 18 ms at 0.75: more than fits, so it stays.
    draw_frames(scale, decision * 3, 8.0);
    EXPECT_FLOAT_EQ(scale.scale(), 0.5f);
    // 4 ms would be 9 ms at 0.75: one step up; 7.1 ms there would be 12.6 ms at full resolution: no more.
    draw_frames(scale, decision, 4.0);
    EXPECT_FLOAT_EQ(scale.scale(), 0.75f);
    draw_frames(scale, decision * 3, 7.1);
    EXPECT_FLOAT_EQ(scale.scale(), 0.75f);
    // Frames that fit between the two bounds hold the scale where it is.
    draw_frames(scale, decision * 3, 12.5);
    EXPECT_FLOAT_EQ(scale.scale(), 0.75f);
}

TEST(RenderScaleFixed, IgnoresTheDrawingTimes) {
    RenderScale scale = RenderScale::fixed(0.6f);
    draw_frames(scale, decision * 4, 100.0);
    EXPECT_FLOAT_EQ(scale.scale(), 0.6f);
    EXPECT_FALSE(scale.is_automatic());
}

}  // namespace
