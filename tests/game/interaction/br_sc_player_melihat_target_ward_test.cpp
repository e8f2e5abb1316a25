// The look triggers in the real ward, for the boxes whose story reaches into the director.

#include <cmath>
#include <string>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/scenario/ward_night.h"

namespace velmora::game::testing {
namespace {

// A fatal assertion inside a helper leaves only that helper, not the test. The wrapper stops the
// test as well, so nothing goes on with a night that failed to open. Tests should use this and not
// call open_free directly.
#define OPEN_FREE(skenario) ASSERT_NO_FATAL_FAILURE(open_free(skenario))

// The look triggers in the real ward, for the boxes whose story reaches into the director, the
// telephone and the ward conversation. Each night is opened, its opening ride run out, and the nurse
// put straight into the box, as if she had walked there.
class WardTriggersTest : public WardNight {
protected:
    void open_free(int skenario) {
        OPEN_NIGHT(skenario);
        run(14.0);
        looks_ = &component<br_sc_player_melihat_target>("player");
        // Drops what the opening recorded, so started, lasted and the log checks count from the
        // moment she is free.
        engine_.trace().clear_recorded();
    }

    // Valid only after open_free has looked the component up; before that looks_ is null.
    br_sc_player_melihat_target& looks() { return *looks_; }
    CharacterControl& body() { return component<CharacterControl>("player"); }
    br_sc_raycast& ray() { return component<br_sc_raycast>("MainCamera_player"); }
    br_sc_interak_nenek& nenek() { return component<br_sc_interak_nenek>("Cube_ngobrol_sama_cewek"); }

    // Shows the box as the story does, then puts her in it and lets the physics notice.
    void enter(const std::string& box) {
        GameObject& kotak = object(box);
        // Shown on every entry, even if the story has hidden the box since. A second entry without
        // effect therefore proves that the component remembers the first one, not that the box was
        // gone.
        kotak.set_active(true);
        const glm::vec3 at = kotak.position();
        object("player").set_position({at.x, 0.225f, at.z});
        step(1, frame);
    }
    // Out into the lobby, clear of every box.
    void leave() {
        object("player").set_position({6.0f, 0.225f, -1.5f});
        step(1, frame);
    }

    int started(const std::string& sequence) const {
        int count = 0;
        for (const auto& e : engine_.trace().recorded())
            count += e.kind == "sequence_started" && e.detail.value("name", "") == sequence ? 1 : 0;
        return count;
    }
    // How long the last run of the named sequence of the director lasted.
    double lasted(const std::string& sequence) const {
        // Later events overwrite earlier ones, so the last start and the last end count: a start
        // at 3 s and an end at 15 s give 12. A sequence that never ran gives 0, and one that
        // started without any recorded end gives a negative number; both fall below the lower
        // bounds the tests use.
        double from = -1, to = -1;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.detail.value("name", "") != sequence)
                continue;
            if (e.kind == "sequence_started")
                from = e.time;
            if (e.kind == "sequence_ended")
                to = e.time;
        }
        return to - from;
    }

    br_sc_player_melihat_target* looks_ = nullptr;
};

TEST_F(WardTriggersTest, TheLiftCloserShutsTheLiftBehindHerAndStartsTheNightOnce) {
    OPEN_FREE(0);
    enter("Cube_penutup_lift");
    EXPECT_EQ(component<Animator>("pintu_lift").get_integer("aksi"), 2);
    auto& pintu = component<AudioSource>("pintu_lift");
    EXPECT_TRUE(pintu.is_playing());
    EXPECT_EQ(pintu.clip()->name, "suara_pintu_lift");
    EXPECT_FALSE(pintu.loop());
    EXPECT_EQ(ray().maxDistance, 1.5f);
    EXPECT_TRUE(looks().sekali_lift);
    EXPECT_EQ(started("mulai"), 1) << "the night's telephone delay";

    leave();
    // A marker: a second closing would set the reach back to 1.5.
    ray().maxDistance = 3.0f;
    enter("Cube_penutup_lift");
    EXPECT_EQ(started("mulai"), 1) << "the lift closes only once a night";
    EXPECT_EQ(ray().maxDistance, 3.0f);
}

TEST_F(WardTriggersTest, TheCorridorDoorCloserAsksForTheInfusionAfterTheNightsDelay) {
    // The long delay counts only from the later nights on: with biar_lama set, scenario 3 still
    // draws 10 to 14 s, while scenarios 6 and 7 take exactly 20 s. Scenario 6 appears twice to
    // show that there the flag alone decides.
    const struct {
        int skenario;
        bool biar_lama;
        // The delay of the request on the pass after the chair's (scenarios 5 to 7 offer it first).
        int lama_min, lama_max;
        bool senandung;
    } rows[] = {
        {2, false, 10, 14, false}, {3, true, 10, 14, false}, {6, false, 10, 14, false},
        {6, true, 20, 20, false},  {7, true, 20, 20, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("scenario " + std::to_string(row.skenario) + (row.biar_lama ? ", long delay" : ""));
        OPEN_FREE(row.skenario);
        looks().biar_lama = row.biar_lama;
        // From scenario 5 on the first pass is spent on the chair and starts no request. The
        // closer then has to be armed again, and the 2 s let the doors settle before the pass that
        // is measured.
        if (row.skenario >= 5) {
            object("kursi_lobby").set_tag("Untagged");
            enter("Cube_penutup_pintu");
            EXPECT_EQ(object("kursi_lobby").tag(), "benda") << "the first pass offers the lobby chair";
            EXPECT_EQ(started("proses_nenek_minta_infus"), 0);
            leave();
            looks().penutup_pintu_berfungsi_lg();
            run(2.0);
        }
        engine_.trace().clear_recorded();
        enter("Cube_penutup_pintu");
        EXPECT_EQ(started("proses_nenek_minta_infus"), 1);
        EXPECT_EQ(logged("ADd"), row.senandung);
        const auto& hummed = component<AudioSource>("audio_efek_pemicu").one_shots();
        EXPECT_EQ(!hummed.empty() && hummed.back().clip->name == "suara_senandung", row.senandung);
        // Outlasts the longest delay of 20 s, so the end of the sequence is in the trace before
        // its length is taken.
        run(21.0);
        const double lama = lasted("proses_nenek_minta_infus");
        EXPECT_GE(lama, row.lama_min - 1e-9);
        EXPECT_LE(lama, row.lama_max + 1e-9);
        EXPECT_NEAR(lama, std::round(lama), 1e-9) << "a whole number of seconds";
    }
}

TEST_F(WardTriggersTest, TheGlitchBoxMakesTheGrandmothersDoorHerLastAndSlowsTheNurse) {
    for (int skenario : {6, 7}) {
        SCOPED_TRACE("scenario " + std::to_string(skenario));
        OPEN_FREE(skenario);
        enter("Cube_pemuncul_glith");
        EXPECT_TRUE(object("canvas_glith").active_self());
        EXPECT_EQ(object("pintu_kamar_mawar").tag(), "Finish");
        EXPECT_EQ(body().walkingSpeed, 1.0f);
        EXPECT_EQ(body().runningSpeed, 1.0f);
        auto& tawa = component<AudioSource>("audio_tawa_suster");
        EXPECT_TRUE(tawa.is_playing()) << "the nurse's laugh fades in";
        // The ending box belongs to scenario 6 alone; in scenario 7 the same glitch must leave it
        // hidden.
        EXPECT_EQ(object("Cube_ending_skenario_6").active_self(), skenario == 6);
        EXPECT_EQ(component<Animator>("cewek").get_integer("aksi"), 4)
            << "the daughter finds her mother dead";
        EXPECT_TRUE(object("Image_glitch_1").active_self()) << "the laughing glitch runs";

        leave();
        // Takes the glitch away first, so that a canvas still hidden after the second entry shows
        // that the box did nothing.
        looks().hilangkan_glitch();
        enter("Cube_pemuncul_glith");
        EXPECT_FALSE(object("canvas_glith").active_self()) << "once a night";
    }
}

TEST_F(WardTriggersTest, TheSixthNightsEndingBoxHidesTheTaskAndEndsTheNightOnce) {
    OPEN_FREE(6);
    // Shown beforehand, so that hiding it is a visible effect of the entry.
    object("bg_hitam_taskbar").set_active(true);
    enter("Cube_ending_skenario_6");
    EXPECT_FALSE(object("bg_hitam_taskbar").active_self());
    EXPECT_TRUE(looks().sekali_ending_6);
    EXPECT_EQ(started("proses_game_over_skenario_6"), 1);
    leave();
    enter("Cube_ending_skenario_6");
    EXPECT_EQ(started("proses_game_over_skenario_6"), 1);
}

TEST_F(WardTriggersTest, InTheBrokenLiftTheSignalAndTheBlockerFreezeHerAndStartTheirScenes) {
    OPEN_FREE(8);
    auto& hand = object("tangan_dan_hp_suster");
    hand.set_active(true);
    enter("Cube_dapat_sinyal");
    EXPECT_EQ(hand.get_component<MeshRenderer>()->material(1)->name, "m_hp_ada_sinyal");
    EXPECT_TRUE(destroyed("Cube_dapat_sinyal"));
    EXPECT_EQ(body().lookSpeed, 0.0f);
    EXPECT_EQ(body().walkingSpeed, 0.0f);
    EXPECT_FALSE(object("Panel_tombol2x_controller").active_self());
    EXPECT_FALSE(component<FixedTouchField>("touch_screen").Pressed);
    EXPECT_EQ(nenek().id_dialog, 136);
    EXPECT_TRUE(object("Cube_pembatas_lift_setengah_kebuka").active_self());

    looks().menutup_telepon();
    // Checked before the next enter, which would show the blocker itself and so mask a missing
    // activation by the hang-up.
    EXPECT_TRUE(object("Cube_penghalang_jalan_di_lift").active_self());
    // The signal box has already set the speed to 0. Giving it back lets the check below prove
    // that the blocker freezes her on its own.
    body().walkingSpeed = 4.0f;
    enter("Cube_penghalang_jalan_di_lift");
    EXPECT_TRUE(destroyed("Cube_penghalang_jalan_di_lift"));
    EXPECT_EQ(body().walkingSpeed, 0.0f);
    EXPECT_EQ(object("Cube_kepala_cewek_2").tag(), "benda");
    EXPECT_TRUE(object("cewek_2").active_self()) << "the ghost girl holds her legs";
    EXPECT_EQ(nenek().id_dialog, 138);
}

TEST_F(WardTriggersTest, InTheEpilogueTheGhostsTalkingBoxGivesTheLookBack) {
    OPEN_FREE(9);
    EXPECT_FALSE(looks().bisa_menyentuh_collider);
    EXPECT_FALSE(ray().enabled());
    // Fatal on purpose: the last check expects these controls to stay up, which means nothing
    // unless they were up before the scene.
    ASSERT_TRUE(object("Panel_tombol2x_controller").active_self()) << "the opening gave her the controls";
    enter("Cube_berbicara_saat_jadi_hantu");
    EXPECT_TRUE(ray().enabled());
    EXPECT_EQ(body().walkingSpeed, 0.0f);
    EXPECT_EQ(ray().maxDistance, 4.0f);
    EXPECT_FALSE(object("Cube_berbicara_saat_jadi_hantu").active_self());
    EXPECT_EQ(nenek().id_dialog, 145) << "her scene starts at the next talk";
    // The look comes back as it was at the scene's start; the controls she needs to talk stay up.
    step(2, frame);
    EXPECT_TRUE(object("Panel_tombol2x_controller").active_self());
}

}  // namespace
}  // namespace velmora::game::testing
