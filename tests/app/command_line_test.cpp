/*
 * Tests how parse_command_line turns arguments into a CommandLine, and how it refuses bad ones
 * with a message. The refusals are one parameterised test run over a table of arguments and
 * expected messages, and parse_integer is tested by itself.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace velmora::app {
namespace {

TEST(CommandLine, ReadsTheHeadlessRunnersOptions) {
    std::string error;
    auto line = parse_command_line({"--headless", "--scene", "Scene_fps_fix", "--seconds", "20", "--fps",
                                    "30", "--seed", "5", "--profile", "/tmp/p", "--trace", "t.jsonl"},
                                   error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->scene, "Scene_fps_fix");
    EXPECT_DOUBLE_EQ(*line->seconds, 20);
    EXPECT_DOUBLE_EQ(line->fps, 30);
    EXPECT_EQ(*line->seed, 5u);
    EXPECT_EQ(line->trace_file, "t.jsonl");
}

// The message is a part of the expected error, not all of it.
struct BadArguments {
    std::vector<std::string> arguments;
    const char* message;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithAClearLine) {
    std::string error;
    EXPECT_FALSE(parse_command_line(GetParam().arguments, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// "12x" must not be read as 12, and "nan" is refused although common number parsers accept it.
// --frames and --seconds are each fine alone and refused only together.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefuses,
                         ::testing::Values(BadArguments{{"--frames", "ten"},
                                                        "--frames takes a whole number of frames, not 'ten'"},
                                           BadArguments{{"--frames", "12x"}, "not '12x'"},
                                           BadArguments{{"--frames", "-3"}, "not '-3'"},
                                           BadArguments{{"--frames"}, "--frames needs a value"},
                                           BadArguments{{"--seconds", "nan"}, "--seconds takes a number"},
                                           BadArguments{{"--fps", "0"}, "--fps takes a frame rate"},
                                           BadArguments{{"--seed", "x"}, "--seed takes a whole number"},
                                           BadArguments{{"--frames", "1", "--seconds", "1"}, "not both"},
                                           BadArguments{{"--fly"}, "unknown argument '--fly'"}));

// The whole text must be the number, so spaces, a fraction or a hex prefix give no value. The last
// case has twenty digits, beyond a 64-bit integer, and must fail rather than wrap or clamp.
// Negative numbers parse here, though --frames refuses "-3".
TEST(CommandLine, NumbersParseOnlyWhole) {
    EXPECT_EQ(parse_integer("42"), 42);
    EXPECT_EQ(parse_integer("-7"), -7);
    for (const char* bad : {"", " 1", "1 ", "1.5", "0x10", "99999999999999999999"})
        EXPECT_FALSE(parse_integer(bad)) << bad;
}

}  // namespace
}  // namespace velmora::app
