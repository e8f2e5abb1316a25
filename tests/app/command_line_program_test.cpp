// The program's arguments as a person types them: what is refused, and how a bad name is echoed.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/program_run.h"

namespace velmora::testing {
namespace {

struct Refused {
    const char* arguments;
    const char* message;
};

// The window's own options (they need a program built with its window; without it they are
// unknown arguments, which is a refusal all the same).
TEST(CommandLineProgramTest, RefusesWhatTheRunWouldQuietlyGoWithout) {
    const bool window_build = run_velmora("--help").output.find("--screenshot") != std::string::npos;
    const Refused cases[] = {
        {"--headless --screenshot shot.png", "--screenshot needs the window: leave out --headless"},
        {"--headless --frame-times 26", "--frame-times needs the window: leave out --headless"},
        {"--headless --speed 4", "--speed needs the window: leave out --headless"},
        {"--screenshot '' --at 2", "--screenshot takes a file, not an empty value"},
        {"--screenshot shot.png --at 1e6",
         "--at takes a number of seconds from 0 to 86400 (a day), not '1e6'"},
        {"--frame-times 1e17", "--frame-times takes a number of seconds from 0 to 86400"},
        {"--autoplay 0 --scene splash", "--autoplay starts from the splash: leave out --scene"},
        {"--headless --autoplay 0 --seconds 1.6e17", "from 0 to 86400 (a day)"},
        {"--headless --profile ''", "--profile takes a folder, not an empty value"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProgramRun run = run_velmora(arguments, 30);
        EXPECT_EQ(run.exit_code, 2) << arguments << "\n" << run.output;
        if (window_build) {
            EXPECT_NE(run.output.find(message), std::string::npos) << arguments << "\n" << run.output;
        }
    }
}

// A run whose record could not be written, or whose progress could not be saved, fails.
TEST(CommandLineProgramTest, AWriteThatFailsFailsTheRun) {
    TempDir profile;
    const ProgramRun traced =
        run_velmora("--headless --scene splash --seconds 1 --trace /dev/full --profile '" +
                    profile.path().string() + "'");
    EXPECT_EQ(traced.exit_code, 1) << traced.output;
    EXPECT_NE(traced.output.find("cannot write the trace file /dev/full (No space left on device)"),
              std::string::npos)
        << traced.output;

    // A folder where the store's unfinished write goes: every save fails (as it does on a full disk).
    TempDir blocked;
    std::filesystem::create_directories(blocked.path() / "prefs.json.tmp" / "inside");
    const ProgramRun autopilot =
        run_velmora("--headless --autoplay 0 --profile '" + blocked.path().string() + "'");
    EXPECT_EQ(autopilot.exit_code, 1) << autopilot.output;
    EXPECT_NE(autopilot.output.find("the game could not save its progress (cannot remove the old "),
              std::string::npos)
        << autopilot.output;
}

TEST(CommandLineProgramTest, AMissingSceneIsSaidOnceWithItsControlCharactersEscaped) {
    TempDir profile;
    const ProgramRun run = run_velmora(
        "--headless --scene \"$(printf 'no\\033[2Jwhere')\" --profile '" + profile.path().string() + "'", 30);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(occurrences(run.output, "no scene named 'no\\x1b[2Jwhere'"), 1) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velmora::testing
