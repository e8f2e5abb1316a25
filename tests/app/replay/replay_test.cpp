// Play recorded and replayed headless: the nights the autopilot played come back to the same timeline
// and the same trace, frame by frame; the replay plays what was recorded (less input, another story),
// from the stored values the profile held; a damaged recording is refused with where and why.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "app/replay/input_recording.h"
#include "app/replay/replay_runner.h"
#include "support/engine_fixture.h"

namespace velmora::app::replay {
namespace {

// Plays recordings through the same command line a user would give and compares what comes out.
// The Replay fixture lets the autopilot play and record two nights once, keeping its timeline in
// memory and its recording and trace in a shared folder. The tests feed recordings to replay(),
// which collects the exit code, output and errors, and then set these against the autopilot's.
// Tests on the shared folder write files under names of their own and leave nights.rec as it is,
// since each relies on it. The ReplayStart tests write short recordings by hand and need no
// autopilot.
std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// All but the last line, the summary with the wall time.
std::string without_summary(const std::string& timeline) {
    // The search starts before the final newline, so it finds the one that ends the line before
    // last: "a\nb\n" has size 4, the search goes back from index 2 to index 1, and "a\n" is kept.
    // A text of one line gives an empty string. The size check keeps the subtraction from wrapping
    // below zero.
    const auto last = timeline.rfind('\n', timeline.size() > 1 ? timeline.size() - 2 : 0);
    return last == std::string::npos ? std::string() : timeline.substr(0, last + 1);
}

CommandLine line_of(const std::vector<std::string>& arguments) {
    std::string error;
    auto line = parse_command_line(arguments, error);
    EXPECT_TRUE(line) << error;
    // An ASSERT cannot be used in a function that returns a value, so a failed parse is reported
    // above and a default command line is returned.
    return line.value_or(CommandLine{});
}

struct Replayed {
    int code = -1;
    std::string out;
    std::string err;
};

Replayed replay(const std::filesystem::path& recording, const std::filesystem::path& trace = {}) {
    std::vector<std::string> arguments{"--headless", "--replay", recording.string()};
    // An empty path, the default, leaves the trace option out.
    if (!trace.empty())
        arguments.insert(arguments.end(), {"--trace", trace.string()});
    std::ostringstream out, err;
    Replayed run;
    run.code = run_replay(line_of(arguments), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

class Replay : public ::testing::Test {
protected:
    // The first two nights recorded as the autopilot plays them, with its trace.
    static void SetUpTestSuite() {
        // Runs once before the first test of the fixture, because playing two nights is too much
        // to repeat for each test.
        dir_ = new velmora::testing::TempDir;
        std::ostringstream out, err;
        const int code = autopilot::run_autoplay(
            line_of({"--headless", "--autoplay", "0-1", "--record", (dir_->path() / "nights.rec").string(),
                     "--trace", (dir_->path() / "played.jsonl").string()}),
            out, err);
        // A failure returns here with played_ still null, which the delete in the teardown
        // accepts.
        ASSERT_EQ(code, 0) << err.str();
        played_ = new std::string(out.str());
    }
    static void TearDownTestSuite() {
        delete played_;
        delete dir_;
    }
    static std::filesystem::path dir() { return dir_->path(); }
    static const std::string& played() { return *played_; }

private:
    // Static because googletest builds a new fixture object for each test, while these must
    // outlast them all.
    static inline velmora::testing::TempDir* dir_ = nullptr;
    static inline std::string* played_ = nullptr;
};

TEST_F(Replay, TwoRecordedNightsReplayToTheSameTimelineAndTheSameTraceByteForByte) {
    const auto run = replay(dir() / "nights.rec", dir() / "replayed.jsonl");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(played().find("night 1 ends: Ending 2/9"), std::string::npos) << played();
    EXPECT_EQ(without_summary(run.out), without_summary(played()));
    // The first "replay: " has to start exactly where the text without its last line ends, so
    // nothing before the summary may contain it.
    EXPECT_EQ(run.out.find("replay: "), without_summary(run.out).size()) << "the summary comes last";
    const std::string trace = text_of(dir() / "played.jsonl");
    // Without a least size, two missing or empty traces would count as equal.
    ASSERT_GT(trace.size(), 100000u);
    // Compared inside EXPECT_TRUE so that a failure does not print both traces in full.
    EXPECT_TRUE(trace == text_of(dir() / "replayed.jsonl")) << "the traces differ";
}

TEST_F(Replay, WhatIsReplayedIsTheRecordedInput) {
    std::string error;
    auto recording = load_recording(dir() / "nights.rec", error);
    ASSERT_TRUE(recording) << error;
    // The inputs of the first quarter only: the first night opens and is never played to its end.
    const std::int64_t quarter = recording->frames / 4;
    // Only the inputs go; the count of frames stays, so the replay still runs to full length with
    // nobody playing after the first quarter.
    std::erase_if(recording->inputs, [&](const RecordedInput& input) { return input.frame > quarter; });
    ASSERT_FALSE(save_recording(dir() / "less.rec", *recording));
    const auto run = replay(dir() / "less.rec");
    ASSERT_EQ(run.code, 0) << run.err;
    // The newline keeps this from matching "night 0 ends", which the next check requires to be
    // absent.
    EXPECT_NE(run.out.find("night 0\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("night 0 ends"), std::string::npos) << run.out;
}

TEST(ReplayStart, ThePlayStartsFromTheStoredValuesInTheScene) {
    velmora::testing::TempDir dir;
    // The stream is a temporary, so the file is written and closed before the replay opens it.
    std::ofstream(dir.path() / "ward.rec")
        << "velmora input recording 1\nseed 5\nfps 60\nscene Scene_fps_fix\n"
           "int id_skenario 3\nframes 30\nend\n";
    const auto run = replay(dir.path() / "ward.rec", dir.path() / "trace.jsonl");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string trace = text_of(dir.path() / "trace.jsonl");
    EXPECT_NE(trace.find("\"text\":\"skenario:3\""), std::string::npos) << trace.substr(0, 2000);
    // The output begins with the summary, so these 30 frames, half a second of play, print no
    // timeline line before it.
    EXPECT_EQ(run.out.rfind("replay: 30 frames at 60 fps, wall time ", 0), 0u) << run.out;
}

TEST(ReplayStart, ADamagedRecordingOrAnUnknownSceneIsRefusedWithWhereAndWhy) {
    velmora::testing::TempDir dir;
    const auto bad = dir.path() / "bad.rec";
    std::ofstream(bad)
        << "velmora input recording 1\nseed 5\nfps 60\nscene splash\nframes 10\n3 key w down\nend\n";
    auto run = replay(bad);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("'" + bad.string() + "': line 6: a key input it cannot read"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << "nothing is played of a damaged recording";

    const auto elsewhere = dir.path() / "elsewhere.rec";
    // This recording is well formed, so the refusal comes from its scene name and not from the
    // parser.
    std::ofstream(elsewhere) << "velmora input recording 1\nseed 5\nfps 60\nscene nowhere\nframes 10\nend\n";
    run = replay(elsewhere);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("the scene 'nowhere', which this game does not have"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace velmora::app::replay
