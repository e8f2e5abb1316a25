// Tests of src/app/command_line.h: --dump-types.

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace velmora::app {
namespace {

// Pins what parse_command_line makes of a list of words: a filled CommandLine, or an empty result
// with the reason in `error`. Accepted lines are checked field by field in plain tests. Refusals
// share one parameterised test, CommandLineRefuses, fed by several tables of arguments, each with
// a fragment of the message it must give. autoplay_conflict and parse_integer are also called
// directly, for rules that are easier to reach without a whole command line.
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

// One refused command line. The tables fill it by position, so the order of the two fields
// matters.
struct BadArguments {
    std::vector<std::string> arguments;
    // A fragment to find anywhere in the error, not the whole line: rows give the full sentence
    // where the wording counts and only "not '12x'" where the echoed value does.
    const char* message;
};

// Carries nothing but the parameter. To add refusals, add a row to a table or a new table under
// its own prefix; the one TEST_P below runs for every row.
class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithAClearLine) {
    std::string error;
    // The result must be empty and the reason must be in `error`; a refusal for some other reason
    // fails on the message, which is then printed.
    EXPECT_FALSE(parse_command_line(GetParam().arguments, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Values that a lenient number reader would let through: "12x" is not taken as 12, "nan" is not a
// number of seconds, and a rate of 0 is refused. An option that ends the list without its value
// has a message of its own.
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

// A run is at most a day of scene time: beyond it a frame count overflows (1.6e17 s ran no frame)
// or the run goes on for ever (1e17 s, a million).
INSTANTIATE_TEST_SUITE_P(
    RunLength, CommandLineRefuses,
    ::testing::Values(BadArguments{{"--seconds", "1e17"},
                                   "--seconds takes a number of seconds from 0 to 86400 (a day), not '1e17'"},
                      BadArguments{{"--seconds", "1.6e17"}, "from 0 to 86400 (a day), not '1.6e17'"},
                      BadArguments{{"--seconds", "86400.5"}, "from 0 to 86400"},
                      BadArguments{{"--frames", "5184001"},
                                   "--frames takes at most a day of frames (5184000 at 60 fps), not 5184001"},
                      BadArguments{{"--frames", "2000000", "--fps", "20"}, "(1728000 at 20 fps)"}));

// Options the run would quietly go without are refused.
INSTANTIATE_TEST_SUITE_P(
    CannotGoTogether, CommandLineRefuses,
    ::testing::Values(BadArguments{{"--headless", "--autoplay", "0", "--seconds", "30"},
                                   "leave out --seconds and --frames"},
                      BadArguments{{"--headless", "--autoplay", "all", "--frames", "100"},
                                   "leave out --seconds and --frames"},
                      BadArguments{{"--headless", "--autoplay", "3", "--scene", "splash"},
                                   "--autoplay starts from the splash: leave out --scene"},
                      BadArguments{{"--headless", "--soak", "2", "--seconds", "30"},
                                   "--soak plays the routes' nights"}));

// An empty value would quietly mean the default: for --profile, the player's own progress.
INSTANTIATE_TEST_SUITE_P(
    EmptyValues, CommandLineRefuses,
    ::testing::Values(BadArguments{{"--profile", ""}, "--profile takes a folder, not an empty value"},
                      BadArguments{{"--scene", ""}, "--scene takes a scene's name, not an empty value"},
                      BadArguments{{"--trace", ""}, "--trace takes a file, not an empty value"},
                      BadArguments{{"--content", ""}, "--content takes a folder, not an empty value"}));

TEST(CommandLine, EchoesAValueWithItsControlCharactersEscaped) {
    std::string error;
    // Each control byte must come back as four visible characters, so ESC is shown as \x1b and a
    // terminal that prints the error does not act on it. The brackets and letters after it stay as
    // they are.
    EXPECT_FALSE(parse_command_line({"--lang", "\x1b]2;owned\x07\x1b[2J"}, error));
    EXPECT_EQ(error, "--lang takes en or id, not '\\x1b]2;owned\\x07\\x1b[2J'");
    // Three kinds of character in one argument: a carriage return, the ellipsis U+2026 (bytes e2
    // 80 a6) and the control U+009B (bytes c2 9b). The ellipsis passes through whole, while the C1
    // control is escaped byte by byte although it is well-formed UTF-8.
    EXPECT_FALSE(parse_command_line({"--fly\r\xe2\x80\xa6\xc2\x9b"}, error));
    EXPECT_EQ(error, "unknown argument '--fly\\x0d\xe2\x80\xa6\\xc2\\x9b'")
        << "an ellipsis stays, a C1 control does not";
}

TEST(CommandLine, TakesADayAndTheWindowsAutoplayEndingAtSeconds) {
    std::string error;
    // The limit itself is allowed: 86400 s at the default 60 fps is 5184000 frames, and 5184001 is
    // refused in the RunLength table.
    EXPECT_TRUE(parse_command_line({"--seconds", "86400"}, error)) << error;
    EXPECT_TRUE(parse_command_line({"--frames", "5184000"}, error)) << error;
    // The window's night (its --autoplay never reaches this parser) may end at --seconds.
    CommandLine window_night;
    // The same line is judged for both kinds of run: --seconds may end a night in the window, but
    // conflicts with a headless one.
    window_night.seconds = 30;
    EXPECT_FALSE(autoplay_conflict(window_night, AutoplayIn::window));
    EXPECT_TRUE(autoplay_conflict(window_night, AutoplayIn::headless));
    // `seconds` is still set but was accepted for the window just above, so the conflict now found
    // comes from the scene.
    window_night.scene = "splash";
    EXPECT_TRUE(autoplay_conflict(window_night, AutoplayIn::window));
}

TEST(CommandLine, NumbersParseOnlyWhole) {
    // The result is optional, and an empty one equals no number, so a failed parse fails here too.
    EXPECT_EQ(parse_integer("42"), 42);
    EXPECT_EQ(parse_integer("-7"), -7);
    // Nothing at all, a space on either side, a fraction, a hexadecimal prefix, and twenty nines,
    // which is more than 64 bits can hold. Each gives an empty result, not the part that could be
    // read or a clamped value.
    for (const char* bad : {"", " 1", "1 ", "1.5", "0x10", "99999999999999999999"})
        EXPECT_FALSE(parse_integer(bad)) << bad;
}

}  // namespace
}  // namespace velmora::app

namespace velmora::app {
namespace {

TEST(CommandLine, TakesNightsInARowAndTheControlsTheAutopilotPlaysWith) {
    std::string error;
    // A range fills two fields: "0-1" puts 0 in `autoplay` and 1 in `autoplay_last`.
    auto line = parse_command_line({"--headless", "--autoplay", "0-1", "--controls", "desktop"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->autoplay, 0);
    EXPECT_EQ(line->autoplay_last, 1);
    EXPECT_FALSE(line->autoplay_all);
    EXPECT_EQ(line->controls, "desktop");
    line = parse_command_line({"--headless", "--autoplay", "3"}, error);
    ASSERT_TRUE(line) << error;
    // A single night leaves the end of the range empty, not equal to its start, so code that reads
    // it has to test for a value first.
    EXPECT_FALSE(line->autoplay_last);
    EXPECT_EQ(line->controls, "touch") << "the on-screen controls unless told";
}

// A range must rise and stay within the nights: "1-1" and "3-1" do not rise, and "8-10" runs past
// the last one. "-1" is refused as well, not read as a range without its start. The last row shows
// that --controls means nothing unless the autopilot plays.
INSTANTIATE_TEST_SUITE_P(
    NightsAndControls, CommandLineRefuses,
    ::testing::Values(BadArguments{{"--headless", "--autoplay", "1-1"}, "nights in a row (0-1), not '1-1'"},
                      BadArguments{{"--headless", "--autoplay", "3-1"}, "not '3-1'"},
                      BadArguments{{"--headless", "--autoplay", "8-10"}, "not '8-10'"},
                      BadArguments{{"--headless", "--autoplay", "-1"}, "not '-1'"},
                      BadArguments{{"--headless", "--autoplay", "0", "--controls", "mouse"},
                                   "--controls takes touch or desktop, not 'mouse'"},
                      BadArguments{{"--headless", "--controls", "desktop"}, "add --autoplay"}));

// A replay plays the recording as it was made; a recording keeps the input of play.
INSTANTIATE_TEST_SUITE_P(
    RecordAndReplay, CommandLineRefuses,
    ::testing::Values(
        BadArguments{{"--replay", "night.rec"}, "--replay plays a recording headless: add --headless"},
        BadArguments{{"--headless", "--replay", "a.rec", "--seed", "2"}, "leave out --autoplay"},
        BadArguments{{"--headless", "--replay", "a.rec", "--fps", "30"}, "--fps"},
        BadArguments{{"--headless", "--replay", "a.rec", "--profile", "p"}, "--profile"},
        BadArguments{{"--headless", "--replay", "a.rec", "--autoplay", "0"}, "leave out"},
        BadArguments{{"--headless", "--replay", "a.rec", "--record", "b.rec"}, "leave out"},
        BadArguments{{"--headless", "--record", "a.rec"}, "play in the window, or add --autoplay"},
        BadArguments{{"--headless", "--soak", "2", "--record", "a.rec"}, "--record keeps"},
        BadArguments{{"--record", ""}, "--record takes a file, not an empty value"},
        BadArguments{{"--replay"}, "--replay needs a value"}));

}  // namespace
}  // namespace velmora::app
