// The music plays, the crying had been paused before, the bathroom noise is stopped.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/characters/br_sc_telepon.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;

// Presses the buttons of the pause panel and of the end screen, and checks what they do to game
// time, sounds, controls, the stored settings and the next scene. Most tests open a night, bring
// it into a known state, press pause and then resume, and compare what came back with what was
// there before. The leaving tests look at the scene asked for right after the press and at the
// scene loaded a frame later.
class PauseTest : public testing::WardNight {
protected:
    // Switches the button itself on and clicks it directly, not by a touch on the screen, so a
    // panel lying over it or a hidden button does not stop the press.
    void press(const std::string& button) {
        object(button).set_active(true);
        component<Button>(button).click();
    }
    AudioSource& source(const std::string& name) { return component<AudioSource>(name); }
    // Counts all clicks since the trace was last cleared, so a test either clears it first or
    // compares with an earlier count.
    int clicks() const {
        int n = 0;
        for (const auto& e : engine_.trace().recorded()) {
            n += e.kind == "sound_one_shot" && e.object == "audio_klik" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PauseTest, PauseFreezesTheNightAndResumeBringsBackOnlyWhatWasPlaying) {
    OPEN_NIGHT(1);
    // The ride frees the nurse at 13.25 s, so by 14 s the controls are up and can be seen to go
    // and come back.
    run(14);
    // The music plays, the crying had been paused before, the bathroom noise is stopped.
    source("audio_musik").play();
    // Played and then paused, which leaves it paused and not stopped: a resume that woke every
    // paused source would wrongly start it.
    source("audio_tangis_ibu").play();
    source("audio_tangis_ibu").pause();
    // Enabled before it is stopped, so that a sound started by the enabling is stopped too; the
    // assertion below makes sure of it.
    source("audio_suara_kamar_mandi").set_enabled(true);
    source("audio_suara_kamar_mandi").stop();
    ASSERT_FALSE(source("audio_suara_kamar_mandi").is_playing());

    const int clicks_before = clicks();
    press("Button_pause");
    EXPECT_TRUE(object("Panel_game_pause").active_self());
    EXPECT_FALSE(object("Panel_tombol2x_controller").active_self());
    EXPECT_EQ(engine_.prefs().get_int(keys::lg_pause), 1);
    EXPECT_EQ(engine_.time_scale(), 0.0);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(source("audio_musik").state(), PlayState::paused);
    // Entry 0 belongs to the music, and 1 notes that it was playing when the pause came.
    EXPECT_EQ(director().id_audio_s_yg_playing[0], 1);

    run(5);
    EXPECT_EQ(source("audio_musik").state(), PlayState::paused);

    press("Button_lanjut");
    EXPECT_FALSE(object("Panel_game_pause").active_self());
    EXPECT_EQ(engine_.prefs().get_int(keys::lg_pause), 0);
    EXPECT_EQ(engine_.time_scale(), 1.0);
    EXPECT_EQ(clicks(), clicks_before + 2);
    EXPECT_TRUE(source("audio_musik").is_playing());
    // Was paused before the panel opened, so it was not noted as playing and has to stay as it
    // was.
    EXPECT_EQ(source("audio_tangis_ibu").state(), PlayState::paused);
    EXPECT_EQ(source("audio_suara_kamar_mandi").state(), PlayState::stopped);
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self());
}

// Pausing notes which sounds play and whether the controls are up. A second pause that took the
// notes afresh would find the music held and the controls hidden, and resume would then bring back
// neither.
TEST_F(PauseTest, ASecondPressOfThePauseButtonWhilePausedChangesNothing) {
    OPEN_NIGHT(1);
    run(14);
    source("audio_musik").play();
    ASSERT_TRUE(object("Panel_tombol2x_controller").active_self());
    press("Button_pause");
    // A key or the window's focus can reach the button under the panel.
    press("Button_pause");
    EXPECT_EQ(director().id_audio_s_yg_playing[0], 1) << "the music is still remembered as playing";

    press("Button_lanjut");
    EXPECT_EQ(engine_.prefs().get_int(keys::lg_pause), 0);
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self()) << "the controls come back";
    EXPECT_TRUE(source("audio_musik").is_playing()) << "and the music";
}

TEST_F(PauseTest, EverySoundOfTheNightHoldsWhereItWasOneShotsAndTheRingToo) {
    OPEN_NIGHT(0);
    run_until(started_at("proses_lift_naik") + 3);
    // The lift's motor and bell play once each; the telephone is made to ring beside them.
    auto& telepon = *engine_.scene()->find_component<br_sc_telepon>();
    telepon.teleponnya_berbunyi();
    // Gives the ring time to get under way, so that holding its place differs from starting it
    // over.
    run(0.5);
    // What one source was doing just before the pause: the place in its clip and in each one-shot.
    // The pointer holds only while this scene stays loaded.
    struct Heard {
        AudioSource* source;
        double clip_at;
        std::vector<double> shots_at;
    };
    std::vector<Heard> heard;
    for (auto* source : engine_.scene()->find_components<AudioSource>()) {
        // The click source is left out because pressing the pause button makes a click of its own,
        // which would sound during the pause.
        if (source == director().audio_tombol_klik || !source->is_sounding())
            continue;
        Heard h{source, source->playback_time(), {}};
        for (const auto& shot : source->one_shots())
            h.shots_at.push_back(shot.position);
        heard.push_back(h);
    }
    // Without a one-shot in the list the inner loop below would have nothing to compare and would
    // pass unnoticed.
    ASSERT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Heard& h) { return !h.shots_at.empty(); }))
        << "a one-shot sounds three seconds into the ride";

    press("Button_pause");
    run(6);
    for (const Heard& h : heard) {
        SCOPED_TRACE(h.source->game_object().name());
        EXPECT_FALSE(h.source->is_sounding());
        EXPECT_DOUBLE_EQ(h.source->playback_time(), h.clip_at);
        // Has to stop the test on a mismatch, because the loop after it indexes the source's
        // one-shots by the remembered count.
        ASSERT_EQ(h.source->one_shots().size(), h.shots_at.size()) << "no one-shot is used up";
        for (std::size_t i = 0; i < h.shots_at.size(); ++i)
            EXPECT_DOUBLE_EQ(h.source->one_shots()[i].position, h.shots_at[i]);
    }
    // Checked by name as well: had the ring not been sounding, it would be missing from the list
    // and the loop would not notice.
    EXPECT_EQ(component<AudioSource>("telepon").state(), PlayState::paused) << "the ring holds";

    press("Button_lanjut");
    run(frame);
    for (const Heard& h : heard) {
        SCOPED_TRACE(h.source->game_object().name());
        EXPECT_TRUE(h.source->is_sounding()) << "goes on from where it was";
    }
    EXPECT_TRUE(component<AudioSource>("telepon").is_playing());
}

TEST_F(PauseTest, TimedStepsWaitWhilePaused) {
    OPEN_NIGHT(0);
    const double origin = started_at("proses_lift_naik");
    run_until(origin + 3);
    press("Button_pause");
    // Far longer than the whole ride, which would by then have gone through all four floors and
    // taken the date card down.
    run(30);
    EXPECT_EQ(component<MeshRenderer>("tombol_lift_dalam").material(0)->name, "m_lift_tombol_1");
    EXPECT_TRUE(object("bg_hitam_tanggal").active_self());
    press("Button_lanjut");
    // The indicator turns to 2 at 4 s. The pause came at 3 s, so one more second of game time gets
    // there, with a frame to spare.
    run(1 + frame);
    EXPECT_EQ(component<MeshRenderer>("tombol_lift_dalam").material(0)->name, "m_lift_tombol_2");
}

// Closing the panel keeps the sensitivity: the slider's value times 100, to two decimals with halves to
// the even neighbour, then with no decimals (halves away from zero).
TEST_F(PauseTest, ClosingThePanelStoresTheSensitivityTimesAHundred) {
    // In the log, f is the value before the last rounding and EEE after it. 0.125 gives 12.5,
    // which two decimals leave alone, and then 13, where rounding to even would give 12. 0.004
    // gives 0.4 and then 0.
    const struct {
        float slider;
        int stored;
        const char* log_f;
    } rows[] = {
        {0.25f, 25, "Hasil f:25,EEE:25"},   {0.0f, 0, "Hasil f:0,EEE:0"},
        {1.0f, 100, "Hasil f:100,EEE:100"}, {0.125f, 13, "Hasil f:12.5,EEE:13"},
        {0.004f, 0, "Hasil f:0.4,EEE:0"},
    };
    OPEN_NIGHT(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.log_f);
        // Two rows both store 0 and log the same "Hasil i:0", so the lines of the earlier row must
        // not be there to match.
        engine_.trace().clear_recorded();
        press("Button_pause");
        // Set while the panel is open, as it is the closing that stores it.
        component<Slider>("slider").set_value(row.slider);
        press("Button_lanjut");
        EXPECT_EQ(engine_.prefs().get_int(keys::mouse_sensitivity), row.stored);
        EXPECT_TRUE(logged(row.log_f));
        EXPECT_TRUE(logged("Hasil i:" + std::to_string(row.stored)));
        EXPECT_TRUE(logged("SSSens:" + std::to_string(row.stored)));
    }
}

TEST_F(PauseTest, ASensitivityOfZeroIsRepairedAtTheNextNight) {
    OPEN_NIGHT(0);
    press("Button_pause");
    component<Slider>("slider").set_value(0.0f);
    press("Button_lanjut");
    // Closing the panel stores the zero as it is; only the start of the next night replaces it.
    EXPECT_EQ(engine_.prefs().get_int(keys::mouse_sensitivity), 0);

    OPEN_NIGHT(0);
    EXPECT_EQ(engine_.prefs().get_int(keys::mouse_sensitivity), 25);
    // The slider shows the stored number divided by 100, so 25 puts it at 0.25.
    EXPECT_FLOAT_EQ(component<Slider>("slider").value(), 0.25f);
}

// A conversation's line has been typed and waits for the next-line button when the player pauses: the
// button is still there after the pause, and the controls stay hidden, so the conversation can go on.
TEST_F(PauseTest, PausingDuringAConversationKeepsItsNextLineButton) {
    OPEN_NIGHT(0);
    run(14);
    // The conversation is imitated through the raycast's own switches. Three states are tried in
    // turn: next-line button alone, controls alone, and both.
    auto& raycast = *director().sc_Raycast;
    raycast.muncul_atau_hilangkan_canvas_tombol(false);
    raycast.munculkan_button_next_dialog();

    press("Button_pause");
    press("Button_lanjut");
    EXPECT_TRUE(object("Button_next_dialog").active_self());
    EXPECT_FALSE(object("Panel_tombol2x_controller").active_self());

    // While walking, the controls come back and no next-line button shows.
    raycast.hilangkan_button_next_dialog();
    raycast.muncul_atau_hilangkan_canvas_tombol(true);
    press("Button_pause");
    press("Button_lanjut");
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self());
    EXPECT_FALSE(object("Button_next_dialog").active_self());

    // Both up: both come back.
    raycast.munculkan_button_next_dialog();
    // The controls are still up from the case before, so only the button had to be added.
    press("Button_pause");
    press("Button_lanjut");
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self());
    EXPECT_TRUE(object("Button_next_dialog").active_self());
}

// The start menu is reached through its question's Yes (the question has its own test).
TEST_F(PauseTest, RestartAndMainMenuLeaveAtNormalSpeed) {
    const struct {
        const char* button;
        const char* scene;
    } rows[] = {{"Button_restart", "Scene_fps_fix"}, {"tombol_ya_menu_awal", "scene_menu_awal"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        OPEN_NIGHT(2);
        press("Button_pause");
        if (std::string(row.button) == "tombol_ya_menu_awal")
            press("Button_menu_awal");
        // Taken after the question is opened, so that the press which opened it is not counted.
        const int clicks_before = clicks();
        press(row.button);
        // The pause had set it to 0, so 1 shows that the button itself restored it.
        EXPECT_EQ(engine_.time_scale(), 1.0);
        // The press only asks for the scene; the frame stepped below loads it.
        EXPECT_EQ(engine_.pending_scene(), row.scene);
        EXPECT_EQ(clicks(), clicks_before + 1);
        step(1, frame);
        EXPECT_EQ(engine_.scene()->name(), row.scene);
    }
    // The restarted night is the same one.
    OPEN_NIGHT(2);
    press("Button_restart");
    // One frame brings the new ward in and a second lets it run before its id_skenario is read.
    step(1, frame);
    step(1, frame);
    EXPECT_EQ(engine_.scene()->find_component<br_sc_skenario>()->id_skenario, 2);
}

// The end screen's button: the next night at once, the laugh first before scenario 5, the start menu
// after the last ending.
TEST_F(PauseTest, TheLeadOnButtonGoesToTheNextNightOrTheStartMenu) {
    // A stored 9 or more leads to the start menu and the lower numbers to the ward, even -1. Only
    // 5 waits.
    const struct {
        int stored;
        const char* scene;
        double delay;
    } rows[] = {{1, "Scene_fps_fix", 0.0}, {4, "Scene_fps_fix", 0.0},   {5, "Scene_fps_fix", 3.5},
                {8, "Scene_fps_fix", 0.0}, {9, "scene_menu_awal", 0.0}, {12, "scene_menu_awal", 0.0},
                {-1, "Scene_fps_fix", 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE("stored " + std::to_string(row.stored));
        OPEN_NIGHT(0);
        run(14);
        // Changed after night 0 has been opened, which shows that the button goes by the stored
        // number and not by the night on screen.
        engine_.prefs().set_int(keys::id_skenario, row.stored);
        // The click count and the laugh's timeline, which is measured from time 0, must hold
        // nothing from the 14 s before.
        engine_.trace().clear_recorded();
        press("text_to_back_menu");
        EXPECT_EQ(clicks(), 1);
        if (row.delay > 0) {
            // The laugh carries the present time because it starts within the press, before any
            // frame runs.
            EXPECT_THAT(timeline(0, {"audio_mesin_lift"}, {"sound_one_shot"}),
                        ElementsAre(at(now()) + " sound_one_shot audio_mesin_lift suara_ketawa_kunti"));
            const double origin = now();
            run_until(origin + row.delay - frame);
            EXPECT_EQ(engine_.pending_scene(), std::nullopt);
            // Old and new ward have the same scene name, so they are told apart by the director's
            // address; director() keeps giving the one of the night opened above.
            EXPECT_EQ(engine_.scene()->find_component<br_sc_skenario>(), &director())
                << "still the old night";
            step(1, frame);
            EXPECT_NE(engine_.scene()->find_component<br_sc_skenario>(), &director());
        } else {
            EXPECT_EQ(engine_.pending_scene(), row.scene);
            step(1, frame);
        }
        EXPECT_EQ(engine_.scene()->name(), row.scene);
        // For the ward the name alone proves nothing, as the night just left had it too. That one
        // was night 0, and no row stores 0, so a matching number means that a new night has come
        // in.
        if (std::string(row.scene) == "Scene_fps_fix") {
            step(1, frame);
            EXPECT_EQ(engine_.scene()->find_component<br_sc_skenario>()->id_skenario, row.stored);
        }
    }
}

TEST_F(PauseTest, TheLeadOnButtonRestoresNormalSpeedOnlyWhenLeavingForTheMenu) {
    // Starting from 0.5 tells a speed left alone from one set to 1: stored 3 leads to another
    // night and keeps 0.5, stored 9 leads to the menu and gets 1.
    for (const auto& [stored, scale] : {std::pair{3, 0.5}, std::pair{9, 1.0}}) {
        OPEN_NIGHT(0);
        engine_.set_time_scale(0.5);
        engine_.prefs().set_int(keys::id_skenario, stored);
        press("text_to_back_menu");
        EXPECT_EQ(engine_.time_scale(), scale);
        // Put back by hand, as the first row leaves the game at half speed.
        engine_.set_time_scale(1.0);
    }
}

}  // namespace
}  // namespace velmora::game
