// The ward conversation in the real ward: a visit to the bedside played through the interaction button
// and the next-line button, with the ward's own tray, door closer, daughter and stored keys; the last
// night's broader nurse; the seventh night's flashback with the real mother and her son.

#include <gtest/gtest.h>

#include <string>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_ibu.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/dialogue_box.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game::testing {
namespace {

class WardConversationInTheWard : public WardNight {
protected:
    void SetUp() override { CharacterControl::canMove = true; }
    void TearDown() override { CharacterControl::canMove = true; }

    br_sc_interak_nenek& nenek() { return component<br_sc_interak_nenek>("Cube_ngobrol_sama_cewek"); }
    br_sc_raycast& ray() { return component<br_sc_raycast>("MainCamera_player"); }
    std::string prompt() { return nenek().text_enter_next->text(); }

    // As the nurse does: the prompt names the box, the interact button acts on it.
    void use(const std::string& name) {
        ray().nama_interact = name;
        ray().fungsi_tombol_interak();
    }
    // Presses the on-screen next button at every prompt until the conversation closes.
    int play_through() {
        int lines = 0;
        for (double waited = 0.0; nenek().ada_dialog && waited < 120.0; waited += frame) {
            if (prompt() == dialogue_box::prompt_next && !nenek().sekali) {
                ++lines;
                ray().fungsi_tombol_next_dialog_universal();
            }
            step(1, frame);
        }
        return lines;
    }
};

TEST_F(WardConversationInTheWard, TheFirstVisitOfTheSecondNightTakesTheTrayAndLeavesTheBathroomNoiseStored) {
    OPEN_NIGHT(1);
    run(14.0);
    object("Cube_ngobrol_sama_cewek").set_tag("orang");
    use("Cube_ngobrol_sama_cewek");
    EXPECT_EQ(ray().jenis_dialog, "cewek");
    EXPECT_TRUE(object("Panel_bg_dialog").active_self());
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(object("hp").active_self()) << "the daughter puts her phone away";

    EXPECT_EQ(play_through(), 5);
    EXPECT_FALSE(object("Panel_bg_dialog").active_self());
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self());
    EXPECT_TRUE(object("Cube_penutup_pintu").active_self());
    EXPECT_TRUE(object("Cube_pemuncul_nampan_di_meja").active_self());
    EXPECT_EQ(engine_.prefs().get_int(keys::ada_suara_di_kamar_mandi), 1);
    run(2.1);
    EXPECT_TRUE(destroyed("nampan_obat"));
    EXPECT_TRUE(object("hp").active_self()) << "and takes it up again";
    EXPECT_EQ(nenek().id_dialog, 1);
}

TEST_F(WardConversationInTheWard, TheLastNightsNurseIsBroaderFromTheStart) {
    OPEN_NIGHT(8);
    EXPECT_FLOAT_EQ(object("player").get_component<CharacterController>()->radius(), 0.5f);
    OPEN_NIGHT(7);
    EXPECT_FLOAT_EQ(object("player").get_component<CharacterController>()->radius(), 0.3f);
}

TEST_F(WardConversationInTheWard, TheFlashbackBringsTheMotherAndHerSonAndTheMotherRisesBeforeSheSpeaks) {
    OPEN_NIGHT(7);
    run(14.0);
    component<br_sc_ibu>("ibu").tempatkan_ibu_dan_anak_untuk_flashback();
    ray().adegan_flashback();
    EXPECT_EQ(nenek().id_dialog, 17);
    EXPECT_TRUE(component<AudioSource>("audio_musik").is_playing());
    EXPECT_EQ(play_through(), 28);
    EXPECT_TRUE(object("ibu").active_self());
    EXPECT_TRUE(object("anak_kecil").active_self());
    EXPECT_FALSE(CharacterControl::canMove);
    const double closed_at = now();
    while (now() - closed_at < 8.0 + frame / 2)
        step(1, frame);
    EXPECT_EQ(component<Animator>("ibu").get_integer("aksi"), 5);
    EXPECT_EQ(nenek().id_dialog, 18);
    EXPECT_EQ(nenek().text_nama_orang->text(), "Mother:");
}

}  // namespace
}  // namespace velmora::game::testing
