// The father's ghost.

#include "game/characters/br_sc_gerakan_bapak.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/rig.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "game/characters/br_sc_ibu.h"

namespace velmora::game {
namespace {

void play_once(AudioSource& source, AudioClip* clip) {
    source.set_clip(clip);
    source.set_loop(false);
    source.play();
}

}  // namespace

void br_sc_gerakan_bapak::bapak_siap_menghajar_player() {
    start_sequence("menghajar_player", menghajar_player());
}

// Rearms the kick: update() lowers lg_tendang and has this run 1.07 s later.
void br_sc_gerakan_bapak::lg_tendang_ke_true() {
    lg_tendang = true;
}

// The beating runs on fixed waits. Counted from the start: punch at 1.6 s, moved to the marker at
// 1.85 s, kick pose at 3.6 s, first kick sound at 4.1 s, repeating kicks from 5.1 s, game over at
// 10.1 s, end of the kicks at 18.1 s. Changing one wait shifts everything after it.
Sequence br_sc_gerakan_bapak::menghajar_player() {
    if (auto* controller = player->get_component<CharacterController>())
        controller->set_radius(0.1f);
    if (auto* rig = rig_head->get_component<Rig>())
        rig->set_weight(1.0f);
    navMeshAgent->set_destination(player->position());
    anim_cc_bapak->set_integer("aksi", 3);
    co_await wait(1.1);
    anim_cc_bapak->set_integer("aksi", 4);
    navMeshAgent->set_speed(0.0f);
    co_await wait(0.5);
    play_once(*audio_s_1, suara_pukul);
    kamera_getar_krn_dihajar->generate_impulse();
    anim_cc_player->set_enabled(true);
    anim_cc_player->set_integer("aksi", 3);
    co_await wait(0.25);
    navMeshAgent->set_destination(Cube_lok_bapak_tendang->position());
    // The agent goes off before his position is written by hand, so path following does not
    // compete with the placement.
    navMeshAgent->set_enabled(false);
    game_object().set_local_position(Cube_lok_bapak_tendang->local_position());
    play_once(*audio_s_2, suara_teriak_dipukul);
    co_await wait(1.75);
    game_object().set_local_position(Cube_lok_bapak_tendang->local_position());
    anim_cc_bapak->set_integer("aksi", 5);
    co_await wait(0.5);
    play_once(*audio_s_1, suara_tendang);
    co_await wait(1.0);
    lg_tendang = true;
    co_await wait(5.0);
    sc_Ibu->game_over_skenario_9();
    // That game over spends 3 s on its opening and 5 s on its panel, so the kicks go on behind
    // both.
    co_await wait(8.0);
    selesai = true;
}

// Plays one kick for each time lg_tendang is found raised. A timer still pending when selesai is
// set raises the flag without effect.
void br_sc_gerakan_bapak::update() {
    if (!lg_tendang || selesai)
        return;
    play_once(*audio_s_1, suara_tendang);
    kamera_getar_krn_ditendang->generate_impulse();
    lg_tendang = false;
    invoke(&br_sc_gerakan_bapak::lg_tendang_ke_true, 1.07);
}

VELMORA_COMPONENT(br_sc_gerakan_bapak);

}  // namespace velmora::game
