// Tests of src/engine/core/trace.h: A structured stream of what a tester needs to follow a night to the...

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/prefs/prefs.h"
#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

using TraceTest = EngineTest;

// Checks what the engine's trace records in memory and writes to a file as one JSON object per
// line. The tests make scene, audio, sequence, preference and time scale changes, then look for
// the matching events and their details. File output has to be opened before the events of
// interest and flushed before it is read, and write errors come to light at the flush. The last
// test also checks that repeated or tiny changes do not flood the trace.
Sequence short_steps() {
    co_await wait(0.1);
}

TEST_F(TraceTest, AFileThatTakesNoLineIsSaidWhenFlushed) {
    // On Linux /dev/full opens normally and refuses the data with "No space left on device", so
    // opening succeeds and the failure shows at flush().
    ASSERT_TRUE(engine_.trace().open_file("/dev/full"));
    auto& scene = new_scene();
    scene.create_object("lift", 12).set_tag("benda");
    start();
    EXPECT_FALSE(engine_.trace().flush());
    EXPECT_NE(engine_.trace().file_error().find("/dev/full (No space left on device)"), std::string::npos)
        << engine_.trace().file_error();
    // The folder does not exist and is not created, so here the opening itself fails and
    // file_error() gives the new reason.
    EXPECT_FALSE(engine_.trace().open_file(profile_.path() / "no_folder" / "t.jsonl"));
    EXPECT_NE(engine_.trace().file_error().find("No such file or directory"), std::string::npos);
}

TEST_F(TraceTest, WritesOneJsonLinePerEventWithFrameTimeAndObject) {
    const auto file = profile_.path() / "t.jsonl";
    ASSERT_TRUE(engine_.trace().open_file(file));
    auto& scene = new_scene();
    auto& lift = scene.create_object("lift", 12);
    auto& probe = lift.add_component<Probe>();
    auto& source = lift.add_component<AudioSource>();
    auto& clip = scene.clips().add("suara_lift", 2.0);
    start();
    // Three frames put the tag event at 3/60 = 0.05 s, the time checked below.
    step(3);
    lift.set_tag("benda");
    probe.start_sequence("proses_lift_naik", short_steps());
    source.set_clip(&clip);
    source.play();
    probe.debug_log("skenario:0");
    // Longer than the 0.1 s wait in short_steps, so the sequence's end is in the file as well as
    // its start.
    run_seconds(0.2);
    // The file is read through a separate stream, which sees only what has been written out.
    engine_.trace().flush();

    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // Each line is parsed alone, and parse throws on a malformed one, so an event split over two
    // lines would fail here.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    // Returns the first event of that kind, or a null value if there is none, which is why the tag
    // is tested for null before its fields are read.
    auto find = [&](const std::string& kind) {
        for (const auto& line : lines) {
            if (line["ev"] == kind)
                return line;
        }
        return nlohmann::json();
    };
    const auto tag = find("tag");
    ASSERT_FALSE(tag.is_null());
    EXPECT_EQ(tag["obj"], "lift");
    EXPECT_EQ(tag["id"], 12);
    EXPECT_EQ(tag["tag"], "benda");
    // The 0.2 s run after the tag took 12 frames at 60 per second.
    EXPECT_EQ(tag["frame"], engine_.time().frame() - 12);
    EXPECT_NEAR(tag["t"].get<double>(), 3.0 / 60.0, 1e-9);
    EXPECT_EQ(find("sound_play")["clip"], "suara_lift");
    EXPECT_EQ(find("log")["text"], "skenario:0");
    EXPECT_EQ(find("sequence_started")["name"], "proses_lift_naik");
    EXPECT_EQ(find("sequence_ended")["name"], "proses_lift_naik");
}

TEST_F(TraceTest, IsOffUntilAskedFor) {
    // A separate engine built from the plain options is needed, because the fixture's own engine
    // has its trace on.
    Engine quiet(options());
    EXPECT_FALSE(quiet.trace().enabled());
    quiet.trace().emit("tag", nullptr);
    EXPECT_TRUE(quiet.trace().recorded().empty());
}

TEST_F(TraceTest, PrefsWritesAreTraced) {
    new_scene();
    start();
    engine_.prefs().set_int("id_skenario", 3);
    ASSERT_EQ(count_events("prefs"), 1);
    EXPECT_EQ(engine_.trace().recorded().back().detail["key"], "id_skenario");
}

// The pause panel's time scale; a fade's volume in steps of at least 0.05 and where it ends, on
// the source.
TEST_F(TraceTest, TheTimeScaleAndAFadesVolumeAreTracedAsTheyChange) {
    auto& scene = new_scene();
    auto& music = scene.create_object("audio_musik_menu").add_component<AudioSource>();
    start();
    engine_.set_time_scale(0.0);
    engine_.set_time_scale(0.0);
    engine_.set_time_scale(1.0);
    std::vector<double> scales;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "time_scale")
            scales.push_back(event.detail["scale"]);
    }
    EXPECT_EQ(scales, (std::vector<double>{0.0, 1.0})) << "a change each, the repeat none";

    // Lowers the volume from 0.99 to 0 in a hundred steps of 0.01, each too small to be traced by
    // itself.
    for (int i = 1; i <= 100; ++i)
        music.set_volume(1.0f - 0.01f * static_cast<float>(i));
    std::vector<float> volumes;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "sound_volume") {
            EXPECT_EQ(event.object, "audio_musik_menu");
            volumes.push_back(event.detail["volume"]);
        }
    }
    // A fall of 1.0 in steps of 0.05 makes about 20 events; the range of 19 to 21 allows for float
    // rounding at the threshold.
    ASSERT_GE(volumes.size(), 19u);
    ASSERT_LE(volumes.size(), 21u);
    for (std::size_t i = 1; i < volumes.size(); ++i)
        EXPECT_GE(volumes[i - 1] - volumes[i], 0.05f - 1e-4f);
    EXPECT_EQ(volumes.back(), 0.0f) << "the fade's end, exactly";
}

}  // namespace
}  // namespace velmora::testing
