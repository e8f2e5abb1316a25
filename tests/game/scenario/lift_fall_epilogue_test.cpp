// Scenario 8.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/graphic.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Plays scenario 8, where the lift falls, and scenario 9, the epilogue after it. The fall is
// checked as one list of timed trace events, measured from the call that starts it. The epilogue
// is checked by the state of the lobby's objects, by its own timed list, and by walking the
// nurse's capsule into furniture on a living night and again as a ghost. Reading the material
// slots by name is shared by both fixtures.
class LiftFallTest : public testing::WardNight {
protected:
    std::vector<std::string> slots(const std::string& name) const {
        std::vector<std::string> names;
        for (auto* m : component<MeshRenderer>(name).materials())
            names.push_back(m ? m->name : "");
        return names;
    }
};

// Scenario 8: after the last ride the lift falls. The indicator runs back from 4 to 1 in steps of
// 0.75 s from 1.25 s on, two shakes, the scream and then the looping alarm.
TEST_F(LiftFallTest, TheLiftFallsStepByStep) {
    OPEN_NIGHT(8);
    run(14);
    // Put up by hand so that the fall has a dialogue panel to hide, which the list below expects
    // at 1.25 s.
    object("Panel_bg_dialog").set_active(true);
    // Drops what the opening ride recorded, which used the same floor indicator, so that the list
    // holds the fall alone.
    engine_.trace().clear_recorded();
    const double origin = now();
    director().lift_jatuh();
    // These four hold right after the call, before a single frame has run.
    EXPECT_TRUE(object("bg_hitam_tanggal").active_self());
    EXPECT_EQ(component<Text>("text_tanggal").text(), "*Elevator is falling down !");
    EXPECT_FALSE(object("Panel_tombol2x_controller").active_self());
    EXPECT_FALSE(CharacterControl::canMove);

    // Stops one frame short of the ending, so its events cannot mix in. As the last entry is at
    // 4.5 s, the list also shows that the listed objects do nothing more of these kinds until
    // then.
    run_until(origin + 9.5 - frame);
    // Each entry reads time since the call, kind, object, detail. ElementsAre wants exactly these
    // in this order, so one extra event from a listed object fails. The indicator shows 4 at 0.5
    // s, then 3, 2 and 1 at 1.25, 2 and 2.75 s, each 0.75 s after the last.
    EXPECT_THAT(
        timeline(origin,
                 {"tombol_lift_dalam", "audio_mesin_lift", "audio_teriak_player", "bergetar_lift_jatuh",
                  "screenShake", "lampu_lift", "badan_player", "Panel_bg_dialog", "crosshair"},
                 {"materials", "sound_one_shot", "sound_play", "impulse", "animator", "deactivated"}),
        ElementsAre("0 animator lampu_lift aksi 1", "0 deactivated crosshair",
                    "0.5 impulse bergetar_lift_jatuh", "0.5 sound_one_shot audio_mesin_lift suara_lift_jatuh",
                    "0.5 materials tombol_lift_dalam m_lift_tombol_4",
                    "1 sound_one_shot audio_teriak_player suara_teriak_lift_jatuh",
                    "1.25 materials tombol_lift_dalam m_lift_tombol_3", "1.25 deactivated Panel_bg_dialog",
                    "2 materials tombol_lift_dalam m_lift_tombol_2",
                    "2.75 materials tombol_lift_dalam m_lift_tombol_1", "3.5 impulse screenShake",
                    "3.5 animator badan_player aksi 2", "4 animator lampu_lift aksi 3",
                    "4.5 sound_play audio_teriak_player suara_alarm_jatuh"));
    EXPECT_TRUE(logged("getar"));
    EXPECT_TRUE(component<AudioSource>("audio_teriak_player").loop());
    EXPECT_TRUE(component<Animator>("badan_player").enabled());
    // started_at is negative for a sequence that has not begun. The alarm came at 4.5 s, and 5 s
    // more make 9.5 s.
    EXPECT_LT(started_at("proses_game_over_skenario_8"), 0) << "the alarm sounds 5 s before the ending";
    run_until(origin + 9.5 + frame);
    EXPECT_NEAR(started_at("proses_game_over_skenario_8") - origin, 9.5, frame / 2);
}

// Language 2 stands for values other than 0 and 1, and gets the English caption.
TEST_F(LiftFallTest, TheFallsCaptionIsIndonesianOnlyForLanguageOne) {
    for (const auto& [bahasa, caption] :
         {std::pair{1, "*Lift terjatuh !"}, std::pair{0, "*Elevator is falling down !"},
          std::pair{2, "*Elevator is falling down !"}}) {
        // The night is opened anew for each language, so a caption left by the one before cannot
        // pass for the new one.
        OPEN_NIGHT(8, bahasa);
        director().lift_jatuh();
        EXPECT_EQ(component<Text>("text_tanggal").text(), caption);
    }
}

// Adds a walk that goes through the capsule alone, with no frame run between the moves, so that
// the same approach can be repeated on two nights and compared.
class EpilogueTest : public LiftFallTest {
protected:
    // Walks the nurse's capsule up to 3 m along `way` (a floor axis), starting 1.5 m before the
    // object's middle; returns where she stopped, measured along `way` from that middle.
    float walk_into(const std::string& name, glm::vec3 way) {
        GameObject& nurse = object("player");
        auto& capsule = component<CharacterController>("player");
        const glm::vec3 middle = object(name).position();
        glm::vec3 from = middle - 1.5f * way;
        // The height stays the nurse's own, as the middle of the object may lie above or below
        // hers.
        from.y = nurse.position().y;
        nurse.set_position(from);
        // Sixty moves of 0.05 m make 3 m, so from -1.5 m a free walk would end at +1.5 m. Anything
        // less means that something stopped her.
        for (int i = 0; i < 60; ++i)
            capsule.move(0.05f * way);
        return glm::dot(nurse.position() - middle, way);
    }
};

TEST_F(EpilogueTest, TheDeadNurseStandsInTheLobbyTheNextEvening) {
    OPEN_NIGHT(9);
    // Negative means that the opening lift ride does not start on this night.
    EXPECT_LT(started_at("proses_lift_naik"), 0);
    // The normal clock hands must be gone from the scene, not just hidden; the set with "mati"
    // takes their place.
    EXPECT_TRUE(destroyed("jarum_jam_dinding_normal"));
    EXPECT_FALSE(destroyed("jarum_jam_dinding_mati"));
    EXPECT_TRUE(object("jarum_jam_dinding_mati").active_self());
    EXPECT_EQ(component<Text>("text_tanggal").text(), "September 19 2018, 07.42 pm");
    EXPECT_EQ(object("player").local_position(), object("lokasi_player_sudah_mati").local_position());
    // glm takes w first, so this is the identity: she stands unturned.
    EXPECT_EQ(object("player").rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(object("police_line").active_self());
    EXPECT_FALSE(object("box_collider_meja_lobby").active_self());
    EXPECT_FLOAT_EQ(director().sc_Raycast->maxDistance, 1.5f);

    auto& talk = component<BoxCollider>("Cube_ngobrol_sama_cewek");
    EXPECT_EQ(talk.size(), glm::vec3(0.5f));
    EXPECT_EQ(talk.center(), glm::vec3(-0.3f, 0, 0));
    EXPECT_EQ(object("Cube_ngobrol_sama_cewek").tag(), "orang");
    for (const char* name : {"pintu_kamar_mandi", "pintu_kamar_mawar", "Cube_tombol_on_off_kamar_kosong",
                             "Cube_tombol_on_off_kamar_mandi"}) {
        EXPECT_EQ(object(name).tag(), "Untagged") << name;
    }
    EXPECT_EQ(slots("elevator_sign")[0], "m_lift_sign_rusak");
    EXPECT_EQ(slots("mesh_cewek_penunggu_nenek")[0], "m_cewek_baju_putih");
    EXPECT_EQ(slots("mesh_nenek")[0], "m_nenek_baju_cream");
    EXPECT_THAT(slots("mesh_banner"), ElementsAre("m_banner_logo", "m_banner_inggris"))
        << "English keeps the scene's";
}

TEST_F(EpilogueTest, InIndonesianTheDateAndTheBannerAreIndonesian) {
    OPEN_NIGHT(9, 1);
    EXPECT_EQ(component<Text>("text_tanggal").text(), "19 September 2018, pukul 19.42 WIB");
    // Only the second slot follows the language; the logo in the first stays as in English.
    EXPECT_THAT(slots("mesh_banner"), ElementsAre("m_banner_logo", "m_banner_indo"));
}

TEST_F(EpilogueTest, TheOpeningFreesTheNurseWhileTheDateCardIsStillUp) {
    OPEN_NIGHT(9);
    const double origin = started_at("proses_player_mati_mulai");
    // A negative start would make every time below meaningless, so the test ends here if the
    // opening never began.
    ASSERT_GE(origin, 0);
    // One frame past 8.25 s so that the card's going down is in the list. The crosshair is back 7
    // s before that, at 1.25 s.
    run_until(origin + 8.25 + frame);
    EXPECT_THAT(
        timeline(origin, {"crosshair", "bg_hitam_tanggal", "jarum_jam_mati", "jarum_menit_mati"},
                 {"activated", "deactivated", "tween_played"}),
        ElementsAre("0 deactivated crosshair", "1.25 activated crosshair", "3.25 tween_played jarum_jam_mati",
                    "3.25 tween_played jarum_menit_mati", "8.25 deactivated bg_hitam_tanggal"));
}

TEST_F(EpilogueTest, TheGhostWalksThroughTheFurnitureButNotThroughWalls) {
    // Each piece stands against a wall; the nurse walks at it, towards that wall.
    const struct {
        const char* name;
        // Must be a floor axis of length 1, because walk_into both scales its steps by it and
        // measures along it.
        glm::vec3 way;
    } furniture[] = {{"kursi_lobby", {1, 0, 0}},
                     {"dispenser", {1, 0, 0}},
                     {"tempat_sampah", {1, 0, 0}},
                     {"kursi_roda", {-1, 0, 0}}};
    OPEN_NIGHT(0);
    // Kept as plain distances, since opening night 9 replaces the scene in which they were
    // measured.
    std::vector<float> alive;
    for (const auto& f : furniture)
        alive.push_back(walk_into(f.name, f.way));

    OPEN_NIGHT(9);
    run(2);
    for (std::size_t i = 0; i < std::size(furniture); ++i) {
        SCOPED_TRACE(furniture[i].name);
        const float dead = walk_into(furniture[i].name, furniture[i].way);
        // The distances are signed, negative on the near side of the object's middle. If the
        // living nurse stops at -0.6 m, the dead one must get beyond -0.3 m, yet stay under 1.4 m,
        // short of the 1.5 m of a free walk.
        EXPECT_LT(alive[i], -0.3f) << "the living nurse stops in front of it";
        EXPECT_GT(dead, alive[i] + 0.3f) << "the dead one goes on into it";
        EXPECT_LT(dead, 1.4f) << "until the wall behind it stops her";
    }
    // Also covers pieces she was not walked into, such as the doors. Being a trigger is what lets
    // the capsule pass.
    for (const char* name : {"kursi_lobby", "dispenser", "kursi_roda", "pintu_kamar_mawar",
                             "pintu_kamar_mandi", "tempat_sampah", "ngalangin_masuk", "kusen_rs_melati_1"}) {
        EXPECT_TRUE(component<BoxCollider>(name).is_trigger()) << name;
    }
    // Counted so that the loop cannot pass by finding no wall at all, for example after the
    // objects are renamed.
    int walls = 0;
    for (auto* o : engine_.scene()->objects()) {
        if (!o->name().starts_with("tembok") && !o->name().starts_with("dinding"))
            continue;
        for (auto* box : o->get_components<BoxCollider>()) {
            ++walls;
            EXPECT_FALSE(box->is_trigger()) << o->name();
        }
    }
    EXPECT_GT(walls, 0);
}

}  // namespace
}  // namespace velmora::game
