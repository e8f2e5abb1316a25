// The first two nights played headless on the real ward, as a player would: the nurse walks with the
// joystick, turns to what she means to use, presses the interact button while its prompt shows and
// taps the next button through every conversation, from the lift to the child's ending. Then the
// lead-on button opens the next night.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_story.h"

namespace velmora::game {
namespace {

class ChildNightStory : public testing::WardStory {
protected:
    // The first night's road up to the long curtain of the empty room, the same on both nights.
    void to_the_empty_room(int night) {
        OPEN_NIGHT(night);
        ASSERT_TRUE(out_of_the_lift());

        ASSERT_TRUE(bring_the_medicines());

        // Back past the corridor's door closer: the infusion request rings the alarm at the desk.
        ASSERT_TRUE(out_of_the_mawar_room() && walk_to(0.5f, 2.2f) && walk_to(1.0f, 0.45f));
        ASSERT_TRUE(bring_the_new_infusion_bottle());
        // Round the meal table to the infusion stand and back.
        ASSERT_TRUE(walk_to(-4.0f, -1.2f) && walk_to(-4.0f, -2.75f) && walk_to(-4.4f, -2.75f) &&
                    use("botol_infus_dan_selangnya"));
        ASSERT_TRUE(walk_to(-4.0f, -2.75f) && walk_to(-4.0f, -1.2f) && walk_to(-6.0f, -0.9f) &&
                    use("Cube_ngobrol_sama_cewek") && talk_through("the crying next door"));

        // The long curtain of bed Mawar 02, within the half metre the task leaves.
        ASSERT_TRUE(out_of_the_mawar_room() && walk_to(-10.1f, 2.2f) && walk_to(-10.1f, 1.55f));
        ASSERT_TRUE(use("tirai_panjang_depan_kosong") && talk_through("the dark room"));
        ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-8.9f, 0.6f) && use("Cube_tombol_on_off_kamar_kosong"));
    }
};

TEST_F(ChildNightStory, TheFirstNightEndsWhenTheCryingBoyTurnsHisHead) {
    ASSERT_NO_FATAL_FAILURE(to_the_empty_room(0));
    ASSERT_TRUE(walk_to(-10.1f, -0.3f) && use("anak_kecil") && talk_through("the crying boy", false));
    ASSERT_TRUE(ending_shown("Ending 1/9", 20));
    EXPECT_TRUE(shown("bg_Panel_hitam"));
    EXPECT_FALSE(shown("crosshair"));
    lead_on_to(1);
}

TEST_F(ChildNightStory, TheSecondNightEndsWhenTheBoyLungesAcrossTheLobby) {
    ASSERT_NO_FATAL_FAILURE(to_the_empty_room(1));
    // The bed is empty and the boy runs off out of the Mawar room.
    ASSERT_TRUE(talk_through("the empty bed"));
    ASSERT_TRUE(
        wait_for([&] { return !object("lampu_atas_lobby_1").active_self(); }, 5, "the lobby to go dark"));
    // The Mawar door now raises the alarm; the breathing caller is on the line.
    ASSERT_TRUE(walk_to(-9.6f, 0.6f) && walk_to(-9.6f, 2.2f) && walk_to(-4.1f, 2.2f) && open_mawar_door());
    ASSERT_TRUE(walk_to(0.5f, 2.2f) && walk_to(1.0f, 0.45f) && answer_the_telephone("the breathing caller"));
    // He stands still by the desk; seeing him starts the curtain's conversation 37.
    ASSERT_TRUE(
        wait_for([&] { return shown("lokasi_anak_kecil_tag_collider"); }, 2, "the boy standing still"));
    ASSERT_TRUE(wait_for(
        [&] {
            face(aim_point("lokasi_anak_kecil_tag_collider"));
            return shown("Panel_bg_dialog");
        },
        3, "the sight of the boy"));
    ASSERT_TRUE(wait_for(
        [&] {
            if (shown("Button_next_dialog"))
                component<Button>("Button_next_dialog").click();
            return shown("bg_merah");
        },
        30, "the lunge"));
    ASSERT_TRUE(ending_shown("Ending 2/9", 5));
    lead_on_to(2);
}

}  // namespace
}  // namespace velmora::game
