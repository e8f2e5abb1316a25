// The patient's daughter at the bedside.

#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/rig.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/common/material_swap.h"
#include "game/player/CharacterControl.h"

namespace velmora::game {

using T = br_sc_gerakan_cewek_penunggu_nenek;

void T::set_rig_weight(float weight) {
    if (auto* rig = rig_head->get_component<Rig>())
        rig->set_weight(weight);
}

// Copies the marker's local position but not its rotation: the caller gives the heading, so
// turning a marker in the scene does not turn her.
void T::stand_at(GameObject* marker, float yaw) {
    game_object().set_local_position(marker->local_position());
    game_object().set_euler({0.0f, yaw, 0.0f});
}

// Starts her seated with the phone and with the agent off, so the placements by stand_at() are not
// disturbed by navigation until the walk to the lift.
void T::start() {
    audio_s->set_enabled(false);
    anim_cc_cewek_penunggu_nenek = game_object().get_component<Animator>();
    hp->set_active(true);
    set_rig_weight(0.0f);
    navMeshAgent->set_enabled(false);
    ganti_tampilan_hp();
    Plane_bayangan->set_active(false);
}

void T::ganti_tampilan_hp() {
    Material* screens[] = {m_hp_cewe_1, m_hp_cewe_2, m_hp_cewe_3, m_hp_cewe_4};
    // The bounds follow the four entries of the array, so adding a screen means changing both.
    swap_material(*mesh_hp, 0, screens[random().range(0, 4)]);
}

void T::megang_hp() {
    set_rig_weight(0.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 0);
    hp->set_active(true);
    ganti_tampilan_hp();
}

void T::tidak_megang_hp() {
    set_rig_weight(1.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 1);
    hp->set_active(false);
}

void T::melihat_keluar_kamar_nenek() {
    stand_at(lokasi_cewek_depan_kamar_nenek, 0.0f);
    set_rig_weight(1.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 2);
    hp->set_active(false);
    Plane_bayangan->set_active(true);
}

void T::cewek_ada_di_lobby() {
    stand_at(lokasi_cewek_depan_lobby, 180.0f);
    set_rig_weight(1.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 2);
    Cube_ngobrol_sama_cewek->set_tag("Finish");
    hp->set_active(false);
}

void T::nenek_mati() {
    set_rig_weight(0.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 4);
    stand_at(lokasi_cewek_menangis, 90.0f);
}

// The agent is enabled here, while the sequence gives it a destination only after its one-second
// wait, so it is already on by then.
void T::cewek_pergi_ke_lift() {
    start_sequence("proses_cewek_pergi_ke_lift", proses_cewek_pergi_ke_lift());
    navMeshAgent->set_enabled(true);
    mau_ke_lift = true;
    audio_s->set_enabled(true);
}

void T::keluarkan_joysticknya() {
    characterControl->bisa_gerak(true);
    Plane_bayangan->set_active(true);
}

Sequence T::proses_cewek_pergi_ke_lift() {
    target = tombol_lift;
    co_await wait(1.0);
    set_rig_weight(0.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 3);
    navMeshAgent->set_destination(target->position());
    // Raised only once the destination is set. Until then update() must not take an agent without
    // a path for one that has arrived.
    ada_target = true;
}

void T::update() {
    if (!mau_ke_lift || sekali)
        return;
    debug_log("sss:" + std::to_string(navMeshAgent->remaining_distance()) +
              ",s:" + std::to_string(navMeshAgent->stopping_distance()));
    // Arrival means the remaining distance is no longer above the stopping distance and a target
    // is set. With a stopping distance of 0.5, a remaining 0.8 keeps her walking and 0.4 counts as
    // arrived.
    if (navMeshAgent->remaining_distance() > navMeshAgent->stopping_distance() || !ada_target)
        return;
    navMeshAgent->set_speed(0.0f);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 2);
    ada_target = false;
    audio_s->set_enabled(false);
    audio_suara_tombol_lift->set_loop(false);
    audio_suara_tombol_lift->set_clip(suara_tombol_lift);
    audio_suara_tombol_lift->play();
    audio_suara_pintu_lift->set_volume(0.1f);
    if (id_jalan == 0)
        start_sequence("masuk_lift", masuk_lift());
    // From here update() returns at once, so the second leg, into the lift, is ended by the waits
    // in masuk_lift() and not by a distance test.
    sekali = true;
}

// Second leg, on fixed times: the door gets action 1, she sets off 2 s later, and after 3 s more
// her sound goes off and the door gets action 2. A longer way in needs a longer second wait.
Sequence T::masuk_lift() {
    audio_s->set_enabled(true);
    id_jalan = 1;
    pintu_lift->set_integer("aksi", 1);
    audio_suara_pintu_lift->play_one_shot(suara_pintu_lift);
    co_await wait(2.0);
    anim_cc_cewek_penunggu_nenek->set_integer("aksi", 3);
    // update() set the speed to zero on arrival at the button, so without this line she would not
    // move to the new destination.
    navMeshAgent->set_speed(2.0f);
    target = Cube_cewek_melihat_dalam_lift;
    navMeshAgent->set_destination(target->position());
    ada_target = true;
    co_await wait(3.0);
    audio_s->set_enabled(false);
    pintu_lift->set_integer("aksi", 2);
    audio_suara_pintu_lift->play_one_shot(suara_pintu_lift);
}

VELMORA_COMPONENT(br_sc_gerakan_cewek_penunggu_nenek);

}  // namespace velmora::game
