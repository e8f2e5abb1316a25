// "Best played with headphones".

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/platform/recording_platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "game/common/stored_keys.h"
#include "game/frontend/game_settings.h"
#include "game/frontend/switch_settings.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::testing {
namespace {

using namespace velmora::game;

// Runs the splash and the start menu as a player would go through them and checks the store, the
// sounds, the panels shown and the links opened. The splash tests load the scene on a fresh store
// and, for a later launch, load it again on the same engine. The menu tests first write a profile
// with open_menu, which must happen before the scene loads, then tap buttons and step time. Timed
// changes are bracketed by two runs, one ending just before the moment and one just after it. The
// trace and the platform's calls keep growing during a test, so counts are compared with an
// earlier value.
class SplashTest : public EngineTest {};

// "Best played with headphones": the splash has a sound of its own, heard from its first frame and
// over before the menu's music.
TEST_F(SplashTest, TheSplashPlaysItsOwnSoundOnceFromItsFirstFrame) {
    ASSERT_TRUE(engine_.load_scene_now("splash"));
    std::vector<std::string> played;
    // The trace is not cleared and no frame is stepped after the load, so a sound that started any
    // later would be missing here.
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "sound_play")
            played.push_back(event.detail["clip"]);
    }
    EXPECT_EQ(played, std::vector<std::string>{"suara_splash"});
    const AudioSource* sound = engine_.scene()->find("audio_splash")->get_component<AudioSource>();
    EXPECT_FALSE(sound->loop());
    // The test below finds the splash still up at 5.4 seconds and gone by 5.6, so a clip of at
    // most 5.5 seconds ends about when the menu comes.
    EXPECT_LE(sound->clip()->length, 5.5);
}

TEST_F(SplashTest, FirstLaunchInitialisesTheStoreAndLaterLaunchesOnlyResetTheAdvertCounter) {
    ASSERT_TRUE(engine_.load_scene_now("splash"));
    auto& prefs = engine_.prefs();
    EXPECT_EQ(prefs.get_string(keys::data_awal), "ada");
    EXPECT_EQ(prefs.get_int(keys::mouse_sensitivity), 25);
    std::vector<std::string> written;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "prefs")
            written.push_back(event.detail["key"]);
    }
    // Compared as a list, so the order counts and a key written twice would fail.
    EXPECT_EQ(written, (std::vector<std::string>{"data_awal", "id_skenario", "id_bahasa", "rate_us",
                                                 "jumlah_iklan_inter", "mouse_sensitivity"}));
    // The player moves on, changes things, and the application starts again.
    prefs.set_int(keys::id_skenario, 4);
    prefs.set_int(keys::id_bahasa, 1);
    prefs.set_int(keys::mouse_sensitivity, 60);
    prefs.set_int(keys::jumlah_iklan_inter, 3);
    // The store now holds data_awal, so this load counts as a later launch and must leave the
    // night, language and sensitivity alone.
    ASSERT_TRUE(engine_.load_scene_now("splash"));
    EXPECT_EQ(prefs.get_int(keys::id_skenario), 4);
    EXPECT_EQ(prefs.get_int(keys::id_bahasa), 1);
    EXPECT_EQ(prefs.get_int(keys::mouse_sensitivity), 60);
    // The advert counter is reset as the splash ends, not as it starts: still 3 after 5.4 seconds,
    // 0 once the menu is there at 5.6.
    run_seconds(5.4);
    EXPECT_EQ(engine_.scene()->name(), "splash");
    EXPECT_EQ(prefs.get_int(keys::jumlah_iklan_inter), 3);
    run_seconds(0.2);
    EXPECT_EQ(prefs.get_int(keys::jumlah_iklan_inter), 0);
    EXPECT_EQ(engine_.scene()->name(), "scene_menu_awal");
}

class MenuTest : public EngineTest {
protected:
    // Writes a profile past its first launch with the content warning already read, so the menu's
    // own buttons can be tapped at once. Each call overwrites the night, the rating mark and the
    // language, also with the defaults, so a value stored earlier in a test does not survive a
    // second call.
    void open_menu(int skenario, int rate_us = 0, int bahasa = 0) {
        engine_.prefs().set_string(keys::data_awal, "ada");
        engine_.prefs().set_int(keys::id_skenario, skenario);
        engine_.prefs().set_int(keys::rate_us, rate_us);
        engine_.prefs().set_int(keys::id_bahasa, bahasa);
        engine_.prefs().set_int(setting_keys::content_warning_shown, 1);
        ASSERT_TRUE(engine_.load_scene_now("scene_menu_awal"));
        step();
    }
    bool shown(const std::string& name) { return engine_.scene()->find(name) != nullptr; }
    std::string text(const std::string& name) {
        return engine_.scene()->find(name)->get_component<Text>()->text();
    }
    // Counts the one-shot sounds since the trace began, so a test has to take the number before a
    // tap and compare.
    int clicks() { return count_events("sound_one_shot"); }
    // An unchecked cast: it holds only as long as the fixture's engine runs on a
    // RecordingPlatform.
    RecordingPlatform& platform() { return static_cast<RecordingPlatform&>(engine_.platform()); }
};

TEST_F(MenuTest, AtNightZeroContinueIsInertAndNewGameStartsAtOnceWithTwoClicks) {
    open_menu(0);
    EXPECT_FALSE(engine_.scene()->find("tombol_continue_game")->get_component<Button>()->interactable());
    EXPECT_EQ(engine_.scene()->find("text_continue_game")->get_component<Text>()->color(),
              glm::vec4(0.5f, 0.5f, 0.5f, 1));
    const int before = clicks();
    tap(engine_, "tombol_continue_game");
    EXPECT_EQ(clicks(), before) << "a grey Continue does nothing";
    tap(engine_, "tombol_new_game");
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_FALSE(shown("Panel_tombol2x_2_new_game")) << "no confirmation when there is nothing to lose";
    // The zero point for the fade times, taken right after the tap.
    const double pressed = engine_.time().time();
    // Together with the 0.2 seconds below, this places the change of scene between 3.9 and 4.1
    // seconds after the press.
    run_seconds(3.9);
    EXPECT_EQ(engine_.scene()->name(), "scene_menu_awal");
    run_seconds(0.2);
    EXPECT_EQ(engine_.scene()->name(), "Scene_fps_fix");
    // The music steps down over the four seconds, a quarter each second.
    std::vector<std::pair<double, float>> fade;
    for (const auto& event : engine_.trace().recorded()) {
        // Only the menu music's volume events count, with times measured from the press.
        if (event.kind == "sound_volume" && event.object == "audio_musik_menu")
            fade.push_back({event.time - pressed, event.detail["volume"].get<float>()});
    }
    // Three steps and not four: 0.75, 0.5 and 0.25 after one, two and three seconds. At the fourth
    // second the scene changes instead. It is an ASSERT because the loop is meaningful only with
    // the right number of steps.
    ASSERT_EQ(fade.size(), 3u);
    for (std::size_t i = 0; i < fade.size(); ++i) {
        // Allows one and a half frames of 1/60 second, 0.025 seconds, since a step can only happen
        // on a frame.
        EXPECT_NEAR(fade[i].first, 1.0 + static_cast<double>(i), 1.5 / 60.0) << i;
        EXPECT_FLOAT_EQ(fade[i].second, 0.75f - 0.25f * static_cast<float>(i)) << i;
    }
}

// A stored night below zero (a damaged store) has nothing to lose either: New Game starts at once.
TEST_F(MenuTest, BelowNightZeroNewGameStartsAtOnceFromNightZero) {
    open_menu(-3);
    tap(engine_, "tombol_new_game");
    EXPECT_FALSE(shown("Panel_tombol2x_2_new_game"));
    // The night is corrected from -3 to 0 by the tap itself, before the ward loads four seconds
    // later.
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 0);
    run_seconds(4.1);
    EXPECT_EQ(engine_.scene()->name(), "Scene_fps_fix");
}

TEST_F(MenuTest, WithProgressNewGameAsksFirstAndYesStartsFromNightZero) {
    open_menu(3);
    tap(engine_, "tombol_new_game");
    EXPECT_TRUE(shown("Panel_tombol2x_2_new_game"));
    // The question takes the place of the main buttons, and answering No brings them back.
    EXPECT_FALSE(shown("Panel_tombol2x_1"));
    EXPECT_EQ(text("text_are_you_sure"), "Are you sure ?");
    tap(engine_, "tombol_no_new_game");
    EXPECT_TRUE(shown("Panel_tombol2x_1"));
    // Neither asking nor answering No may touch the progress; only Yes, below, sets it to 0.
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 3);
    tap(engine_, "tombol_new_game");
    tap(engine_, "tombol_ya_new_game");
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 0);
    run_seconds(4.1);
    EXPECT_EQ(engine_.scene()->name(), "Scene_fps_fix");
}

TEST_F(MenuTest, SwitchingTheLanguageRelabelsTheMenuAtOnce) {
    open_menu(2);
    EXPECT_EQ(text("text_new_game"), "New Game");
    EXPECT_EQ(text("Text_judul_game"), "VELMORA");
    tap(engine_, "tombol_bahasa");
    tap(engine_, "tombol_indonesian");
    EXPECT_EQ(engine_.prefs().get_int(keys::id_bahasa), 1);
    EXPECT_EQ(text("text_new_game"), "Mulai baru");
    EXPECT_EQ(text("text_continue_game"), "Lanjutkan");
    EXPECT_EQ(text("Text_judul_game"), "KELANASA");
    // Choosing a language also leads back to the main buttons, with no tap on a back button.
    EXPECT_TRUE(shown("Panel_tombol2x_1"));
    tap(engine_, "tombol_bahasa");
    tap(engine_, "tombol_english");
    EXPECT_EQ(text("text_exit_game"), "Exit");
}

// The stored night and rating mark, then which panels the menu must show for them; `bonus` stands
// for two texts that appear together.
struct PanelsCase {
    int skenario;
    int rate_us;
    bool donation, rate, bonus;
};

class MenuPanels : public MenuTest, public ::testing::WithParamInterface<PanelsCase> {};

TEST_P(MenuPanels, FollowTheNightReached) {
    const auto& c = GetParam();
    open_menu(c.skenario, c.rate_us);
    EXPECT_EQ(shown("panel_donasi"), c.donation);
    EXPECT_EQ(shown("Panel_rate_us"), c.rate);
    EXPECT_EQ(shown("Text_bonus_ending"), c.bonus);
    EXPECT_EQ(shown("Text_do_like"), c.bonus);
}

// Chosen around the borders: the donation panel shows at 5, 6, 8 and 9 but not at 4 or 12, the
// bonus texts at 9 alone. The rating panel shows at 6 and 8, is gone at 9, and a rating mark of 1
// hides it at 6.
INSTANTIATE_TEST_SUITE_P(
    Nights, MenuPanels,
    ::testing::Values(PanelsCase{0, 0, false, false, false}, PanelsCase{4, 0, false, false, false},
                      PanelsCase{5, 0, true, false, false}, PanelsCase{6, 0, true, true, false},
                      PanelsCase{6, 1, true, false, false}, PanelsCase{8, 0, true, true, false},
                      PanelsCase{9, 0, true, false, true}, PanelsCase{12, 0, false, false, false}));

TEST_F(MenuTest, RatingHidesThePanelForGoodAndOpensTheStorePage) {
    open_menu(6);
    tap(engine_, "tombol_rate_us");
    EXPECT_EQ(engine_.prefs().get_int(keys::rate_us), 1);
    EXPECT_FALSE(shown("Panel_rate_us"));
    bool opened = false;
    for (const auto& call : platform().calls()) {
        // rfind with position 0 matches only at the very start, so this tests the prefix of the
        // link and leaves the rest of it open.
        opened |=
            call.kind == PlatformCall::Kind::open_link && call.text.rfind("market://details?id=", 0) == 0;
    }
    EXPECT_TRUE(opened);
    // The mark is passed as 1 because open_menu writes it anew; its default of 0 would bring the
    // panel back.
    open_menu(6, 1);
    EXPECT_FALSE(shown("Panel_rate_us"));
}

// The field shows the stored number; the tap that gives it the keyboard selects it, so the digits
// typed replace it (with 1 stored, typing 12 stores 12, not 112).
TEST_F(MenuTest, TheLevelFieldStoresWhatIsTypedShowsItAndReloadsTheMenu) {
    open_menu(1);
    auto* field = engine_.scene()->find("inputField")->get_component<InputField>();
    EXPECT_EQ(field->text(), "1");
    tap(engine_, "inputField");
    // Text and Enter are queued for the same frame, so the field has to take in the digits before
    // it submits them.
    engine_.input().queue_text("12");
    engine_.input().queue_key(Key::enter, true);
    step();
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 12);
    // "ID:12" is the answer to the typing; the reloaded menu, about a second later, shows the
    // plain "12".
    EXPECT_EQ(text("Text_skenario_skr"), "ID:12");
    run_seconds(1.05);
    EXPECT_EQ(text("Text_skenario_skr"), "12") << "the menu started again";
    // Looked up again, because `field` points into the scene from before the reload.
    EXPECT_EQ(engine_.scene()->find("inputField")->get_component<InputField>()->text(), "12");
}

// Each link button opens its own page of the game's settings, and nothing else.
TEST_F(MenuTest, EachLinkButtonOpensItsOwnPageOfTheSettings) {
    std::string error;
    // The expected pages are read from the content's own settings, so changing a link there needs
    // no change here.
    const auto settings = load_game_settings(engine_.content_dir() / "settings.json", error);
    ASSERT_TRUE(settings) << error;
    // The rating's pop-up first: it covers the menu until it is answered.
    const std::pair<const char*, std::string> buttons[] = {
        {"tombol_rate_us", settings->application_store_page()},
        {"tombol_halaman_game", settings->store_page},
        {"tombol_donasi_1", settings->donation_1},
        {"tombol_donasi_2", settings->donation_2},
        {"tombol_coba_game_lain", settings->other_games},
    };
    open_menu(7);  // the donation pages and the rating pop-up show
    for (const auto& [button, page] : buttons) {
        SCOPED_TRACE(button);
        // Without a page in the settings there would be nothing to tell this button's link by.
        ASSERT_FALSE(page.empty());
        // The platform keeps the calls of the earlier buttons too; only those after this mark
        // belong to this tap.
        const auto before = platform().calls().size();
        tap(engine_, button);
        std::vector<std::string> links;
        for (auto call = platform().calls().begin() + static_cast<std::ptrdiff_t>(before);
             call != platform().calls().end(); ++call) {
            if (call->kind == PlatformCall::Kind::open_link)
                links.push_back(call->text);
        }
        // Exactly one link: a second page opened by the same tap fails as much as a wrong one.
        EXPECT_EQ(links, std::vector<std::string>{page});
    }
}

}  // namespace
}  // namespace velmora::testing
