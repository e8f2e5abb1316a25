// From the first launch to the last two endings in one run of the program, as a player plays it: the
// splash, the start menu's New Game, back to the menu from the pause panel, the level field, the last
// night in the broken lift to "Ending 9/9", and the dead nurse's evening to the "Bonus Ending".
//
// Walkthrough of the last two nights (floor positions x, z in metres; north is +z):
//
// Night 8, the broken lift. The ride is the shorter last one: the bell rings and the nurse is let go
// at 13 s. That night she is wide (capsule radius 0.5) and never leaves the car.
//  1. Step up to the panel (4.4, -4.7) and press the door button `lift` four times; each press
//     untags it for a second. The fourth starts the call for help (conversation 135): next through it.
//  2. Ten seconds later the phone finds a signal against the back wall: walk back towards (4.0, -5.9)
//     until the walk-in box stops her at about z -5.7 (conversation 136); next through it.
//  3. She calls a colleague; ten seconds later look at the inside of the doors
//     (`Cube_pembuka_lift_setengah`): they open a crack (conversation 137); next through it.
//  4. Walk towards the doors (4.0, -4.4) until the blocker box stops her at about z -5.6
//     (conversation 138); next through it.
//  5. Use the ghost girl in front of her (`Cube_kepala_cewek_2`, 139), then, over the girl's head,
//     the father in the doorway (`Cube_badan_bapak_1`, 140), then the indicator panel
//     `tombol_lift_dalam` (141): next through its first two lines; the third runs on by itself, the
//     lift falls and "Ending 9/9" follows 9.5 s later.
//  6. The lead-on button "Go to BONUS ENDING" returns to the start menu; press Continue.
//
// Night 9, the evening after. The dead nurse stands in the lobby at (4.0, -1.2) facing north and can
// walk from 1.25 s on; nothing can be used and no walk-in box works but her own.
//  1. Walk past the desk (1.0, 0.45), into the corridor (0.5, 2.2) and along it to the Mawar door
//     (-4.1, 2.2); walk straight on through the closed door (-4.1, 0.2) and on towards the daughter
//     (-6.6, -1.5) until her box stops the nurse for good at about (-6.0, -1.1).
//  2. Use the daughter (`Cube_ngobrol_sama_cewek`, conversation 145) and press next until the father
//     comes for her; the "Bonus Ending" follows 10 s later.
//  3. The lead-on button "Go to main menu" returns to the start menu.

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_story.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;

class SplashToBonusStory : public testing::WardStory {
protected:
    std::string scene_name() const { return engine_.scene()->name(); }
    int stored_night() { return engine_.prefs().get_int(keys::id_skenario); }
    std::string text_of(const std::string& name) { return component<Text>(name).text(); }
    br_sc_interak_nenek& conversation() { return component<br_sc_interak_nenek>("Cube_ngobrol_sama_cewek"); }

    bool scene_opens(const std::string& name, double seconds) {
        return wait_for([&] { return scene_name() == name; }, seconds, "the scene " + name);
    }

    // Scene time of the last write of the stored night in this scene; -1 if none.
    double night_stored_at() const {
        double at = -1;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "prefs" && e.detail.value("key", "") == keys::id_skenario)
                at = e.time;
        }
        return at;
    }

    // A finger on the button, pressed and lifted.
    bool press(const std::string& name) { return velmora::testing::tap(engine_, name); }

    // A menu button that leads into the ward; afterwards the director of the night is at hand and the
    // trace holds this night only.
    bool into_the_ward(const std::string& button) {
        engine_.trace().clear_recorded();
        if (!press(button) || !scene_opens("Scene_fps_fix", 6))
            return false;
        step(1, frame);
        director_ = engine_.scene()->find_component<br_sc_skenario>();
        return director_ != nullptr;
    }

    // The menu's level field, edited as on a phone: a tap gives it the keyboard, backspace clears what
    // it shows, the digits go in and Enter submits. The menu shows "ID:" and the number for a second,
    // then starts again on the stored number.
    void set_level(const std::string& digits) {
        ASSERT_TRUE(press("inputField"));
        auto& field = component<InputField>("inputField");
        ASSERT_TRUE(field.focused());
        for (std::size_t i = field.text().size(); i > 0; --i)
            key(Key::backspace);
        engine_.input().queue_text(digits);
        key(Key::enter);
        EXPECT_EQ(stored_night(), std::stoi(digits));
        EXPECT_EQ(text_of("Text_skenario_skr"), "ID:" + digits);
        engine_.trace().clear_recorded();
        run(1.1);
        EXPECT_EQ(count_events("scene_loaded"), 1) << "the menu starts again";
        EXPECT_EQ(text_of("Text_skenario_skr"), digits);
        EXPECT_EQ(component<InputField>("inputField").text(), digits);
    }

    // A key of the phone's keyboard, down and up.
    void key(Key which) {
        engine_.input().queue_key(which, true);
        step(1, frame);
        engine_.input().queue_key(which, false);
        step(1, frame);
    }

    // Taps the next button through the lines of the dialogue box until `done` holds.
    bool next_until(const std::function<bool()>& done, double seconds, const std::string& what) {
        return wait_for(
            [&] {
                if (shown("Button_next_dialog"))
                    component<Button>("Button_next_dialog").click();
                return done();
            },
            seconds, what);
    }

    void splash_to_the_first_night();
    void back_to_the_menu_and_on_to_night_8();
    void the_broken_lift();
    void the_lift_falls();
    void the_dead_nurses_evening();
    void the_level_field_opens_the_epilogue_too();
};

void SplashToBonusStory::splash_to_the_first_night() {
    std::string error;
    ASSERT_TRUE(engine_.load_scene_now("splash", &error)) << error;
    EXPECT_EQ(engine_.prefs().get_string(keys::data_awal), "ada") << "the first launch writes the store";
    EXPECT_EQ(stored_night(), 0);
    ASSERT_TRUE(scene_opens("scene_menu_awal", 6));
    step(1, frame);
    // The first menu of the profile opens under its content warning, which the player reads first.
    ASSERT_TRUE(shown("Panel_peringatan"));
    ASSERT_TRUE(press("tombol_lanjut_peringatan"));
    EXPECT_FALSE(component<Button>("tombol_continue_game").interactable()) << "nothing to continue yet";
    ASSERT_TRUE(into_the_ward("tombol_new_game"));
    EXPECT_EQ(stored_night(), 0);
    EXPECT_TRUE(logged("skenario:0"));
    EXPECT_GE(started_at("proses_lift_naik"), 0.0) << "the first night opens with the lift ride";
    ASSERT_TRUE(wait_for([] { return CharacterControl::canMove; }, 14, "the lift ride to end"));
}

void SplashToBonusStory::back_to_the_menu_and_on_to_night_8() {
    ASSERT_TRUE(press("Button_pause"));
    ASSERT_TRUE(shown("Panel_game_pause"));
    ASSERT_TRUE(press("Button_menu_awal"));
    ASSERT_TRUE(shown("Panel_konfirmasi_menu_awal")) << "leaving the night is asked first";
    ASSERT_TRUE(press("tombol_ya_menu_awal"));
    ASSERT_TRUE(scene_opens("scene_menu_awal", 1));
    step(1, frame);

    ASSERT_NO_FATAL_FAILURE(set_level("8"));
    EXPECT_TRUE(component<Button>("tombol_continue_game").interactable());
    // At night 8 the rate pop-up covers the menu until it is put off.
    ASSERT_TRUE(shown("Panel_rate_us"));
    ASSERT_TRUE(press("tombol_close_rate_us"));
    EXPECT_FALSE(shown("Panel_rate_us"));

    ASSERT_TRUE(into_the_ward("tombol_continue_game"));
    EXPECT_TRUE(logged("skenario:8"));
    EXPECT_LT(started_at("proses_lift_naik"), 0.0);
    const double ride = started_at("proses_lift_naik_ending_8");
    ASSERT_GE(ride, 0.0) << "the last night has the shorter ride";
    ASSERT_TRUE(wait_for([] { return CharacterControl::canMove; }, 14, "the last ride to end"));
    EXPECT_THAT(
        timeline(ride, {"tombol_lift_dalam", "audio_bel_lift", "bg_hitam_tanggal"},
                 {"materials", "sound_one_shot", "deactivated"}),
        ElementsAre("1.25 materials tombol_lift_dalam m_lift_tombol_1",
                    "4 materials tombol_lift_dalam m_lift_tombol_2",
                    "6.75 materials tombol_lift_dalam m_lift_tombol_3",
                    "9.5 materials tombol_lift_dalam m_lift_tombol_4",
                    "13 sound_one_shot audio_bel_lift suara_bell_lift", "13 deactivated bg_hitam_tanggal"));
    EXPECT_NEAR(now() - ride, 13.0, frame) << "the bell rings as the nurse is let go";
}

void SplashToBonusStory::the_broken_lift() {
    ASSERT_TRUE(walk_to(4.4f, -4.7f));
    for (int pressed = 1; pressed <= 3; ++pressed) {
        ASSERT_TRUE(use("lift")) << "press " << pressed;
        step(2, frame);
        EXPECT_FALSE(shown("Panel_bg_dialog")) << "press " << pressed << " starts nothing";
    }
    ASSERT_TRUE(use("lift"));
    step(1, frame);
    EXPECT_EQ(conversation().id_dialog, 135) << "the fourth press calls for help";
    ASSERT_TRUE(talk_through("the call for help", false));

    // Ten seconds later the phone finds a signal at the back of the car.
    ASSERT_TRUE(wait_for([&] { return shown("Cube_dapat_sinyal"); }, 12, "the signal spot"));
    ASSERT_TRUE(walk_to(4.0f, -5.9f, [&] { return shown("Panel_bg_dialog"); }));
    EXPECT_EQ(conversation().id_dialog, 136);
    ASSERT_TRUE(talk_through("the signal", false));

    // She calls her colleague; then the doors give a crack to the look.
    ASSERT_TRUE(wait_for(
        [&] {
            if (shown("Panel_bg_dialog"))
                return true;
            face(aim_point("Cube_pembuka_lift_setengah"));
            return false;
        },
        15, "the doors opening a crack"));
    EXPECT_EQ(conversation().id_dialog, 137);
    ASSERT_TRUE(talk_through("the crack", false));

    ASSERT_TRUE(walk_to(4.0f, -4.4f, [&] { return shown("Panel_bg_dialog"); }));
    EXPECT_EQ(conversation().id_dialog, 138);
    ASSERT_TRUE(talk_through("the held feet", false));

    ASSERT_TRUE(use("Cube_kepala_cewek_2"));
    step(1, frame);
    EXPECT_EQ(conversation().id_dialog, 139);
    ASSERT_TRUE(talk_through("the ghost girl", false));
    // The father stands in the doorway behind her: over her head at his.
    ASSERT_TRUE(use("Cube_badan_bapak_1", {0.0f, 0.75f, 0.0f}));
    step(1, frame);
    EXPECT_EQ(conversation().id_dialog, 140);
    ASSERT_TRUE(talk_through("the ghosts at the door", false));
    EXPECT_FALSE(CharacterControl::canMove) << "the ghosts at the door keep her";
}

void SplashToBonusStory::the_lift_falls() {
    ASSERT_TRUE(use("tombol_lift_dalam"));
    ASSERT_TRUE(wait_for([&] { return shown("Panel_bg_dialog"); }, 2, "the burst of the button"));
    EXPECT_EQ(conversation().id_dialog, 141);
    // Next through the first two lines; the third runs on by itself.
    ASSERT_TRUE(next_until([&] { return conversation().dialog_ke == 2; }, 20, "the last line"));
    const double last_line = now();
    ASSERT_TRUE(wait_for([&] { return started_at("proses_lift_jatuh") >= 0.0; }, 3, "the fall"));
    const double fall = started_at("proses_lift_jatuh");
    EXPECT_NEAR(fall - last_line, 0.285, 2 * frame) << "one character typed, then a quarter second";
    EXPECT_THAT(timeline(last_line + frame / 2, {"Button_next_dialog"}, {"button"}), ::testing::IsEmpty())
        << "the last line needs no press";

    ASSERT_TRUE(ending_shown("Ending 9/9", 10));
    EXPECT_NEAR(now() - fall, 9.5, frame);
    EXPECT_EQ(text_of("textnya_to_back_menu"), "Go to BONUS ENDING");
    // The burst's lightning, from the second line on.
    EXPECT_THAT(timeline(started_at("munculkan_efek_listrik"), {"efek_petir"}, {"activated", "deactivated"}),
                ElementsAre("0.25 activated efek_petir", "1.25 deactivated efek_petir"));
    EXPECT_THAT(timeline(fall, {"tombol_lift_dalam"}, {"materials"}),
                ElementsAre("0.5 materials tombol_lift_dalam m_lift_tombol_4",
                            "1.25 materials tombol_lift_dalam m_lift_tombol_3",
                            "2 materials tombol_lift_dalam m_lift_tombol_2",
                            "2.75 materials tombol_lift_dalam m_lift_tombol_1"));

    ASSERT_TRUE(wait_for([&] { return shown("text_to_back_menu"); }, 15, "the lead-on button"));
    EXPECT_EQ(stored_night(), 9);
    // The panel's 7 s and 4 s, the store, and a second later the advert, which this build has not.
    EXPECT_NEAR(night_stored_at() - fall, 20.5, frame);
    EXPECT_THAT(timeline(fall, {"display_Text_inter"}, {"text"}),
                ::testing::Contains("21.5 text display_Text_inter J4"));
    EXPECT_NEAR(now() - fall, 22.0, frame) << "the lead-on button half a second after the advert";
    ASSERT_TRUE(press("text_to_back_menu"));
    ASSERT_TRUE(scene_opens("scene_menu_awal", 1));
    step(1, frame);
    EXPECT_TRUE(shown("Text_bonus_ending"));
    EXPECT_TRUE(shown("Text_do_like"));
}

void SplashToBonusStory::the_dead_nurses_evening() {
    ASSERT_TRUE(into_the_ward("tombol_continue_game"));
    EXPECT_TRUE(logged("skenario:9"));
    EXPECT_LT(started_at("proses_lift_naik"), 0.0) << "no ride: she is dead already";
    EXPECT_GE(started_at("proses_player_mati_mulai"), 0.0);

    // The lift's closer, which sets every other night going, does nothing for the dead.
    ASSERT_TRUE(walk_to(4.0f, -2.8f));
    EXPECT_THAT(timeline(0, {"pintu_lift"}, {"animator"}), ::testing::IsEmpty());
    EXPECT_LT(started_at("mulai"), 0.0);
    EXPECT_EQ(ray().nama_interact, "") << "the look is off until her box";

    ASSERT_TRUE(walk_to(1.0f, 0.45f) && walk_to(0.5f, 2.2f) && walk_to(-4.1f, 2.2f));
    // Straight through the closed door of the Mawar room, which never swings.
    ASSERT_TRUE(walk_to(-4.1f, 0.2f));
    EXPECT_THAT(timeline(0, {"pintu_kamar_mawar"}, {"animator"}), ::testing::IsEmpty());
    // On towards the daughter until her box stops the nurse.
    ASSERT_TRUE(walk_to(-6.6f, -1.5f, [&] { return !shown("Cube_berbicara_saat_jadi_hantu"); }));
    EXPECT_EQ(conversation().id_dialog, 145);

    ASSERT_TRUE(use("Cube_ngobrol_sama_cewek"));
    ASSERT_TRUE(next_until([&] { return started_at("menghajar_player") >= 0.0; }, 90, "the father"));
    const double beating = started_at("menghajar_player");
    ASSERT_TRUE(ending_shown("Bonus Ending", 15));
    const double bonus = now();
    EXPECT_NEAR(bonus - beating, 10.1, frame) << "five seconds into the kicking";
    EXPECT_EQ(text_of("textnya_to_back_menu"), "Go to main menu");
    ASSERT_TRUE(wait_for([&] { return shown("text_to_back_menu"); }, 15, "the lead-on button"));
    EXPECT_EQ(stored_night(), 9);
    EXPECT_LT(night_stored_at(), 0.0) << "the bonus ending stores nothing";
    EXPECT_THAT(timeline(bonus, {"display_Text_inter"}, {"text"}),
                ::testing::Contains("8 text display_Text_inter J4"));
    ASSERT_TRUE(press("text_to_back_menu"));
    ASSERT_TRUE(scene_opens("scene_menu_awal", 1));
    step(1, frame);
    EXPECT_TRUE(shown("Text_bonus_ending"));
}

// The other way into the epilogue: the level field set to 9 (it already is) and Continue.
void SplashToBonusStory::the_level_field_opens_the_epilogue_too() {
    ASSERT_NO_FATAL_FAILURE(set_level("9"));
    EXPECT_TRUE(shown("Text_bonus_ending"));
    ASSERT_TRUE(into_the_ward("tombol_continue_game"));
    EXPECT_LT(started_at("proses_lift_naik"), 0.0);
    EXPECT_GE(started_at("proses_player_mati_mulai"), 0.0);
}

TEST_F(SplashToBonusStory, FromTheFirstLaunchThroughTheLastLiftToTheBonusEnding) {
    ASSERT_NO_FATAL_FAILURE(splash_to_the_first_night());
    ASSERT_NO_FATAL_FAILURE(back_to_the_menu_and_on_to_night_8());
    ASSERT_NO_FATAL_FAILURE(the_broken_lift());
    ASSERT_NO_FATAL_FAILURE(the_lift_falls());
    ASSERT_NO_FATAL_FAILURE(the_dead_nurses_evening());
    ASSERT_NO_FATAL_FAILURE(the_level_field_opens_the_epilogue_too());
}

}  // namespace
}  // namespace velmora::game
