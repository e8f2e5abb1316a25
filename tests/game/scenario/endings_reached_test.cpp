// The endings reached, remembered beside the story's store: each recorded once, when its game-over
// panel comes in, and shown on the start menu's endings page, where the others stay locked.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "engine/platform/recording_platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/switch_settings.h"
#include "game/scenario/endings_reached.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

// Checks the memory of reached endings at three levels: direct calls on EndingsReached against the
// engine's prefs, a whole night played by the autopilot and read back from its trace and saved
// prefs, and the start menu's endings page worked by taps. The page tests share a start state
// written into the prefs before the menu scene loads, then read the page's texts by object name.
class EndingsReachedTest : public velmora::testing::EngineTest {};

TEST_F(EndingsReachedTest, EachEndingIsRecordedOnceAndUnknownNumbersAreIgnored) {
    Prefs& prefs = engine_.prefs();
    EXPECT_EQ(EndingsReached::how_many(prefs), 0);
    // Ending 3 comes twice to try the duplicate, and 0, 11 and -1 lie just outside 1 to 10, so
    // these six calls leave two endings.
    for (int ending : {3, 10, 3, 0, 11, -1})
        EndingsReached::record(prefs, ending);
    EXPECT_TRUE(EndingsReached::reached(prefs, 3));
    EXPECT_TRUE(EndingsReached::reached(prefs, EndingsReached::bonus));
    EXPECT_FALSE(EndingsReached::reached(prefs, 1));
    EXPECT_EQ(EndingsReached::how_many(prefs), 2);
    int writes = 0;
    // The writes are counted from the trace because how_many would still be 2 if the second 3 had
    // been written again.
    for (const auto& event : engine_.trace().recorded())
        writes += event.kind == "prefs" && event.detail["key"] == EndingsReached::key ? 1 : 0;
    EXPECT_EQ(writes, 2) << "an ending reached again writes nothing";
    EXPECT_EQ(EndingsReached::caption(9), "Ending 9/9");
    EXPECT_EQ(EndingsReached::caption(EndingsReached::bonus), "Bonus Ending");
    EXPECT_EQ(EndingsReached::night_closed(1), 1);
    EXPECT_EQ(EndingsReached::night_closed(EndingsReached::bonus), 10);
}

// The first night played by the autopilot: its ending is remembered as its panel comes in, a
// second before the next night's number is stored, and no other ending is.
TEST(EndingsReachedStory, TheFirstNightsEndingIsRememberedAsItsPanelComesIn) {
    // The profile and the trace share a temporary directory, so no ending from another run can be
    // counted.
    velmora::testing::TempDir profile;
    app::CommandLine line;
    line.headless = true;
    line.autoplay = 0;
    line.seed = 1;
    line.profile_dir = profile.path().string();
    line.trace_file = (profile.path() / "trace.jsonl").string();
    std::ostringstream out, err;
    ASSERT_EQ(app::autopilot::run_autoplay(line, out, err), 0) << err.str();
    // -1 stands for "not seen". Two missing events would compare equal at -1, so the check that
    // remembered is above 0 has to back up the comparison with panel.
    double remembered = -1, panel = -1, stored = -1;
    std::ifstream in(line.trace_file);
    for (std::string text; std::getline(in, text);) {
        const auto event = nlohmann::json::parse(text);
        const std::string ev = event.value("ev", "");
        if (ev == "prefs" && event.value("key", "") == EndingsReached::key)
            remembered = event.value("t", -1.0);
        if (ev == "animator" && event.value("obj", "") == "Panel_game_over" && event.value("value", 0) == 1)
            panel = event.value("t", -1.0);
        // The prefs event carries its value as text, the animator's as a number. value() throws
        // when the stored type does not fit its default, so the kind and the key are tested first
        // and the && stops there for other events.
        if (ev == "prefs" && event.value("key", "") == keys::id_skenario && event.value("value", "") == "1")
            stored = event.value("t", -1.0);
    }
    EXPECT_GT(remembered, 0.0);
    EXPECT_DOUBLE_EQ(remembered, panel);
    EXPECT_LT(remembered, stored);
    // Read from the file after the run has ended, which shows that the ending outlives the
    // program.
    Prefs prefs(profile.path() / kPrefsFileName);
    EXPECT_EQ(prefs.get_int(EndingsReached::key), 1) << "Ending 1/9 only";
}

class EndingsPageTest : public velmora::testing::EngineTest {
protected:
    // An ASSERT in here returns only from this helper, so the tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void open_menu(int bahasa = 0) {
        engine_.prefs().set_string(keys::data_awal, "ada");
        engine_.prefs().set_int(keys::id_skenario, 6);
        engine_.prefs().set_int(keys::rate_us, 1);
        engine_.prefs().set_int(keys::id_bahasa, bahasa);
        engine_.prefs().set_int(setting_keys::content_warning_shown, 1);
        for (int ending : {1, 5, EndingsReached::bonus})
            EndingsReached::record(engine_.prefs(), ending);
        ASSERT_TRUE(engine_.load_scene_now("scene_menu_awal"));
        step();
    }
    // Shown means that find gives the object, so a name it does not find counts as hidden.
    bool shown(const std::string& name) { return engine_.scene()->find(name) != nullptr; }
    // The result of find is used unchecked: ask only for a text that is on screen, for the rows
    // only once the page is open.
    std::string text(const std::string& name) {
        return engine_.scene()->find(name)->get_component<Text>()->text();
    }
    std::string row(int ending) { return text("text_daftar_ending_" + std::to_string(ending)); }
};

TEST_F(EndingsPageTest, TheMenuOpensTheTenEndingsWithTheReachedOnesCaptionedAndTheOthersLocked) {
    ASSERT_NO_FATAL_FAILURE(open_menu());
    EXPECT_FALSE(shown("Panel_halaman_ending"));
    EXPECT_EQ(text("text_tombol_halaman_ending"), "Endings");
    ASSERT_TRUE(tap(engine_, "tombol_halaman_ending"));
    ASSERT_TRUE(shown("Panel_halaman_ending"));
    EXPECT_EQ(text("text_jumlah_ending"), "Reached: 3 of 10");
    EXPECT_EQ(row(1), "Ending 1/9\nCloses night 1");
    EXPECT_EQ(row(5), "Ending 5/9\nCloses night 5");
    EXPECT_EQ(row(10), "Bonus Ending\nCloses night 10");
    // The seven left over once 1, 5 and the bonus, 10, are taken out.
    for (int locked : {2, 3, 4, 6, 7, 8, 9})
        EXPECT_EQ(row(locked), "? ? ?\nLocked") << locked;
    // It covers the menu: New Game under it cannot be pressed.
    ASSERT_TRUE(tap(engine_, "tombol_new_game"));
    // The tap itself succeeds, so the proof that New Game was not pressed is that the page and the
    // menu's buttons are both still up.
    EXPECT_TRUE(shown("Panel_halaman_ending"));
    EXPECT_TRUE(shown("Panel_tombol2x_1"));
    ASSERT_TRUE(tap(engine_, "tombol_tutup_halaman_ending"));
    EXPECT_FALSE(shown("Panel_halaman_ending"));
}

TEST_F(EndingsPageTest, InIndonesianToo) {
    ASSERT_NO_FATAL_FAILURE(open_menu(1));
    ASSERT_TRUE(tap(engine_, "tombol_halaman_ending"));
    EXPECT_EQ(text("text_judul_halaman_ending"), "Daftar ending");
    EXPECT_EQ(text("text_jumlah_ending"), "Tercapai: 3 dari 10");
    // The "Ending 5/9" caption is the same in both languages; only the line under it is
    // translated.
    EXPECT_EQ(row(5), "Ending 5/9\nMenutup malam ke-5");
    EXPECT_EQ(row(2), "? ? ?\nTerkunci");
    EXPECT_EQ(text("text_tutup_halaman_ending"), "Kembali");
}

}  // namespace
}  // namespace velmora::game
