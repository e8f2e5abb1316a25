// The conversation at the curtain on the real ward: the opening and the press guard (the pause, the
// prompt timing), each conversation's steps and close in the nights that play it, the door of
// conversation 2 closed once, the jump scare of conversation 37 and the look at the empty bed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/components/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

class CurtainConversation : public testing::WardNight {
protected:
    // canMove is static and so outlives the scene. Several tests here end with the nurse still
    // locked, and without this reset the next test would inherit the lock.
    void TearDown() override { CharacterControl::canMove = true; }

    // Opens the night, lets the lift ride end and starts conversation `id` at its first step.
    // `before` runs just before the conversation opens, as the night's earlier events would.
    void begin(int skenario, int id, int bahasa = 0, const std::function<void()>& before = {}) {
        OPEN_NIGHT(skenario, bahasa);
        run(14);
        if (before)
            before();
        tirai().id_dialog = id;
        tirai().dialog_ke = 0;
        started = now();
        tirai().munculkan_dialog();
    }

    br_sc_dialog_depan_tirai& tirai() { return component<br_sc_dialog_depan_tirai>("kamar_kosong"); }
    br_sc_raycast& ray() { return component<br_sc_raycast>("MainCamera_player"); }
    br_sc_player_melihat_target& look() { return component<br_sc_player_melihat_target>("player"); }
    std::string line() { return component<Text>("text_dialog").text(); }
    std::string label() { return component<Text>("text_nama_orang").text(); }
    std::string prompt() { return component<Text>("text_enter_next").text(); }
    bool shown(const std::string& name) { return object(name).active_self(); }

    // The next button as the player presses it: only while it is on screen.
    void click_next() { component<Button>("Button_next_dialog").click(); }
    // A press that reaches the curtain whatever is on screen (a key held down, a second finger).
    void press_through() { ray().fungsi_tombol_next_dialog_universal(); }

    // Taps the next button whenever it is on screen until a tap is taken; the step performed.
    int next_step() {
        // Gives up after 640 frames and returns the step it began with, so a conversation that
        // refuses every tap fails the caller's comparison.
        const int from = tirai().dialog_ke;
        for (int i = 0; i < 64 * 10 && tirai().dialog_ke == from; ++i) {
            click_next();
            // A frame passes only after a refused tap. When the tap is taken the loop ends on that
            // same frame, so a caller that reads now() afterwards has the exact time of the press.
            if (tirai().dialog_ke == from)
                step(1, frame);
        }
        return tirai().dialog_ke;
    }
    // The line once it is typed out.
    std::string typed_line() {
        // At 0.035 s a character, a line of 60 characters needs 2.1 s, so three seconds cover the
        // lines tested here, including the 39 characters typed at 0.045 s in conversation 37.
        run(3.0);
        return line();
    }

    double started = 0;
};

TEST_F(CurtainConversation, OpeningTakesTheBoxAndAFirstLineWaitsOneSecondForItsPrompt) {
    begin(0, 0);
    // press_through() goes by way of the raycast, so the raycast has to know that the conversation
    // on screen is the curtain's.
    EXPECT_EQ(ray().jenis_dialog, "tirai");
    EXPECT_FALSE(shown("crosshair"));
    EXPECT_FALSE(shown("Panel_tombol2x_controller"));
    EXPECT_FALSE(shown("bg_hitam_taskbar"));
    EXPECT_TRUE(shown("Panel_bg_dialog"));
    // The curtain loses its tag as it starts talking; the tags are what these tests read to tell
    // which objects are on offer.
    EXPECT_EQ(object("kamar_kosong").tag(), "Untagged");
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(label(), "Me:");
    EXPECT_EQ(component<Text>("text_nama_orang").color(), dialogue_box::color_player);

    // Before the prompt a press does nothing.
    run_until(started + 1.0 - frame);
    EXPECT_EQ(prompt(), "");
    // Sent on the last frame before the prompt, where a guard that opens even slightly early would
    // let it through and move dialog_ke to 1.
    press_through();
    EXPECT_EQ(tirai().dialog_ke, 0);
    run_until(started + 1.0);
    EXPECT_EQ(prompt(), dialogue_box::prompt_next);
    EXPECT_TRUE(shown("Button_next_dialog"));
    EXPECT_TRUE(tirai().ada_dialog);
}

// A first line's prompt comes after a fixed time, not after its own typing: by then the line must be
// typed out, or the press the prompt invites replaces it half typed. Each night's first lines, in both
// languages, as the player sees them when the prompt comes.
TEST_F(CurtainConversation, EveryFirstLineIsTypedOutWhenItsPromptComes) {
    const struct { int skenario, id; } firsts[] = {{0, 0}, {0, 1}, {3, 2}, {1, 1}, {2, 37}};
    for (const auto& first : firsts) {
        for (int bahasa : {0, 1}) {
            SCOPED_TRACE("scenario " + std::to_string(first.skenario) + ", conversation " +
                         std::to_string(first.id) + ", language " + std::to_string(bahasa));
            begin(first.skenario, first.id, bahasa);
            const Conversation* c = dialogue_box::lines_of(*engine_.scene())
                                        .find("br_sc_dialog_depan_tirai", first.id, first.skenario);
            ASSERT_NE(c, nullptr);
            for (int i = 0; i < 4 * 60 && prompt().empty(); ++i)
                step(1, frame);
            ASSERT_EQ(prompt(), dialogue_box::prompt_next);
            EXPECT_EQ(line(), DialogueLibrary::text(c->lines[0], bahasa));
        }
    }
}

TEST_F(CurtainConversation, NoPressAdvancesWhileThePausePanelIsUp) {
    begin(0, 0);
    // By 1.5 s the first line's one-second wait is over and the prompt is up, so only the pause
    // can be the reason the presses below are refused.
    run(1.5);
    engine_.prefs().set_int(keys::lg_pause, 1);
    // Both ways in are tried, the button on screen and the raycast's handler, because a guard on
    // one of them alone would still let the other advance the line.
    click_next();
    press_through();
    EXPECT_EQ(tirai().dialog_ke, 0);
    // A refused press must also leave the prompt standing, or the player would come back from the
    // pause to a line with no sign that it can be continued.
    EXPECT_EQ(prompt(), dialogue_box::prompt_next);

    engine_.prefs().set_int(keys::lg_pause, 0);
    const double pressed = now();
    click_next();
    EXPECT_EQ(tirai().dialog_ke, 1);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(shown("Button_next_dialog"));
    // A second press before the next prompt is ignored; the prompt comes when the line is typed.
    press_through();
    EXPECT_EQ(tirai().dialog_ke, 1);
    const std::string second = "There must be a light switch somewhere on the wall.";
    // Later lines are timed by their length: 51 characters at 0.035 s make 1.785 s, and the 0.25 s
    // pause after typing brings the prompt at 2.035 s.
    const double due = static_cast<double>(second.size()) * 0.035 + 0.25;
    run_until(pressed + due - frame);
    EXPECT_EQ(prompt(), "");
    // 2.035 s need not fall on a frame boundary as a whole second does, so the prompt gets one
    // frame of slack beyond the deadline.
    run(2 * frame);
    EXPECT_EQ(prompt(), dialogue_box::prompt_next);
    EXPECT_EQ(line(), second);
    EXPECT_EQ(label(), "Me:");
}

TEST_F(CurtainConversation, TheDarkRoomsCloseMakesTheSwitchUsableAndShortensTheReach) {
    begin(0, 0);
    EXPECT_EQ(next_step(), 1);
    // Two lines, steps 0 and 1; the press that would lead to step 2 closes the box instead, and
    // dialog_ke stays at 2 until the bookkeeping a second later.
    EXPECT_EQ(next_step(), 2);
    EXPECT_EQ(object("Cube_tombol_on_off_kamar_kosong").tag(), "benda");
    EXPECT_FLOAT_EQ(ray().maxDistance, 0.5f);
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_FALSE(shown("Panel_bg_dialog"));
    EXPECT_TRUE(shown("Panel_tombol2x_controller"));
    EXPECT_FALSE(shown("Button_next_dialog"));
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(tirai().ada_dialog);
    // The close works in two stages: movement, the controller panel and the switch's tag change on
    // the press itself, while the crosshair and the next conversation number follow one second
    // later.
    const double closed = now();
    run_until(closed + 1.0 - frame);
    EXPECT_EQ(tirai().id_dialog, 0);
    EXPECT_FALSE(shown("crosshair"));
    run_until(closed + 1.0);
    EXPECT_EQ(tirai().id_dialog, 1);
    EXPECT_EQ(tirai().dialog_ke, 0);
    EXPECT_TRUE(shown("crosshair"));
}

TEST_F(CurtainConversation, TheCryingBoyTurnsAndTheCrosshairNeverComesBack) {
    begin(0, 1);
    object("anak_kecil").set_active(true);
    EXPECT_EQ(typed_line(), "Hey... why are you crying?");
    next_step();
    EXPECT_EQ(next_step(), 2);
    EXPECT_TRUE(tirai().game_over);
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(shown("Panel_bg_dialog"));
    EXPECT_FALSE(shown("Button_next_dialog"));
    EXPECT_FALSE(shown("Panel_tombol2x_controller"));
    EXPECT_GE(started_at("proses_anak_kecil_menoleh"), started);
    run(3.0);
    EXPECT_EQ(tirai().id_dialog, 2);
    EXPECT_FALSE(shown("crosshair"));
}

// The prompt after step 1 is timed by the line before it, so it comes before the delayed "!".
TEST_F(CurtainConversation, TheEmptyBedThenTheBoyRunsOffPastTheDoor) {
    // The bedside's first talk of the night has left the bathroom's noise on.
    begin(1, 1, 0, [this] { engine_.prefs().set_int(keys::ada_suara_di_kamar_mandi, 1); });
    GameObject& kid = object("anak_kecil");
    EXPECT_TRUE(kid.active_self());
    EXPECT_EQ(component<Animator>("anak_kecil").get_integer("aksi"), 4);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(look().target, &object("tempat_tidur_kamar_kosong"));
    EXPECT_FLOAT_EQ(look().speed_nengok, 2.0f);
    EXPECT_EQ(engine_.prefs().get_int(keys::ada_suara_di_kamar_mandi), 0);

    run_until(started + 1.5);
    EXPECT_EQ(label(), "Me:");
    EXPECT_EQ(component<Text>("text_nama_orang").color(), dialogue_box::color_player);
    run_until(started + 2.5 - frame);
    EXPECT_EQ(line(), "No one here");
    EXPECT_EQ(prompt(), "");
    run_until(started + 2.5);
    EXPECT_EQ(prompt(), dialogue_box::prompt_next);

    const double pressed = now();
    click_next();
    EXPECT_EQ(tirai().dialog_ke, 1);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(component<br_sc_anak_kecil>("anak_kecil").lari);
    EXPECT_EQ(look().target, &object("pintu_kamar_mawar"));
    EXPECT_FLOAT_EQ(look().speed_nengok, 4.0f);
    run_until(pressed + 1.0);
    EXPECT_EQ(prompt(), dialogue_box::prompt_next);
    EXPECT_EQ(line(), "");
    run_until(pressed + 1.5 + 2 * frame);
    EXPECT_EQ(line(), "!");
    EXPECT_EQ(label(), "Me:");

    click_next();
    EXPECT_EQ(tirai().dialog_ke, 2);
    EXPECT_FALSE(look().nengok);
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_FALSE(shown("Panel_bg_dialog"));
}

TEST_F(CurtainConversation, TheFifthNightDependsOnTheLight) {
    struct Case {
        bool light_on;
        const char* first_line;
        int close_step;
    };
    for (const Case& c : {Case{true, "No one here", 1}, Case{false, "It's pitch dark in here.", 2}}) {
        SCOPED_TRACE(c.light_on ? "light on" : "light off");
        OPEN_NIGHT(5);
        run(14);
        ray().menyalakan_lampu_kamar_kosong = c.light_on;
        ray().maxDistance = 1.5f;
        object("Cube_penghalang_1").set_active(true);
        object("cube_tempat_player_ada_disini").set_active(true);
        object("Cube_ngobrol_sama_cewek").set_tag("Untagged");
        object("Cube_tombol_on_off_kamar_kosong").set_tag("Untagged");
        tirai().id_dialog = 1;
        tirai().dialog_ke = 0;
        tirai().munculkan_dialog();
        EXPECT_EQ(shown("Cube_penghalang_1"), !c.light_on);
        EXPECT_EQ(shown("cube_tempat_player_ada_disini"), !c.light_on);
        EXPECT_EQ(typed_line(), c.first_line);
        while (tirai().dialog_ke < c.close_step)
            next_step();
        EXPECT_FALSE(shown("Panel_bg_dialog"));
        EXPECT_TRUE(CharacterControl::canMove);
        EXPECT_FLOAT_EQ(ray().maxDistance, 1.5f) << "the fifth night keeps the reach";
        EXPECT_EQ(object("Cube_ngobrol_sama_cewek").tag(), c.light_on ? "orang" : "Untagged");
        EXPECT_EQ(object("Cube_tombol_on_off_kamar_kosong").tag(), c.light_on ? "Untagged" : "benda");
        if (c.light_on) {
            EXPECT_FALSE(look().nengok);
        }
    }
}

TEST_F(CurtainConversation, TheFourthNightsAccountClosesTheDoorOnlyOnceAndPointsToTheBathroom) {
    OPEN_NIGHT(3, 1);
    run(14);
    EXPECT_EQ(tirai().id_dialog, 2) << "the fourth night starts at conversation 2";
    auto& door = component<sc_buka_pintu>("pintu_kamar_mawar");
    auto& door_pose = component<Animator>("pintu_kamar_mawar");
    door.membuka_pintu();
    run(1.1);
    tirai().munculkan_dialog();
    EXPECT_TRUE(ray().finish_3_ready);
    EXPECT_FALSE(door.buka);
    EXPECT_EQ(door_pose.get_integer("aksi"), 2);
    EXPECT_TRUE(tirai().sekali2);
    EXPECT_EQ(typed_line(), "Saya datang. Ada apa, Mbak?");
    EXPECT_EQ(label(), "Saya:");

    // Step 0 again (the curtain used a second time): the open door stays open.
    door.membuka_pintu();
    run(1.1);
    tirai().dialog_ke = 0;
    tirai().munculkan_dialog();
    EXPECT_TRUE(door.buka);
    EXPECT_EQ(door_pose.get_integer("aksi"), 1);

    ray().finish_3_ready = false;
    EXPECT_EQ(next_step(), 1);
    EXPECT_TRUE(ray().finish_3_ready);
    EXPECT_EQ(label(), "Anak Bu Sumiati:");
    EXPECT_EQ(component<Text>("text_dialog").color(), dialogue_box::color_other);
    for (int expected = 2; expected <= 5; ++expected)
        EXPECT_EQ(next_step(), expected);
    EXPECT_EQ(object("pintu_kamar_mandi").tag(), "Finish");
    EXPECT_FALSE(shown("Panel_bg_dialog"));
    EXPECT_TRUE(CharacterControl::canMove);
}

// 1.25 s after the press that reaches line 2 the boy lunges; line 1 and 2 are typed slowly.
TEST_F(CurtainConversation, TheBoysSpotLungesOneAndAQuarterSecondsIntoLineTwo) {
    OPEN_NIGHT(1);
    run(14);
    object("anak_kecil").set_active(true);
    component<br_sc_anak_kecil>("anak_kecil").anak_kecil_mematung();
    tirai().id_dialog = 37;
    tirai().dialog_ke = 0;
    tirai().munculkan_dialog();
    EXPECT_EQ(typed_line(), "!");

    EXPECT_EQ(next_step(), 1);
    // Step 1 arms the jump scare and step 2 disarms it as it starts the countdown, so the flag is
    // true for exactly one line.
    EXPECT_TRUE(tirai().jumpscare2_aktif);
    const std::string second = "Wh-what... is that the boy from before?";
    EXPECT_FLOAT_EQ(component<br_sc_anim_text_dialog>("Canvas_utama").time_perkata, 0.045f);
    // 39 characters at the slower 0.045 s plus 0.25 s make 2.005 s. The comparison has a tolerance
    // because the size is multiplied in double here while the component's timing values are
    // floats.
    EXPECT_NEAR(tirai().durasi_munculnya_enter, second.size() * 0.045 + 0.25, 1e-5);
    EXPECT_EQ(typed_line(), second);
    EXPECT_FALSE(shown("bg_merah"));

    EXPECT_EQ(next_step(), 2);
    const double pressed = now();
    EXPECT_FALSE(tirai().jumpscare2_aktif);
    run_until(pressed + 1.25 - frame);
    EXPECT_FALSE(shown("bg_merah"));
    EXPECT_TRUE(shown("Panel_bg_dialog"));
    run_until(pressed + 1.25);
    EXPECT_TRUE(shown("bg_merah"));
    EXPECT_FALSE(shown("Panel_bg_dialog"));
    EXPECT_FALSE(CharacterControl::canMove);
    // The lunge starts on the very frame that shows the red screen and hides the box.
    EXPECT_DOUBLE_EQ(started_at("proses_anak_kecil_mematung_maju"), pressed + 1.25);
    // There is no close: the lunge is the end of it.
    run(3.0);
    // An ordinary close would have moved the number to 38 within these three seconds.
    EXPECT_EQ(tirai().id_dialog, 37);
}

TEST_F(CurtainConversation, LookingAtTheEmptyBedOfTheSeventhNightKeepsTheNurseStill) {
    OPEN_NIGHT(7);
    run(14);
    const double from = now();
    // Called directly, with no conversation open, so the lock and the look checked below are the
    // work of this method alone.
    tirai().lihat_tempat_tidurnya();
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_TRUE(look().nengok);
    EXPECT_EQ(look().target, &object("tempat_tidur_kamar_kosong"));
    EXPECT_FLOAT_EQ(look().speed_nengok, 2.0f);
    run_until(from + 2.0 - frame);
    EXPECT_TRUE(look().nengok);
    run_until(from + 2.0);
    EXPECT_FALSE(look().nengok);
    // The look ends after two seconds but does not give movement back; the nurse stays locked
    // until something else frees her.
    EXPECT_FALSE(CharacterControl::canMove);
}

}  // namespace
}  // namespace velmora::game
