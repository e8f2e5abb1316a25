// The soak's figures travel from each run's process to the soak as one line, and add up over runs.
#include <gtest/gtest.h>

#include "app/soak/figures.h"
#include "app/soak/frame_clock.h"

namespace velmora::app::soak {
namespace {

Figures a_run() {
    Figures f;
    f.runs = 1;
    f.frames = 123456;
    f.lowest_fps = 21.5;
    f.highest_fps = 239.25;
    f.shortest_frame = 1.0 / 300.0;
    f.longest_frame = 0.0999;
    f.presses = 40;
    f.pauses = 9;
    f.drags = 12;
    f.restarts = 1;
    f.nights_finished = 4;
    f.stuck = 1;
    return f;
}

TEST(SoakFiguresTest, ALineReadsBackAsTheSameFigures) {
    const Figures sent = a_run();
    const auto got = Figures::from_line(sent.to_line());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->to_line(), sent.to_line());
    EXPECT_EQ(got->frames, 123456);
    EXPECT_DOUBLE_EQ(got->shortest_frame, 1.0 / 300.0);
    EXPECT_EQ(got->faults(), 1);
}

TEST(SoakFiguresTest, ADamagedLineIsNoFigures) {
    const std::string good = a_run().to_line();
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),              // cut short by a dying process
        good + "surprise=1",                          // a key nobody knows
        "runs=x " + good.substr(good.find(' ') + 1),  // not a number
        "runs " + good,                               // no value
    };
    for (const auto& line : cases)
        EXPECT_FALSE(Figures::from_line(line)) << "'" << line << "'";
}

TEST(SoakFiguresTest, RunsAddUpAndTheirRangesWiden) {
    Figures total;
    Figures slow = a_run();
    Figures fast = a_run();
    fast.lowest_fps = 100.0;
    fast.highest_fps = 240.0;
    fast.longest_frame = 0.01;
    fast.crashes = 1;
    total.add(slow);
    total.add(fast);
    EXPECT_EQ(total.runs, 2);
    EXPECT_EQ(total.presses, 80);
    EXPECT_EQ(total.faults(), 3);
    EXPECT_DOUBLE_EQ(total.lowest_fps, 21.5);
    EXPECT_DOUBLE_EQ(total.highest_fps, 240.0);
    EXPECT_DOUBLE_EQ(total.longest_frame, 0.0999);
    // A run that died counts, but brings no frames and no range.
    Figures none;
    none.runs = 1;
    none.crashes = 1;
    total.add(none);
    EXPECT_EQ(total.runs, 3);
    EXPECT_DOUBLE_EQ(total.lowest_fps, 21.5);
    EXPECT_DOUBLE_EQ(total.shortest_frame, 1.0 / 300.0);
}

TEST(SoakFrameClockTest, FramesStayWithinTheDrawnRatesJitterAndHitches) {
    std::mt19937_64 random(7);
    FrameClock clock(random);
    for (int rate = 0; rate < 200; ++rate) {
        clock.draw_rate();
        ASSERT_GE(clock.rate(), FrameClock::lowest_fps);
        ASSERT_LE(clock.rate(), FrameClock::highest_fps);
        for (int frame = 0; frame < 50; ++frame) {
            const double dt = clock.next();
            ASSERT_GE(dt, 0.75 / clock.rate());
            ASSERT_LE(dt, 2.0 * 1.25 / clock.rate());
        }
    }
    // The draws reach both ends of the range, and the frame times vary around each rate.
    EXPECT_LT(clock.lowest_rate_drawn(), 25.0);
    EXPECT_GT(clock.highest_rate_drawn(), 235.0);
    EXPECT_LT(clock.shortest_frame(), 1.0 / 240.0);
    EXPECT_GT(clock.longest_frame(), 1.25 / 20.0);
}

}  // namespace
}  // namespace velmora::app::soak
