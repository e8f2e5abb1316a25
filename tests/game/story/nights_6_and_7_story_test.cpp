// The sixth and seventh nights played headless on the real ward, as a player would, from the lift to
// their endings; then the lead-on button opens the next night.
//
// Walkthrough of the sixth night ("Ending 7/9"):
//  1. When the lift ride ends, press the door button and walk out through the doors.
//  2. Put the bag on the lobby chair (east wall); 6 s after the bag is down the telephone rings.
//  3. Telephone (medication order) -> computer -> telephone (pharmacist) -> the hatch in the corridor,
//     take the medicine tray -> Mawar room door -> talk to the daughter (the medicines).
//  4. Back to the desk through the corridor: the door closer offers the lobby chair again; take the
//     forgotten medicine out of the bag, then back to the daughter (the forgotten medicine).
//  5. Back to the desk: 10 to 14 s after the door closer the alarm rings. Telephone (the empty bottle;
//     the grandmother opens her eyes) -> computer -> telephone (pharmacist) -> hatch, infusion tray ->
//     the daughter (the nearly empty bottle) -> round the meal table to the infusion stand, hang the
//     bottle -> back to the daughter once she is offered again (the stranger at the door).
//  6. Back to the desk: 20 s after the door closer the alarm rings: the grandmother has convulsions.
//  7. Walk west along the corridor: the glitch box starts the laugh and slows the nurse; open the Mawar
//     door and step inside: the ending box ends the night.
//
// Walkthrough of the seventh night ("Ending 8/9"):
//  1-5. As the sixth night, but the grandmother's story is of a pale woman and ends with the curtain
//     task: go to the long curtain of bed Mawar 02 and pull it (the room is dark), step into the strip
//     and switch the light on.
//  6. The flashback plays by itself (tap next through it), the mother rises and dies; after 20.5 s
//     of silence the nurse laughs and confesses. Then the daughter stands at the Mawar door: talk to
//     her (what happened next door).
//  7. Back to the desk: 20 s after the door closer the alarm rings: the grandmother has convulsions and
//     the four ghosts gather west of the Mawar door.
//  8. Walk west along the corridor until the stop box holds the nurse; look at the ghosts (tap next).
//  9. On, slowly, through the glitch box; open the Mawar door, go in to the crying daughter and use
//     her: the grandmother dies and the night ends.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_story.h"

namespace velmora::game {
namespace {

// Each night is played in English (0) and in Indonesian (1): the conversations fold lines differently.
class BagNightStory : public testing::WardStory, public ::testing::WithParamInterface<int> {
protected:
    int bahasa() const { return GetParam(); }

    // Scene time at which `clip` last started to play on `source`, looping or once; -1 if it never did.
    double played_at(const std::string& source, const std::string& clip) const {
        double at = -1;
        for (const auto& e : engine_.trace().recorded()) {
            const bool played = e.kind == "sound_play" || e.kind == "sound_one_shot";
            if (played && e.object == source && e.detail.value("clip", "") == clip)
                at = e.time;
        }
        return at;
    }

    // From the lift to the grandmother's third conversation of the night: the bag, the first round of
    // medicines, the forgotten medicine, the infusion bottle and the grandmother's story.
    void to_the_grandmothers_story(int night) {
        OPEN_NIGHT(night, bahasa());
        ASSERT_TRUE(out_of_the_lift());
        ASSERT_TRUE(use_the_lobby_chair());
        EXPECT_TRUE(wait_for([&] { return shown("tas"); }, 1, "the bag on the chair"));

        ASSERT_TRUE(bring_the_medicines());

        // The first pass of the corridor's door closer offers the bag again instead of the infusion.
        ASSERT_TRUE(back_to_the_desk());
        ASSERT_TRUE(use_the_lobby_chair());
        EXPECT_TRUE(wait_for([&] { return shown("tangan_dan_obat"); }, 1, "the forgotten medicine in hand"));
        ASSERT_TRUE(walk_to(1.0f, 0.45f) && walk_to(0.5f, 2.2f) && to_the_bedside());
        ASSERT_TRUE(use("Cube_ngobrol_sama_cewek") && talk_through("the forgotten medicine"));
        EXPECT_FALSE(shown("tangan_dan_obat"));

        // The second pass asks for the infusion: the alarm rings at the desk.
        ASSERT_TRUE(back_to_the_desk());
        ASSERT_TRUE(bring_the_new_infusion_bottle());
        ASSERT_TRUE(hang_the_new_bottle());
        ASSERT_TRUE(use("Cube_ngobrol_sama_cewek") && talk_through("the grandmother's story"));
    }
};

TEST_P(BagNightStory, TheSixthNightEndsInTheGrandmothersRoomAfterHerConvulsions) {
    ASSERT_NO_FATAL_FAILURE(to_the_grandmothers_story(6));
    // Her story told, the door closer asks for the infusion again, and this time it takes 20 s.
    ASSERT_TRUE(back_to_the_desk());
    const double asked_at = started_at("proses_nenek_minta_infus");
    ASSERT_TRUE(answer_the_telephone("the convulsions"));
    EXPECT_NEAR(played_at("telepon", "suara_alarm") - asked_at, 20.0, 1e-6);

    // The glitch box starts the laugh; the Mawar door, finished, starts the heart monitor.
    ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(-4.1f, 2.2f));
    EXPECT_GE(played_at("audio_tawa_suster", "suara_tawa_suster_1"), 0.0) << "the laugh";
    ASSERT_TRUE(use("pintu_kamar_mawar"));
    EXPECT_GE(played_at("mesin_detak_jantung", "suara_detak_jantung_1"), 0.0) << "the heart monitor";
    run(1.0);
    const double in_the_doorway_at = now();
    ASSERT_TRUE(walk_to(-4.1f, 0.2f));
    EXPECT_GT(started_at("proses_game_over_skenario_6"), in_the_doorway_at) << "the box inside the door";
    ASSERT_TRUE(ending_shown("Ending 7/9", 1));
    lead_on_to(7);
}

TEST_P(BagNightStory, TheSeventhNightEndsWhenTheGrandmotherDiesAfterTheGhostsGather) {
    ASSERT_NO_FATAL_FAILURE(to_the_grandmothers_story(7));
    // Her story sends the nurse to the dark room next door.
    ASSERT_TRUE(out_of_the_mawar_room() && walk_to(-10.1f, 2.2f) && walk_to(-10.1f, 1.55f));
    ASSERT_TRUE(use("tirai_panjang_depan_kosong") && talk_through("the dark room"));
    ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-8.9f, 0.6f) && use("Cube_tombol_on_off_kamar_kosong"));

    // The light shows the empty bed; the flashback follows, then the mother's lament.
    ASSERT_TRUE(talk_through("the flashback", false));
    EXPECT_GE(started_at("proses_flashback"), 0.0) << "the mother and her son fade in";
    // The mother rises 5 s after the flashback and speaks 3 s later.
    ASSERT_TRUE(wait_for([&] { return shown("Panel_bg_dialog"); }, 9, "the mother's lament"));
    ASSERT_TRUE(talk_through("the lament and the confession"));
    const double died_at = started_at("proses_bundir_2nya");
    ASSERT_GE(died_at, 0.0) << "the mother's death";
    // Nothing is said for 20.5 s after her death; then the nurse laughs.
    const std::vector<std::string> said = timeline(died_at, {"text_dialog", "text_nama_orang"}, {"text"});
    const auto spoken =
        std::find_if(said.begin(), said.end(), [](const std::string& line) { return line.back() != ' '; });
    ASSERT_NE(spoken, said.end());
    EXPECT_EQ(*spoken, std::string("20.5 text text_nama_orang ") + (bahasa() == 1 ? "Saya:" : "Me:"));
    ASSERT_NE(spoken + 1, said.end());
    EXPECT_EQ((spoken + 1)->rfind("20.5", 0), 0u) << *(spoken + 1);
    EXPECT_NE((spoken + 1)->find("text text_dialog H"), std::string::npos) << "the laugh is typed";

    // The daughter has come to the Mawar door and asks what happened next door.
    ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-9.6f, 2.2f) && walk_to(-5.0f, 2.2f));
    ASSERT_TRUE(use("Cube_ngobrol_sama_cewek") && talk_through("what happened next door"));

    // The door closer asks for the infusion once more: the convulsions, and the ghosts gather.
    ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(1.0f, 0.45f));
    EXPECT_GE(played_at("audio_efek_pemicu", "suara_senandung"), 0.0) << "the humming";
    ASSERT_TRUE(answer_the_telephone("the convulsions"));
    for (const char* ghost : {"bapak_1", "cewek_2", "ibu", "anak_kecil"})
        EXPECT_TRUE(shown(ghost)) << ghost;

    // West along the corridor until the stop box holds the nurse, in sight of the ghosts.
    ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(-2.75f, 2.2f));
    ASSERT_TRUE(look_until(
        "Cube_melihat_grup_hantu", [&] { return shown("Panel_bg_dialog"); }, 3, "the sight of the ghosts"));
    const double seen_at = now();
    ASSERT_TRUE(talk_through("the ghosts"));
    EXPECT_NEAR(played_at("audio_efek_nenek", "suara_bel_horor") - seen_at, 0.15, frame) << "their bell";

    // On, slowly, through the glitch box to the finished door and the crying daughter.
    ASSERT_TRUE(walk_to(-4.1f, 2.2f) && use("pintu_kamar_mawar"));
    EXPECT_GE(played_at("mesin_detak_jantung", "suara_detak_jantung_1"), 0.0) << "the heart monitor";
    run(1.0);
    ASSERT_TRUE(walk_to(-4.1f, 0.2f) && walk_to(-5.6f, -0.9f) && use("Cube_ngobrol_sama_cewek"));
    const double death_at = started_at("proses_ngomong_ibu_panjang");
    ASSERT_GE(death_at, 0.0) << "the grandmother's death";
    ASSERT_TRUE(ending_shown("Ending 8/9", 40));
    EXPECT_NEAR(played_at("mesin_detak_jantung", "suara_detak_jantung_2") - death_at, 0.0, 1e-6)
        << "the flat line";
    EXPECT_NEAR(started_at("proses_game_over_skenario_7") - death_at, 30.25, 1e-6);
    lead_on_to(8);
}

INSTANTIATE_TEST_SUITE_P(Languages, BagNightStory, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("Indonesian") : std::string("English");
                         });

}  // namespace
}  // namespace velmora::game
