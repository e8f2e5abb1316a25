// What the director asks of the mother.

#include <string>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

// What the director asks of the mother: to wait at the lift, to hide in the bathroom, and the last
// numbered ending at the bottom of the fallen lift.
class DirectorMotherTest : public testing::WardNight {};

// Scenario 4: she already stands in front of the lift 1.25 s into the ride, behind the date card.
TEST_F(DirectorMotherTest, InScenarioFourTheMotherWaitsInFrontOfTheLift) {
    OPEN_NIGHT(4);
    const double origin = started_at("proses_lift_naik");
    run_until(origin + 1.25 - frame);
    EXPECT_NE(object("ibu").local_position(), object("lokasi_ibu_di_depan_lift").local_position());
    run_until(origin + 1.25);
    EXPECT_TRUE(object("ibu").active_in_hierarchy());
    EXPECT_EQ(object("ibu").local_position(), object("lokasi_ibu_di_depan_lift").local_position());
    EXPECT_TRUE(object("bg_hitam_tanggal").active_self());
}

TEST_F(DirectorMotherTest, OnOtherNightsSheIsNotAtTheLift) {
    for (int skenario : {0, 3, 7, 8}) {
        SCOPED_TRACE(skenario);
        OPEN_NIGHT(skenario);
        run(14);
        EXPECT_NE(object("ibu").local_position(), object("lokasi_ibu_di_depan_lift").local_position());
    }
}

TEST_F(DirectorMotherTest, TheTrailOfBloodLeadsToTheMotherInTheBathroom) {
    OPEN_NIGHT(2);
    run(14);
    director().lantai_berdarah();
    EXPECT_TRUE(director().bool_lantai_berdarah);
    EXPECT_TRUE(object("jejak_berdarah").active_self());
    EXPECT_EQ(component<MeshRenderer>("keset").material(0)->name, "m_keset_berdarah");
    EXPECT_TRUE(object("tirai_panjang_depan_ruang_nenek").active_self());
    EXPECT_EQ(object("tirai_panjang_depan_ruang_nenek").tag(), "benda");
    EXPECT_FALSE(object("tirai_pendek_ruang_nenek").active_self());
    EXPECT_TRUE(object("ibu").active_in_hierarchy());
    EXPECT_EQ(object("ibu").local_position(), object("lokasi_ibu_di_kamar_mandi").local_position());
}

// The fall hands over to "Ending 9/9" at 9.5 s; the alarm keeps ringing; the lead-on button then
// goes to the start menu, where the bonus ending waits.
TEST_F(DirectorMotherTest, TheFallEndsInTheNinthEnding) {
    OPEN_NIGHT(8);
    run(14);
    const double origin = now();
    director().lift_jatuh();
    run_until(origin + 9.5 - frame);
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 8);
    run(20);
    EXPECT_EQ(component<Text>("text_ending_ke_brp").text(), "Ending 9/9");
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 9);
    EXPECT_TRUE(component<AudioSource>("audio_teriak_player").is_playing());
    EXPECT_EQ(component<AudioSource>("audio_teriak_player").clip()->name, "suara_alarm_jatuh");

    ASSERT_TRUE(object("text_to_back_menu").active_in_hierarchy());
    component<Button>("text_to_back_menu").click();
    step(1, frame);
    EXPECT_EQ(engine_.scene()->name(), "scene_menu_awal");
}

}  // namespace
}  // namespace velmora::game
