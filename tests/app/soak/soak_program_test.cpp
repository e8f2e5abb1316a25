// The soak as the program runs it: `velmora --headless --soak` on a content folder whose routes are
// the first night's alone, and the arguments that start it.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Runs a command; its exit status and what it wrote.
int run(const std::string& command, std::string& output) {
    // The redirect folds stderr into the pipe, so a refusal can be found in the output whichever
    // stream it was written to.
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    // Reads until fread returns 0, adding just the bytes it got, so a short last block is kept
    // whole. The text is appended to whatever the caller's string already holds.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    // A normal exit gives 0 to 255, so -1 can't be mistaken for one: it means the pipe never
    // opened or the shell did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game's content with only the routes named kept.
void content_with_routes(const fs::path& folder, const std::vector<std::string>& routes) {
    const fs::path content = VELMORA_CONTENT_DIR;
    // Only the top level is walked, and each entry is linked rather than copied. The routes folder
    // is left out because it has to be a real folder here, whose contents each test picks.
    for (const auto& entry : fs::directory_iterator(content)) {
        if (entry.path().filename() != "routes")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    fs::create_directories(folder / "routes");
    // The shared routes are linked whatever the list holds, so an empty list still leaves a routes
    // folder, but with no night in it.
    fs::create_directory_symlink(content / "routes" / "shared", folder / "routes" / "shared");
    for (const auto& route : routes)
        fs::create_symlink(content / "routes" / route, folder / "routes" / route);
}

TEST(SoakProgramTest, TwoSeedsPlayTheFirstNightToItsEndingAndReportTheFigures) {
    TempDir content;
    content_with_routes(content.path(), {"night_0.json"});
    std::string output;
    // Two seeds counted from 5 are 5 and 6, which is why the report must have a line for each and
    // the range 5-6.
    const int status =
        run(std::string(VELMORA_EXE) + " --headless --soak 2 --seed 5 --content " + content.path().string(),
            output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("soak: 2 seeds from 5, nights 0\n"), std::string::npos) << output;
    EXPECT_NE(output.find("seed 5: 1 nights finished"), std::string::npos) << output;
    EXPECT_NE(output.find("seed 6: 1 nights finished"), std::string::npos) << output;
    EXPECT_NE(output.find("2 runs, seeds 5-6"), std::string::npos) << output;
    EXPECT_NE(output.find("2 nights finished; crashes 0, hangs 0, soft-locks 0, stuck 0, wrong states 0, "
                          "damaged saves 0"),
              std::string::npos)
        << output;
}

TEST(SoakProgramTest, MissingRoutesAreRefusedWithAClearLine) {
    TempDir content;
    content_with_routes(content.path(), {});
    std::string output;
    const std::string soak =
        std::string(VELMORA_EXE) + " --headless --soak 1 --content " + content.path().string();
    EXPECT_EQ(run(soak, output), 2);
    EXPECT_NE(output.find("no route files (night_N.json) in"), std::string::npos) << output;

    // Night 0 has its route and night 4 does not: one missing night among those asked for is
    // enough to refuse the soak.
    TempDir first_night;
    content_with_routes(first_night.path(), {"night_0.json"});
    // Since run() appends, the first refusal would otherwise still be in the string and show up in
    // this one's failure message.
    output.clear();
    EXPECT_EQ(run(std::string(VELMORA_EXE) + " --headless --soak 1 --soak-nights 0,4 --content " +
                      first_night.path().string(),
                  output),
              2);
    EXPECT_NE(output.find("no route file for night 4 in"), std::string::npos) << output;
}

TEST(SoakProgramTest, TheSoakArgumentsAreCheckedBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {{"--headless", "--soak", "20"}, ""},
        {{"--headless", "--soak", "3", "--seed", "40"}, ""},
        {{"--headless", "--soak", "0"}, "--soak takes a number of seeds from 1 to 10000, not '0'"},
        {{"--headless", "--soak", "many"}, "--soak takes a number of seeds from 1 to 10000, not 'many'"},
        {{"--soak", "2"}, "--soak runs headless: add --headless"},
        {{"--headless", "--soak", "2", "--soak-nights", "0,3,9"}, ""},
        {{"--headless", "--soak", "2", "--soak-nights", "0,,3"},
         "--soak-nights takes nights from 0 to 9 apart by commas, not '0,,3'"},
        {{"--headless", "--soak", "2", "--soak-nights", "10"},
         "--soak-nights takes nights from 0 to 9 apart by commas, not '10'"},
        {{"--headless", "--soak-nights", "1"}, "--soak-nights goes with --soak"},
        {{"--headless", "--soak", "2", "--autoplay", "0"}, "give --soak or --autoplay, not both"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto line = app::parse_command_line(c.arguments, error);
        if (c.error.empty()) {
            // The assertion leaves the test when there is no parsed line, so the dereferences
            // below it are never reached with an empty result.
            ASSERT_TRUE(line) << error;
            // Every accepted case must keep its seed count as the third argument, since it is read
            // from there.
            EXPECT_EQ(line->soak, std::stoi(c.arguments[2]));
            // The size is checked first because the shortest accepted case has three arguments and
            // no index 3. The nights expected are fixed, so another accepted case with different
            // nights would need its own list.
            if (c.arguments.size() > 4 && c.arguments[3] == "--soak-nights") {
                EXPECT_EQ(line->soak_nights, (std::vector<int>{0, 3, 9}));
            }
        } else {
            EXPECT_FALSE(line);
            EXPECT_EQ(error, c.error);
        }
    }
}

}  // namespace
}  // namespace velmora::testing
