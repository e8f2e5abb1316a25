// A file is parsed once and kept while its text stays the same.

#include "engine/components/material.h"
#include "support/content_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

// Drives scene changes through a whole engine and checks what a load ends, what it leaves alone
// and what it reads again. The constructor writes two scene files, and every test begins by
// loading "first" at once with load_scene_now. From there a test either asks for another scene
// with load_scene, which takes effect during the next step(), or rewrites files on disk and loads
// again. Only "first" carries a Probe, which gives sequences and delayed calls an owner that goes
// away with the scene.
class SceneLoadTest : public ContentTest {
protected:
    SceneLoadTest() {
        write_scene(
            "first",
            R"({"scene": "first", "objects": [{"id": 1, "name": "director", "components": [{"type": "Probe"}]}]})");
        write_scene("second", R"({"scene": "second", "objects": [{"id": 1, "name": "menu"}]})");
    }
};

// The coroutine keeps a copy of the pointer, not of the number, so the counter must outlive the
// sequence. It goes up only once the wait is over, so a sequence ended early leaves it at 0.
Sequence count_after(int* counter, double seconds) {
    co_await wait(seconds);
    ++*counter;
}

TEST_F(SceneLoadTest, ALoadEndsEverySequenceDelayedCallAndTweenOfTheOldScene) {
    ASSERT_TRUE(engine().load_scene_now("first"));
    auto* director = engine().scene()->find("director");
    auto* probe = director->get_component<Probe>();
    int sequences = 0;
    int calls = 0;
    int tweens = 0;
    probe->start_sequence("later", count_after(&sequences, 0.5));
    engine().scene()->invoke(*probe, "later", 0.5, [&] { ++calls; });
    engine().scene()->tween(director, 0, 1, 0.5, nullptr).on_complete([&] { ++tweens; });
    // Asked for before any step has run, so none of the three pieces of work, each due after 0.5
    // seconds, can have finished yet.
    ASSERT_TRUE(engine().load_scene("second"));
    EXPECT_EQ(engine().scene()->name(), "first") << "the load waits for the end of the frame";
    engine().step(1.0 / 60);
    EXPECT_EQ(engine().scene()->name(), "second");
    // Runs well past the 0.5 seconds, so anything that survived the load would have counted by
    // now. The clock must then read 2.0, without the 1/60 step that made the switch.
    engine().run_for(2.0);
    EXPECT_EQ(sequences, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens, 0);
    EXPECT_NEAR(engine().time().time(), 2.0, 1e-9) << "scene time starts again at each load";
}

TEST_F(SceneLoadTest, AnUnknownSceneNameIsRefusedAndTheCurrentSceneGoesOn) {
    ASSERT_TRUE(engine().load_scene_now("first"));
    // The last two contain the name of a real scene with folder parts around it, and must still be
    // refused: a scene is asked for by name, not by path.
    for (const char* name : {"nowhere", "", "../first", "scenes/first"}) {
        EXPECT_FALSE(engine().load_scene(name)) << name;
    }
    engine().step(1.0 / 60);
    EXPECT_EQ(engine().scene()->name(), "first");
    EXPECT_TRUE(engine().log().contains("no scene named 'nowhere'"));
    std::string error;
    // The immediate load reports its failure through the return value and the error text, whereas
    // the refusal of load_scene is looked up in the log above.
    EXPECT_FALSE(engine().load_scene_now("nowhere", &error));
    EXPECT_NE(error.find("nowhere"), std::string::npos);
    EXPECT_EQ(engine().scene()->name(), "first");
}

TEST_F(SceneLoadTest, ProgramWideTimeScaleOutlivesALoad) {
    ASSERT_TRUE(engine().load_scene_now("first"));
    // Set on the engine and not on a scene, so it must still be 0 after the step in which the
    // queued load is due.
    engine().set_time_scale(0);
    engine().load_scene("second");
    engine().step(1.0 / 60);
    EXPECT_EQ(engine().time_scale(), 0);
}

// A file is parsed once and kept while its text stays the same: every load still reads what is on
// disk now.
TEST_F(SceneLoadTest, ALoadReadsTheFilesAsTheyAreNowEvenAfterTheyWereParsedOnce) {
    ASSERT_TRUE(engine().load_scene_now("first"));
    ASSERT_TRUE(engine().scene()->find("director"));
    EXPECT_EQ(engine().scene()->materials().find("m_red")->color, glm::vec4(1, 0, 0, 1));

    // Scene and materials both change under the same file names, so a result kept by name alone
    // would bring back "director" and the old red of 1 instead of 0.5.
    write_scene("first", R"({"scene": "first", "objects": [{"id": 1, "name": "telepon"}]})");
    write("materials.json", R"({"m_red": {"color": [0.5, 0, 0, 1]}})");
    ASSERT_TRUE(engine().load_scene_now("first"));
    EXPECT_FALSE(engine().scene()->find("director"));
    EXPECT_TRUE(engine().scene()->find("telepon"));
    EXPECT_EQ(engine().scene()->materials().find("m_red")->color, glm::vec4(0.5f, 0, 0, 1));

    // The line break puts the stray brace on the second line, which is the line number the message
    // must give. The failed load must also leave the scene with "telepon" running.
    write_scene("first", "{\"scene\": \"first\",\n \"objects\": [}");
    std::string error;
    EXPECT_FALSE(engine().load_scene_now("first", &error)) << "not the document parsed before";
    EXPECT_NE(error.find("first.json: malformed JSON at line 2"), std::string::npos) << error;
    EXPECT_TRUE(engine().scene()->find("telepon")) << "the current scene goes on";

    write("materials.json", "{\"m_red\": ");
    // The text of "second" is still good, so this failure can only come from the materials file,
    // which is read again for this load too.
    EXPECT_FALSE(engine().load_scene_now("second", &error));
    EXPECT_NE(error.find("materials.json: malformed JSON"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::testing
