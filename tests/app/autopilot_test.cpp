// Reading routes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/autoplay.h"
#include "app/autopilot/route.h"
#include "app/command_line.h"
#include "support/engine_fixture.h"

namespace velmora::app::autopilot {
namespace {

// Checks route files and arguments by parsing them alone, then plays nights headless through
// run_autoplay and judges them by exit code and printed text. The playing tests go through play(),
// which gives the run a new profile and splits its output, so that the timeline can be compared
// exactly while the closing summary is kept apart. night() picks the night and the content folder,
// and OwnRoutes supplies a folder whose routes the test writes itself. Each call to play() has its
// own profile, so progress passes from one run to the next only when a test hands it in as
// `prefs`.
const std::filesystem::path content_dir = VELMORA_CONTENT_DIR;

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, closed at the end of its statement, so the text is on file before the path is
// returned and a loader may open it at once.
std::filesystem::path write_file(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}

// ---------------------------------------------------------------------------------------------------
// Reading routes

TEST(AutopilotRoute, EveryNightsRouteReadsAsAWalkthroughOfThatNight) {
    // Counted so that a folder without a single night file fails below instead of passing with
    // nothing checked.
    int routes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content_dir / "routes")) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 can match only at the start, so this is a prefix test; other
        // entries of the folder are passed over.
        if (name.rfind("night_", 0) != 0)
            continue;
        ++routes;
        std::string error;
        const auto route = load_route(entry.path(), error);
        // ASSERT, because the lines below dereference the route; the first file that does not load
        // ends the test with its error.
        ASSERT_TRUE(route) << error;
        // The number inside the file must agree with its name: a route with "night": 3 has to be
        // night_3.json, and night_03.json would fail.
        EXPECT_EQ("night_" + std::to_string(route->night) + ".json", name);
        EXPECT_FALSE(route->title.empty()) << name;
        ASSERT_FALSE(route->steps.empty()) << name;
        for (const auto& step : route->steps)
            EXPECT_FALSE(step.note.empty()) << name << ": " << step.describe();
    }
    EXPECT_GT(routes, 0);
}

// An include is replaced by the steps of the file it names, at the place where it stands. Here
// three entries become four steps, and the order of the notes shows where the two shared ones
// landed.
TEST(AutopilotRoute, SharedStretchesAreReadInPlaceAndAnInteractionLooksForItsTargetsPrompt) {
    velmora::testing::TempDir dir;
    write_file(dir.path() / "shared/desk.json",
               R"({"steps": [{"do": "walk", "to": [4.3, 0.45], "note": "to the desk"},
                             {"do": "interact", "target": "telepon", "note": "answer"}]})");
    const auto file = write_file(dir.path() / "night_3.json", R"({"night": 3, "title": "t", "steps": [
        {"do": "wait", "seconds": 1, "note": "first"},
        {"include": "shared/desk.json"},
        {"do": "talk", "note": "last"}]})");
    std::string error;
    const auto route = load_route(file, error);
    ASSERT_TRUE(route) << error;
    EXPECT_EQ(route->night, 3);
    std::vector<std::string> notes;
    for (const auto& step : route->steps)
        notes.push_back(step.note);
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "to the desk", "answer", "last"}));
    // After the include is spliced in, index 0 is the wait, 1 the walk, 2 the interaction and 3
    // the talk. The interaction gives no label of its own, so its target's name serves as one.
    EXPECT_EQ(route->steps[2].label, "telepon");
}

TEST(AutopilotRoute, ABrokenStepIsNamedWithItsFileAndNumber) {
    velmora::testing::TempDir dir;
    // A file that includes itself: loading it has to end in the "too deeply" error instead of
    // recursing without end.
    write_file(dir.path() / "loop.json", R"({"steps": [{"include": "loop.json"}]})");
    struct Case {
        std::string json;
        std::string message;
    };
    // Steps are numbered from one, so the bad second entry is "step 2". Each message is only a
    // fragment of the expected error, which leaves room for the file's name and the JSON library's
    // own wording.
    const Case cases[] = {
        {R"({"steps": [{"do": "wait", "seconds": 1}, {"do": "fly"}]})", "step 2: unknown action 'fly'"},
        {R"({"steps": [{"do": "walk"}]})", "step 1: 'walk' needs to or target"},
        {R"({"steps": [{"do": "walk", "to": [1]}]})", "step 1: 'to' is [x, z]"},
        {R"({"steps": [{"do": "wait"}]})", "step 1: 'wait' needs seconds"},
        {R"({"steps": [{"do": "wait_shown"}]})", "step 1: 'wait_shown' needs target"},
        {R"({"steps": [{"do": "walk", "to": [1, 2], "near": "close"}]})", "type_error"},
        {R"({"steps": ["walk"]})", "step 1: a step is an object"},
        {R"({"steps": [{"include": 3}]})", "step 1: 'include' names a route file"},
        {R"({"steps": [{"include": "missing.json"}]})", "no route"},
        {R"({"steps": [{"include": "loop.json"}]})", "too deeply"},
        {R"([1, 2])", "a route is an object"},
        {R"({"steps": [)", "parse"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Each case overwrites the same night_bad.json. It lies beside loop.json so that the
        // looping include finds its file, while missing.json is never written.
        EXPECT_FALSE(load_route(write_file(dir.path() / "night_bad.json", c.json), error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(AutopilotCommandLine, AutoplayTakesAllOrANightAndRunsHeadless) {
    std::string error;
    auto line = parse_command_line({"--headless", "--autoplay", "3", "--lang", "id", "--skip"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->autoplay, 3);
    EXPECT_EQ(line->language, "id");
    EXPECT_TRUE(line->skip);
    line = parse_command_line({"--headless", "--autoplay", "all"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->autoplay_all);
    // Each list has one fault: a night out of range, autoplay without --headless, and a language
    // that is neither en nor id.
    for (const auto& bad : {std::vector<std::string>{"--headless", "--autoplay", "10"},
                            std::vector<std::string>{"--autoplay", "1"},
                            std::vector<std::string>{"--headless", "--autoplay", "1", "--lang", "fr"}})
        EXPECT_FALSE(parse_command_line(bad, error)) << bad.back();
}

// ---------------------------------------------------------------------------------------------------
// Playing: the real ward through the on-screen controls

struct Played {
    // What run_autoplay returned: 0 for a run played to its end, 1 when a night gets stuck or has
    // no route.
    int code = 0;
    std::string timeline;  // standard output without the summary line
    // The text from "story: " on. It holds the speed against real time, which differs between runs
    // of the same night, and stays empty when the run printed no such line.
    std::string summary;
    std::string error;
};

// Plays with a fresh profile, or one holding the store `prefs` (a profile that has been played).
Played play(CommandLine line, const std::string& prefs = "") {
    // A local of this call, so the folder exists for as long as run_autoplay reads and writes in
    // it.
    velmora::testing::TempDir profile;
    if (!prefs.empty())
        write_file(profile.path() / "prefs.json", prefs);
    // `line` is a copy, so these two settings override whatever the caller chose without changing
    // the caller's own line, which can be played again.
    line.headless = true;
    line.profile_dir = profile.path().string();
    std::ostringstream out;
    std::ostringstream err;
    Played played;
    played.code = run_autoplay(line, out, err);
    played.timeline = out.str();
    played.error = err.str();
    // The last match is taken, so an earlier "story: " would stay in the timeline. Output
    // "a\nstory: b\n" becomes timeline "a\n" and summary "story: b\n".
    const auto last = played.timeline.rfind("story: ");
    if (last != std::string::npos) {
        // The summary is copied out before the erase, which cuts it from the same string.
        played.summary = played.timeline.substr(last);
        played.timeline.erase(last);
    }
    return played;
}

CommandLine night(int number, const std::filesystem::path& content = content_dir) {
    CommandLine line;
    line.autoplay = number;
    line.content_dir = content.string();
    return line;
}

TEST(AutopilotStory, TheFirstNightIsPlayedToItsEndingAndTheSameSeedAndRateGiveTheSameTimeline) {
    CommandLine line = night(0);
    // A fixed seed, used by both runs; each starts from its own empty profile, so nothing the
    // first one stored can influence the second.
    line.seed = 7;
    const Played first = play(line);
    ASSERT_EQ(first.code, 0) << first.error;
    // The newline matters: it matches the night's heading and not the later "night 0 ends".
    EXPECT_NE(first.timeline.find("night 0\n"), std::string::npos) << first.timeline;
    EXPECT_NE(first.timeline.find("call: Me, Another nurse"), std::string::npos) << first.timeline;
    EXPECT_NE(first.timeline.find("task: Check the computer"), std::string::npos) << first.timeline;
    EXPECT_NE(first.timeline.find("conversation: Me, Sumiati's daughter"), std::string::npos)
        << first.timeline;
    EXPECT_NE(first.timeline.find("  ending: Ending 1/9\n"), std::string::npos) << first.timeline;
    // Nights count from 0 and endings from 1, so night 0 gives Ending 1 and stores 1, as night 5
    // gives Ending 6 and stores 6. The match stops before the scene time's figure, which is left
    // open.
    EXPECT_NE(first.timeline.find("night 0 ends: Ending 1/9, stored 1, scene time "), std::string::npos)
        << first.timeline;
    EXPECT_EQ(first.summary.rfind("story: scene time ", 0), 0u) << first.summary;
    EXPECT_NE(first.summary.find("times real time\n"), std::string::npos) << first.summary;

    const Played again = play(line);
    ASSERT_EQ(again.code, 0) << again.error;
    // Whole text against whole text, which works only because play() has taken the summary off.
    EXPECT_EQ(again.timeline, first.timeline);
}

// The ward's look is the front end's alone: new meshes, textures and light change nothing the story
// does. The whole story under seed 1 keeps the timeline it had before the art came in, line for line.
TEST(AutopilotStory, TheWholeStoryKeepsItsTimelineWhateverTheWardLooksLike) {
    CommandLine line;
    line.autoplay_all = true;
    line.seed = 1;
    line.content_dir = content_dir.string();
    const Played played = play(line);
    ASSERT_EQ(played.code, 0) << played.error;
    // The kept timeline is found from the content folder's parent. The ASSERT after it tells a
    // file that cannot be opened from a timeline that differs.
    std::ifstream kept(content_dir.parent_path() / "tests" / "app" / "data" / "whole_story_seed_1.txt");
    ASSERT_TRUE(kept);
    const std::string expected((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // Compared as one string, so an added, lost, reordered or reworded line fails; a deliberate
    // change to the story's events needs the kept file changed with it.
    EXPECT_EQ(played.timeline, expected);
}

TEST(AutopilotStory, ANightInIndonesianAtThirtyFramesReachesTheSameEnding) {
    CommandLine line = night(1);
    line.language = "id";
    line.fps = 30;
    line.skip = true;
    const Played played = play(line);
    ASSERT_EQ(played.code, 0) << played.error;
    EXPECT_NE(played.timeline.find("night 1 ends: Ending 2/9, stored 2"), std::string::npos)
        << played.timeline;
    // The Indonesian task captions, not the English ones.
    EXPECT_EQ(played.timeline.find("task: Check the computer"), std::string::npos) << played.timeline;
}

// A profile that has been played: the autopilot works the menu over what it holds and plays with
// its settings, as the player whose profile it is would.
TEST(AutopilotStory, APlayedProfilesNightIsTypedOverTheStoredOneAndPlayed) {
    // The field shows the stored 3: typed after it, 5 made 35. And Continue, live over a stored
    // night, was pressed before the menu opened again with the new one, and was lost with it.
    const Played played = play(night(5), R"({"int": {"id_skenario": 3}, "string": {"data_awal": "ada"}})");
    ASSERT_EQ(played.code, 0) << played.error;
    // The line names night 5 and stores 6, which neither the profile's own night 3 nor a mistyped
    // 35 could give.
    EXPECT_NE(played.timeline.find("night 5 ends: Ending 6/9, stored 6"), std::string::npos)
        << played.timeline;
}

TEST(AutopilotStory, APlayedProfilesLookSensitivityIsTheOneItPlaysWith) {
    // 40 left it stuck turning towards the computer on the first night; 1 and 100 are the slider's ends.
    for (const int sensitivity : {1, 40, 100}) {
        const Played played =
            play(night(0), R"({"int": {"mouse_sensitivity": )" + std::to_string(sensitivity) +
                               R"(}, "string": {"data_awal": "ada"}})");
        // EXPECT and not ASSERT, so that one sensitivity failing still lets the others be played.
        EXPECT_EQ(played.code, 0) << sensitivity << ": " << played.error;
        EXPECT_NE(played.timeline.find("night 0 ends: Ending 1/9, stored 1"), std::string::npos)
            << sensitivity << ": " << played.timeline;
    }
}

// A content folder that is the game's own but for its routes.
class OwnRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(content_dir)) {
            // Everything but the routes is linked, not copied. Were "routes" linked too, route()
            // would write through the link into the real content folder.
            if (entry.path().filename() != "routes")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          content_.path() / entry.path().filename());
        }
    }
    // `steps` is the JSON text of the whole array, brackets included. A second call for the same
    // night replaces its file, which the stuck cases rely on.
    void route(int night, const std::string& steps) {
        write_file(content_.path() / "routes" / ("night_" + std::to_string(night) + ".json"),
                   R"({"night": )" + std::to_string(night) + R"(, "title": "t", "steps": )" + steps + "}");
    }
    // GoogleTest builds a new fixture for each test, so routes written by one are not seen by
    // another.
    velmora::testing::TempDir content_;
};

TEST_F(OwnRoutes, AStuckNightStopsWithTheStepWhereTheNurseStandsWhatSheSeesAndTheLastTask) {
    struct Case {
        std::string steps;
        std::string stuck;
    };
    // The second case waits 1300 s, past the night's limit of 20 minutes (1200 s). Its timeout of
    // 2000 s keeps the step's own limit from being reached first, so the two cases end for
    // different reasons.
    const Case cases[] = {
        // From the lift car the telephone is never in reach.
        {R"([{"do": "interact", "target": "telepon", "timeout": 20, "note": "answer"}])",
         "night 0 is stuck at step 1 (interact telepon 'telepon': answer): "},
        // A route that waits past the twenty minutes a night may take.
        {R"([{"do": "wait", "seconds": 1300, "timeout": 2000, "note": "idle"}])",
         "night 0 has not reached its ending after 20 minutes of scene time at step 1 (wait 1300 s: idle): "},
    };
    for (const auto& c : cases) {
        route(0, c.steps);
        const Played played = play(night(0, content_.path()));
        EXPECT_EQ(played.code, 1);
        // Finding the text at position 0 means that the error starts with it; the details checked
        // below may follow in any order.
        EXPECT_EQ(played.error.rfind(c.stuck, 0), 0u) << played.error;
        EXPECT_NE(played.error.find("the nurse stands at ("), std::string::npos) << played.error;
        EXPECT_NE(played.error.find(", the look ray sees "), std::string::npos) << played.error;
        EXPECT_NE(played.error.find(", the last task shown is '"), std::string::npos) << played.error;
        EXPECT_EQ(std::count(played.error.begin(), played.error.end(), '\n'), 1) << "one message";
    }
}

TEST_F(OwnRoutes, TheWholeStoryNamesTheFirstNightWithoutARouteBeforeItStarts) {
    // Only night 0 gets a route, so night 1 is the first without one.
    route(0, R"([{"do": "wait", "seconds": 1, "note": "idle"}])");
    CommandLine line;
    line.autoplay_all = true;
    line.content_dir = content_.path().string();
    const Played played = play(line);
    EXPECT_EQ(played.code, 1);
    EXPECT_EQ(played.error.rfind("night 1 has no route yet", 0), 0u) << played.error;
    // Night 0 could have been played, so an empty timeline shows that the routes are checked
    // before the first night begins.
    EXPECT_EQ(played.timeline, "") << "nothing is played";
}

}  // namespace
}  // namespace velmora::app::autopilot
