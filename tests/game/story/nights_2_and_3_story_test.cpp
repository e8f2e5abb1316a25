// The third and fourth nights (scenarios 2 and 3) played headless on the real ward, as a player would:
// the joystick, the look direction, the interact and next buttons, and waiting. Then the lead-on button
// opens the next night.
//
// Walkthrough of scenario 2 ("Ending 3/9", the mother wakes):
//  1. Wait for the lift ride to end; press the door button `lift`; walk out through the lift closer.
//  2. The telephone rings 6 s later: answer it at the desk and tap through the medication order.
//  3. Use the computer `monitor`; answer the pharmacist's call.
//  4. Corridor west to the medicine-room hatch: use `Cube_deteksi_ruangan_obat`, take `nampan_obat`.
//  5. Open `pintu_kamar_mawar`, go to the daughter's side of the bed, use `Cube_ngobrol_sama_cewek` and
//     tap through the medicines.
//  6. Back east past the corridor's door closer: the infusion alarm rings at the desk 10-14 s later.
//     Answer it (the empty bottle), use the computer, answer the pharmacist's second call.
//  7. Take `nampan_infus` at the hatch, back to the bedside, talk (the nearly empty bottle), round the
//     meal table to the stand and use `botol_infus_dan_selangnya`, back to the daughter and talk again
//     (the crying next door): the task is now bed Mawar 02.
//  8. West along the corridor to the empty room: pull `tirai_panjang_depan_kosong` from within half a
//     metre. The curtain opens on the mother on her chair and the child in bed.
//  9. Step into the room (the whole room is the player's place); 6-9 s later look at the mother's head
//     `Cube_kepala_ibu` from inside the room (stepping out and back in is allowed): she wakes screaming
//     and "Ending 3/9" follows.
//
// Walkthrough of scenario 3 ("Ending 4/9", the mother in the bathroom):
//  1-5. As scenario 2 up to the first talk at the bedside (the medicines).
//  6. Back east past the corridor's door closer; the alarm at the desk is the daughter calling for help.
//     The blood trail now runs from the Mawar door to the bathroom.
//  7. Back west along the corridor to the Mawar room (the finished room's closer on the way shuts its
//     door once more), open the door and, from just inside it (within 1.5 m of the curtain), use the
//     grandmother's long curtain `tirai_panjang_depan_ruang_nenek`: the daughter tells of someone
//     crawling to the bathroom. The conversation shuts the door, which may push the nurse aside.
//  8. Open the Mawar door again from inside, west to the bathroom: from in front of its door open
//     `pintu_kamar_mandi` and switch on the light `Cube_tombol_on_off_kamar_mandi` west of it. The
//     nurse is halted for good in front of the doorway (switched on from beside the switch, she walks
//     on until she is); look through the door at the mother inside (`Capsule_deteksi_ibu_kamar_mandi`).
//     20-24 s later "Ending 4/9" follows.

#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_story.h"

namespace velmora::game {
namespace {

class MotherNightStory : public testing::WardStory {
protected:
    int bahasa = 0;
    std::string daughter() const { return bahasa == 1 ? "Anak Bu Sumiati:" : "Sumiati's daughter:"; }

    // The time of the first log line that starts with `prefix` and the number that follows it.
    std::pair<double, int> logged_draw(const std::string& prefix) const {
        for (const auto& e : engine_.trace().recorded()) {
            const std::string text = e.kind == "log" ? e.detail.value("text", "") : "";
            if (text.rfind(prefix, 0) == 0)
                return {e.time, std::stoi(text.substr(prefix.size()))};
        }
        ADD_FAILURE() << "no log line " << prefix;
        return {0.0, -1};
    }

    // Whether a traced event of `kind` on `object` since `since` ends in `value` (a speaker, a clip).
    bool traced_since(double since, const std::string& object, const std::string& kind,
                      const std::string& value) const {
        const auto lines = timeline(since, {object}, {kind});
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.ends_with(" " + value); });
    }
    bool spoke_since(double since, const std::string& speaker) const {
        return traced_since(since, "text_nama_orang", "text", speaker);
    }
    bool played_since(double since, const std::string& source, const std::string& clip) const {
        return traced_since(since, source, "sound_play", clip);
    }

    // From the lift ride to the first talk at the grandmother's bed, the same on both nights.
    void to_the_first_talk(int night) {
        OPEN_NIGHT(night, bahasa);
        ASSERT_TRUE(out_of_the_lift());
        ASSERT_TRUE(bring_the_medicines());
        // Back past the corridor's door closer, which starts the infusion request.
        ASSERT_TRUE(back_to_the_desk());
    }

    // The fourth night from the lift to the open bathroom door, with the blood trail and the daughter's
    // two accounts on the way.
    void to_the_bathroom_door() {
        ASSERT_NO_FATAL_FAILURE(to_the_first_talk(3));
        const double rang = now();
        ASSERT_TRUE(answer_the_telephone("the daughter's call for help"));
        EXPECT_TRUE(spoke_since(rang, daughter())) << "the daughter is on the line";
        EXPECT_TRUE(shown("jejak_berdarah")) << "the blood trail";

        // To the grandmother's curtain past the bell at her door: the daughter saw someone crawl to the
        // bathroom.
        const double went_back = now();
        ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(-4.1f, 2.2f) && open_mawar_door() && walk_to(-4.1f, 0.2f));
        EXPECT_TRUE(played_since(went_back, "audio_efek_raycast", "suara_bel_horor_2"));
        const double drawn = now();
        ASSERT_TRUE(use("tirai_panjang_depan_ruang_nenek") && talk_through("what the daughter saw"));
        EXPECT_TRUE(spoke_since(drawn, daughter()));

        // Out again and west to the bathroom door, which now opens on its last use.
        ASSERT_TRUE(walk_to(-4.1f, 0.2f) && open_mawar_door() && walk_to(-4.1f, 2.2f) &&
                    walk_to(-8.4f, 2.2f));
        ASSERT_TRUE(use("pintu_kamar_mandi"));
    }

    // The nurse cannot walk on (a stop box has taken her speed).
    bool halted() { return component<CharacterControl>("player").walkingSpeed == 0.0f; }

    // Switches the bathroom light on; the mother is inside, crying.
    void light_the_bathroom() {
        const double lit = now();
        ASSERT_TRUE(use("Cube_tombol_on_off_kamar_mandi"));
        step(2, frame);
        EXPECT_TRUE(played_since(lit, "ibu", "suara_ibu_nangis_di_kamar_mandi"))
            << "her crying in the bathroom";
    }

    // Looks in at the mother from where the nurse stands: 20 to 24 s later the fourth night ends.
    void the_mother_seen_in_the_bathroom() {
        ASSERT_TRUE(look_until(
            "Capsule_deteksi_ibu_kamar_mandi",
            [&] { return started_at("proses_aksi_ibu_di_kamar_mandi") >= 0; }, 2, "the sight of the mother"));
        const double seen = started_at("proses_aksi_ibu_di_kamar_mandi");
        EXPECT_FALSE(shown("crosshair"));
        EXPECT_FALSE(CharacterControl::canMove);
        ASSERT_TRUE(ending_shown("Ending 4/9", 30));
        EXPECT_GE(now() - seen, 20.0 - frame);
        EXPECT_LE(now() - seen, 24.0 + 2 * frame);
        EXPECT_FALSE(shown("bg_merah")) << "only the screaming scares turn the screen red";
        lead_on_to(4);
    }
};

// Each night is played in both languages: 0 English, 1 Indonesian (whose conversations show more lines).
class MotherNightStoryInBothLanguages : public MotherNightStory, public ::testing::WithParamInterface<int> {
protected:
    MotherNightStoryInBothLanguages() { bahasa = GetParam(); }
};

TEST_P(MotherNightStoryInBothLanguages, TheThirdNightEndsWhenTheMotherOnHerChairWakes) {
    ASSERT_NO_FATAL_FAILURE(to_the_first_talk(2));
    ASSERT_TRUE(bring_the_new_infusion_bottle());
    ASSERT_TRUE(hang_the_new_bottle() && use("Cube_ngobrol_sama_cewek") &&
                talk_through("the crying next door"));

    // The long curtain opens on the mother lying on her chair and the child in bed, to a horror bell;
    // no one speaks.
    const double pulled = now();
    ASSERT_TRUE(pull_the_empty_rooms_curtain());
    ASSERT_TRUE(wait_for([&] { return !shown("tirai_panjang_depan_kosong"); }, 2, "the curtain to open"));
    EXPECT_TRUE(shown("ibu") && shown("anak_kecil"));
    EXPECT_TRUE(played_since(pulled, "audio_efek_raycast", "suara_bel_horor_2"));
    EXPECT_FALSE(shown("Panel_bg_dialog"));

    // Into the room, within reach of her head; stepping in draws the 6 to 9 s after which she can be
    // looked at.
    ASSERT_TRUE(walk_to(-10.1f, 0.4f) && walk_to(-10.0f, -1.0f));
    ASSERT_TRUE(wait_for([&] { return shown("Cube_kepala_ibu"); }, 10, "the mother's head to be offered"));
    const auto [stepped_in, delay] = logged_draw("Y#SS:");
    EXPECT_GE(delay, 6);
    EXPECT_LE(delay, 9);
    EXPECT_NEAR(now() - stepped_in, delay, 2 * frame);
    // A frightened nurse backs out into the corridor and comes in again: her head is still offered.
    ASSERT_TRUE(walk_to(-10.1f, 0.4f) && walk_to(-10.1f, 1.6f) && walk_to(-10.1f, 0.4f) &&
                walk_to(-10.0f, -1.0f));
    ASSERT_TRUE(look_until(
        "Cube_kepala_ibu", [&] { return started_at("proses_ibu_bangun") >= 0; }, 2, "the mother to wake"));
    EXPECT_FALSE(CharacterControl::canMove);
    ASSERT_TRUE(ending_shown("Ending 3/9", 5));
    EXPECT_TRUE(shown("bg_merah"));
    EXPECT_TRUE(played_since(stepped_in, "audio_teriak_ibu", "suara_ibu_bangun_teriak")) << "her scream";
    lead_on_to(3);
}

TEST_P(MotherNightStoryInBothLanguages, TheFourthNightEndsWithTheMotherInTheBathroom) {
    ASSERT_NO_FATAL_FAILURE(to_the_bathroom_door());
    ASSERT_NO_FATAL_FAILURE(light_the_bathroom());
    EXPECT_TRUE(halted()) << "the stop box before the doorway holds her there";
    ASSERT_NO_FATAL_FAILURE(the_mother_seen_in_the_bathroom());
}

// The switch is pressed from right in front of it, west of the door, from where the mother cannot be
// seen: the nurse is halted only once she steps before the doorway, with the mother in view.
TEST_F(MotherNightStory, TheBathroomLightSwitchedOnBesideTheDoorLeavesTheNurseFreeToStepBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(to_the_bathroom_door());
    ASSERT_TRUE(walk_to(-9.2f, 2.9f));
    ASSERT_NO_FATAL_FAILURE(light_the_bathroom());
    EXPECT_FALSE(halted());
    ASSERT_TRUE(walk_to(-8.8f, 2.7f));
    EXPECT_TRUE(halted());
    ASSERT_NO_FATAL_FAILURE(the_mother_seen_in_the_bathroom());
}

INSTANTIATE_TEST_SUITE_P(Languages, MotherNightStoryInBothLanguages, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& language) {
                             return language.param == 1 ? std::string("Indonesian") : std::string("English");
                         });

}  // namespace
}  // namespace velmora::game
