// The fifth and sixth nights (stored nights 4 and 5) played headless on the real ward, as a player
// would, from the lift to their endings; then the lead-on button opens the next night.
//
// Walkthrough of night 4 ("Ending 5/9"):
//  1. The lift rides up as always; 1.25 s into the ride the mother is placed in front of the doors.
//  2. When the ride ends, step up to the panel right of the doors (4.4, -4.7) and press the door button
//     `lift`. The doors open on her; the nurse can no longer walk and her body turns towards her.
//  3. Look at her (`Capsule_deteksi_ibu_kamar_mandi`): she screams, the screen goes red, "Ending 5/9".
//  4. The lead-on button plays a laugh for 3.5 s, then night 5 begins.
//
// Walkthrough of night 5 ("Ending 6/9"); places are (x, z) on the floor plan:
//  1. Press the door button, walk out through the doors (4.0, -1.8); the task says "Go to your desk".
//  2. Put the bag on the lobby chair `kursi_lobby` (east wall, from (6.95, -2.3)); 6 s after the bag is
//     down the telephone rings.
//  3. Telephone (4.3, 0.45), the medication order -> computer (5.6, 0.45) -> telephone, the pharmacist
//     -> along the corridor (1.0, 0.45), (0.5, 2.2) to the hatch (-1.5, 2.35), take `nampan_obat` ->
//     Mawar door (-4.1, 2.2), in by (-4.1, 0.2) to the daughter (-6.0, -0.9): the medicines.
//  4. Back through the corridor's door closer to the desk: the chair is offered again; take the forgotten
//     medicine out of the bag, then back into the Mawar room to the daughter (the forgotten medicine,
//     the crying next door): "Go to bed Mawar 02".
//  5. West to the long curtain of bed Mawar 02 (-10.1, 2.2), (-10.1, 1.55), pull it (the room is dark),
//     step into the strip (-9.6, 0.6), (-8.9, 0.6) and switch the light on: the bed is empty; the
//     daughter comes out to the Mawar door.
//  6. Back out by (-9.6, 0.6), (-9.6, 2.2) to her at the door (-4.6, 2.2); she asks for another room:
//     "Check data on computer". Use the computer; 15 s later the alarm rings: the daughter's call. 10 s
//     after it the telephone rings again: a new patient's order, "Check the computer".
//  7. Use the computer: the daughter comes out into the lobby right behind the nurse, who can only
//     look. Turn round to the daughter (a bell the first time, the prompt from the next look) and talk
//     to her: she begs, then walks into the lift and rides away. 15 s later the nurse speaks again (tap
//     next): "Ending 6/9". (Her call has already made her the night's last talk: spoken to at her door
//     instead of using the computer, she walks from there to the lift and the night ends the same way.)

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "game/player/CharacterControl.h"
#include "game/player/sc_JoyStick.h"
#include "game/scenario/ward_story.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsSupersetOf;

// Each night is played in English (0) and in Indonesian (1): the conversations fold lines differently.
class NightsFourAndFiveStory : public testing::WardStory, public ::testing::WithParamInterface<int> {
protected:
    int bahasa() const { return GetParam(); }
    std::string in_language(const std::string& english, const std::string& indonesian) const {
        return bahasa() == 1 ? indonesian : english;
    }
    std::string task() { return component<Text>("text_taskbar").text(); }

    // Waits out the lift ride and presses the door button inside the car.
    bool open_the_lift() {
        return wait_for([] { return CharacterControl::canMove; }, 20, "the lift ride to end") &&
               walk_to(4.4f, -4.7f) && use("lift");
    }

    // Night 5 from the lift to the new patient's order, the call that sends the nurse to the computer
    // once more; the daughter's own call has made her talk box the night's last.
    void to_the_new_patients_order() {
        OPEN_NIGHT(5, bahasa());
        ASSERT_TRUE(out_of_the_lift());
        EXPECT_EQ(task(), in_language("Go to your desk", "Pergi ke meja kerjamu"));
        ASSERT_TRUE(use_the_lobby_chair());
        ASSERT_TRUE(answer_the_telephone("the medication order"));
        // The bag lay on the chair 6 s before the first ring.
        EXPECT_THAT(timeline(started_at("mulai"), {"tas", "telepon"}, {"activated", "sound_play"}),
                    ElementsAre("0 activated tas", "6 sound_play telepon suara_telepon"));

        ASSERT_TRUE(use_the_computer());
        ASSERT_TRUE(answer_the_telephone("the pharmacist's call"));
        ASSERT_TRUE(fetch_tray("nampan_obat"));
        ASSERT_TRUE(to_the_bedside() && use("Cube_ngobrol_sama_cewek") && talk_through("the medicines"));

        // The corridor's closer offers the chair again: the medicine forgotten in the bag.
        ASSERT_TRUE(back_to_the_desk() && use_the_lobby_chair());
        ASSERT_TRUE(wait_for([&] { return shown("tangan_dan_obat"); }, 1, "the medicine in the hand"));
        ASSERT_TRUE(walk_to(1.0f, 0.45f) && walk_to(0.5f, 2.2f) && to_the_bedside() &&
                    use("Cube_ngobrol_sama_cewek") && talk_through("the forgotten medicine"));
        EXPECT_FALSE(shown("tangan_dan_obat"));
        EXPECT_EQ(task(), in_language("Go to bed Mawar 02", "Pergi ke bed Mawar 02"));

        // Bed Mawar 02: dark behind the curtain, empty in the light.
        ASSERT_TRUE(out_of_the_mawar_room() && walk_to(-10.1f, 2.2f) && walk_to(-10.1f, 1.55f));
        ASSERT_TRUE(use("tirai_panjang_depan_kosong") && talk_through("the dark room"));
        ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-8.9f, 0.6f) && use("Cube_tombol_on_off_kamar_kosong"));
        ASSERT_TRUE(talk_through("the empty bed"));

        // The daughter has come to her door; she asks for another room.
        ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-9.6f, 2.2f) && walk_to(-4.6f, 2.2f));
        ASSERT_TRUE(use("Cube_ngobrol_sama_cewek") && talk_through("another room"));
        EXPECT_EQ(task(), in_language("Check data on computer", "Cek data bed kosong di komputer"));
        ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(1.0f, 0.45f) && use_the_computer());
        ASSERT_TRUE(answer_the_telephone("the daughter's call"));
        ASSERT_TRUE(answer_the_telephone("the new patient"));
        EXPECT_EQ(task(), in_language("Check the computer", "Cek komputer"));
    }

    // After her plea the daughter walks off into the lift; 15 s after she set off the nurse speaks again
    // and the night ends. Returns when "Ending 6/9" shows.
    void the_plea_and_the_nurse_alone() {
        ASSERT_TRUE(use("Cube_ngobrol_sama_cewek") && talk_through("the daughter's plea", false));
        ASSERT_TRUE(wait_for([&] { return shown("Panel_bg_dialog"); }, 20, "the nurse to speak again"));
        EXPECT_FALSE(CharacterControl::canMove) << "still held since the plea";
        ASSERT_TRUE(talk_through("the lift sign", false));
        ASSERT_TRUE(ending_shown("Ending 6/9", 5));
    }

    int scenes_loaded() const {
        int loads = 0;
        for (const auto& e : engine_.trace().recorded())
            loads += e.kind == "scene_loaded";
        return loads;
    }
};

TEST_P(NightsFourAndFiveStory, NightFourEndsWhenTheMotherScreamsInFrontOfTheLiftAndTheLaughLeadsOn) {
    OPEN_NIGHT(4, bahasa());
    const double ride = started_at("proses_lift_naik");
    ASSERT_TRUE(open_the_lift());
    const double doors = now();
    // The doors open on her and the nurse is rooted to the spot: the stick moves her nowhere.
    const glm::vec3 rooted = nurse().position();
    auto& stick = component<sc_JoyStick>("jsContainer");
    stick.set_keyboard_direction({0.0f, 1.0f});
    run(0.25);
    stick.set_keyboard_direction({0.0f, 0.0f});
    EXPECT_LT(glm::distance(nurse().position(), rooted), 0.01f);
    ASSERT_TRUE(look_until(
        "Capsule_deteksi_ibu_kamar_mandi", [&] { return logged("AAA"); }, 5, "the sight of the mother"));
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(shown("crosshair"));
    ASSERT_TRUE(ending_shown("Ending 5/9", 5));
    ASSERT_TRUE(wait_for([&] { return shown("text_to_back_menu"); }, 20, "the lead-on button"));
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 5);

    // She stands there from 1.25 s into the ride, while the date card still hides the car.
    EXPECT_THAT(timeline(ride, {"ibu", "bg_hitam_tanggal"}, {"activated", "deactivated"}),
                IsSupersetOf({"1.25 activated ibu", "13.25 deactivated bg_hitam_tanggal"}));
    // The scream, the shake and the red screen follow the look, not the doors.
    const double scream = started_at("proses_ibu_teriak_depan_lift");
    EXPECT_GT(scream, doors);
    EXPECT_THAT(timeline(scream, {"audio_teriak_ibu", "bergetar_lihat_hantu", "bg_merah"},
                         {"sound_play", "impulse", "activated"}),
                ElementsAre("0 sound_play audio_teriak_ibu suara_ibu_bangun_teriak",
                            "0 impulse bergetar_lihat_hantu", "0.25 activated bg_merah"));

    // Leading on costs a laugh of 3.5 s in the old night before the next one opens.
    engine_.trace().clear_recorded();
    const double click = now();
    component<Button>("text_to_back_menu").click();
    run(3.4);
    EXPECT_THAT(timeline(click, {"audio_mesin_lift"}, {"sound_one_shot"}),
                ElementsAre("0 sound_one_shot audio_mesin_lift suara_ketawa_kunti"));
    EXPECT_EQ(scenes_loaded(), 0) << "still the old night during the laugh";
    run(0.2);
    ASSERT_EQ(scenes_loaded(), 1);
    EXPECT_TRUE(logged("skenario:5"));
    EXPECT_GE(started_at("proses_lift_naik"), 0.0) << "night 5 opens with its lift ride";
    EXPECT_FALSE(object("text_to_back_menu").active_self());
}

TEST_P(NightsFourAndFiveStory, NightFiveEndsWhenTheDaughterLeavesInTheLiftAndTheSignsGoDown) {
    ASSERT_NO_FATAL_FAILURE(to_the_new_patients_order());
    // At the computer the daughter comes out to the lobby and the nurse can only look round to her.
    ASSERT_TRUE(use_the_computer());
    // The first sight of her rings a bell and offers no prompt yet; the next look does.
    const double seen = now();
    const auto bells = [&] {
        return timeline(seen, {"audio_efek_raycast"}, {"sound_play"});
    };
    ASSERT_TRUE(look_until(
        "Cube_ngobrol_sama_cewek", [&] { return !bells().empty(); }, 3, "the bell"));
    EXPECT_FALSE(component<Button>("Button_interak").interactable());
    ASSERT_NO_FATAL_FAILURE(the_plea_and_the_nurse_alone());
    EXPECT_THAT(bells(), ElementsAre(EndsWith("sound_play audio_efek_raycast suara_bel_horor_2")))
        << "one bell only";
    // She pressed the lift button and rode away.
    const double leaves = started_at("proses_cewek_pergi_ke_lift");
    ASSERT_GE(leaves, 0.0);
    EXPECT_THAT(timeline(leaves, {"tombol_lift", "pintu_lift"}, {"sound_play", "animator"}),
                ElementsAre(EndsWith("sound_play tombol_lift suara_tombol_lift"),
                            EndsWith("animator pintu_lift aksi 1"), EndsWith("animator pintu_lift aksi 2")));
    // The floor sign goes down behind her: 3 as the nurse speaks again, 2 as the ending starts.
    EXPECT_THAT(timeline(leaves, {"elevator_sign", "Cube_ngobrol_sama_cewek"}, {"materials", "invoke"}),
                IsSupersetOf({"15 invoke Cube_ngobrol_sama_cewek berkata_sial",
                              "15 materials elevator_sign m_lift_sign_lantai_3"}));
    const double ending = started_at("proses_game_over_skenario_5");
    EXPECT_THAT(timeline(ending, {"elevator_sign"}, {"materials"}),
                ElementsAre("0 materials elevator_sign m_lift_sign_lantai_2"));
    lead_on_to(6);
}

// Once her call has made her talk box the night's last, the daughter can be spoken to where she stands,
// at her door, before the computer is used again: she then walks the corridor and the lobby to the lift.
TEST_P(NightsFourAndFiveStory, NightFiveAlsoEndsWhenTheDaughterIsSpokenToAtHerDoor) {
    ASSERT_NO_FATAL_FAILURE(to_the_new_patients_order());
    ASSERT_TRUE(walk_to(1.0f, 0.45f) && walk_to(0.5f, 2.2f) && walk_to(-3.4f, 2.2f));
    ASSERT_NO_FATAL_FAILURE(the_plea_and_the_nurse_alone());
    EXPECT_LT(object("cewek").position().z, -4.0) << "she is inside the car";
    EXPECT_THAT(timeline(started_at("proses_cewek_pergi_ke_lift"), {"pintu_lift"}, {"animator"}),
                ElementsAre(EndsWith("animator pintu_lift aksi 1"), EndsWith("animator pintu_lift aksi 2")));
    lead_on_to(6);
}

INSTANTIATE_TEST_SUITE_P(Languages, NightsFourAndFiveStory, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("Indonesian") : std::string("English");
                         });

}  // namespace
}  // namespace velmora::game
