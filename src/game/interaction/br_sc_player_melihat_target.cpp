// Sits on the player.

#include "game/interaction/br_sc_player_melihat_target.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/material_swap.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/lighting/br_sc_animasi_glitch_sendiri.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {
namespace {

// Turns the player's contact with named trigger boxes into story steps: doors and the lift move,
// objects appear, dialogue starts and the reach of sc_Raycast changes. Entering a box leads to
// masuk_kotak, which picks the step by the box's name; staying and leaving handle the bathroom
// sound, the watching area and the lift. The flag bisa_menyentuh_collider gates all three, and the
// sekali flags keep steps from repeating. Steps that need time finish through invoke or a
// sequence. Apart from the boxes, update turns the body towards a target until it is told to stop.
constexpr int skenario_epilog = 9;
constexpr int skenario_suara_kamar_mandi = 1;
// Slot of the phone's screen on the hand model.
constexpr int slot_layar_hp = 1;
constexpr float tinggi_nampan_kedua = 0.015f;
// Values for the lift animator's integer "aksi"; they have to agree with the transitions set up in
// that animator.
constexpr int aksi_lift_buka = 1;
constexpr int aksi_lift_tutup = 2;
constexpr int dialog_dapat_sinyal = 136;
constexpr int dialog_dipegangi_di_lift = 138;
constexpr int dialog_jadi_hantu = 145;
constexpr int infus_lama = 20;

// The object passed must carry a sc_buka_pintu, as the component is used without a null test.
void tutup(GameObject* pintu) {
    pintu->get_component<sc_buka_pintu>()->menutup_pintu();
}

}  // namespace

// Read from the store on each call, so a box entered after the number changes already follows the
// new scenario.
int br_sc_player_melihat_target::id_skenario() const {
    return prefs().get_int(keys::id_skenario);
}

// --- scene start and every frame -------------------------------------------------------------------

void br_sc_player_melihat_target::start() {
    if (id_skenario() == skenario_epilog) {
        // The epilogue: nothing can be used until the ghost nurse reaches her talking box. The look
        // is held back in the first frame, not here: switched off before its own scene start had run,
        // it would run that start when the box gives it back and hide the on-screen controls then.
        bisa_menyentuh_collider = false;
        pandangan_ditahan = true;
    } else {
        bisa_menyentuh_collider = true;
    }
    // Everything a later step reveals is hidden first, whatever state the scene was saved in. The
    // bathroom box is the one exception, switched on again below for its own scenario.
    cube_mendengar_suara_di_kamar_mandi->set_active(false);
    // The second tray takes its place from the first, raised by 0.015: with the first at a local
    // height of 0.8 it lies at 0.815. Both positions are local, so the trays need the same parent
    // for this to hold.
    nampan_di_meja_2->set_local_position(nampan_di_meja_1->local_position() +
                                         glm::vec3(0.0f, tinggi_nampan_kedua, 0.0f));
    Cube_ending_skenario_6->set_active(false);
    nampan_di_meja_1->set_active(false);
    nampan_di_meja_2->set_active(false);
    Cube_pemuncul_nampan_di_meja->set_active(false);
    Cube_pembuka_lift_setengah->set_active(false);
    Cube_penghalang_jalan_di_lift->set_active(false);
    Cube_pembatas_lift_setengah_kebuka->set_active(false);
    canvas_glitch->set_active(false);
    Cube_kepala_ibu->set_active(false);
    audio_suara_di_kamar_mandi->set_enabled(false);
    nengok = false;
    sekali_3 = false;
    if (id_skenario() == skenario_suara_kamar_mandi)
        cube_mendengar_suara_di_kamar_mandi->set_active(true);
}

// Holds the epilogue's look back; eases the body round towards the target, level, never past it.
void br_sc_player_melihat_target::update() {
    // Runs in the first update after start and clears its own flag, so a later step can switch the
    // raycast on without it being switched off again here.
    if (pandangan_ditahan) {
        pandangan_ditahan = false;
        sc_Raycast->set_enabled(false);
    }
    if (!nengok)
        return;
    // Dropping the height difference leaves a turn about the vertical axis only, so a target above
    // or below does not tilt the body.
    GameObject& badan = game_object();
    glm::vec3 arah = target->position() - badan.position();
    arah.y = 0.0f;
    // Standing right on the target there is no way to face; hold the current heading.
    if (glm::dot(arah, arah) < 1e-12f)
        return;
    // Heading 0 faces +z, which is why x comes first: a target straight along +x gives atan2(1,
    // 0), a quarter turn.
    const glm::quat tujuan = glm::angleAxis(std::atan2(arah.x, arah.z), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat sekarang = badan.rotation();
    // The shorter way round.
    if (glm::dot(sekarang, tujuan) < 0.0f)
        sekarang = -sekarang;
    // The share of the remaining angle covered this frame. At speed 5 a frame of 0.02 s covers a
    // tenth of it, so the turn slows as it nears the target; a frame of 0.5 s would give 2.5 and
    // is cut to 1, landing exactly on it.
    const float faktor = std::clamp(static_cast<float>(time().delta()) * speed_nengok, 0.0f, 1.0f);
    badan.set_rotation(glm::normalize(glm::slerp(sekarang, tujuan, faktor)));
}

// --- turning -------------------------------------------------------------------------------------

void br_sc_player_melihat_target::melihat_target(GameObject* targetnya, float kec_speed) {
    // The object is kept, not its position, so update follows a target that moves. Facing it does
    // not end the turn; stop_melihat_target does. A second call replaces both target and speed.
    target = targetnya;
    speed_nengok = kec_speed;
    nengok = true;
}

// The body keeps the heading it has reached, even halfway through a turn.
void br_sc_player_melihat_target::stop_melihat_target() {
    nengok = false;
}

// --- walking into the boxes ------------------------------------------------------------------------

void br_sc_player_melihat_target::on_trigger_enter(Collider& other) {
    masuk_kotak(other.game_object());
}

// Boxes are told apart by their exact object names, so renaming one in the scene cuts it off from
// its step; a name not listed does nothing. While the gate is closed a single box still works, and
// that one is not in the list for the open gate.
void br_sc_player_melihat_target::masuk_kotak(GameObject& kotak) {
    const std::string& nama = kotak.name();
    if (!bisa_menyentuh_collider) {
        if (nama == "Cube_berbicara_saat_jadi_hantu")
            masuk_berbicara_saat_jadi_hantu(kotak);
        return;
    }
    if (nama == "cube_tempat_player_ada_disini") {
        masuk_tempat_player_ada_disini();
    } else if (nama == "Cube_penghenti_kamar_mandi") {
        characterControl->tidak_jalan();
        sc_Raycast->maxDistance = 3.0f;
    } else if (nama == "Cube_penutup_pintu_kamar_mawar_yg_finish") {
        // The door is closed on the first entry only; start clears the flag.
        if (!sekali_3) {
            tutup(pintu_kamar_mawar);
            sekali_3 = true;
        }
    } else if (nama == "Cube_penutup_pintu") {
        // Stays shut after one pass until penutup_pintu_berfungsi_lg clears sekali2.
        if (!sekali2)
            masuk_penutup_pintu();
    } else if (nama == "Cube_pemuncul_nampan_di_meja") {
        masuk_pemuncul_nampan_di_meja();
    } else if (nama == "Cube_penutup_lift") {
        // The first entry shuts the lift and sets the night going. Later entries act only if
        // on_trigger_exit has opened the doors again, and then they just close them, so the night
        // is not started twice.
        if (!sekali_lift) {
            masuk_penutup_lift();
        } else if (lift_dibuka_lagi) {
            pintu_lift_bergerak(aksi_lift_tutup);
            lift_dibuka_lagi = false;
        }
    } else if (nama == "Cube_ending_skenario_6") {
        // The flag is raised before the game over is called, so entering the box again cannot call
        // it a second time.
        if (!sekali_ending_6) {
            bg_hitam_taskbar->set_active(false);
            sekali_ending_6 = true;
            sc_Ibu->game_over_skenario_6();
        }
    } else if (nama == "Cube_pemuncul_glith") {
        if (!sekali_glith)
            masuk_pemuncul_glith();
    } else if (nama == "Cube_penghenti_melihat_grup_hantu") {
        // The box is destroyed as it is used, which makes this step happen once without a flag.
        sc_Raycast->maxDistance = 2.5f;
        scene().destroy(Cube_penghenti_melihat_grup_hantu);
        characterControl->tidak_jalan();
    } else if (nama == "Cube_dapat_sinyal") {
        masuk_dapat_sinyal();
    } else if (nama == "Cube_penghalang_jalan_di_lift") {
        masuk_penghalang_jalan_di_lift();
    }
}

// The first entry slows the player and starts the wait for ibu_bs_interact; later entries neither
// draw a new wait nor start another. The area flag is set on every entry, since leaving clears it.
void br_sc_player_melihat_target::masuk_tempat_player_ada_disini() {
    ada_di_area_lihat_ibu = true;
    if (sekali) {
        // Stepping out clears the look at her; stepping back in after her head was offered offers it
        // again at once, since nothing else ends the night and it would be spoiled for good.
        if (Cube_kepala_ibu->active_self())
            ibu_bs_interak = true;
        return;
    }
    const int detik = random().range(6, 10);
    durasi_interak_ibu = static_cast<float>(detik);
    debug_log("Y#SS:" + std::to_string(detik));
    // Walking and running get the same speed, so running gains nothing from here on.
    characterControl->walkingSpeed = 2.0f;
    characterControl->runningSpeed = 2.0f;
    sc_Raycast->maxDistance = 3.0f;
    sekali = true;
    invoke(&br_sc_player_melihat_target::ibu_bs_interact, durasi_interak_ibu);
}

// Closes both doors on each pass that gets through, then chooses what follows by scenario. In
// scenario 6, for example, the first pass only tags the chair; a later one asks for the infusion
// with 20 if biar_lama is set, otherwise with a random number drawn from 10 and 15.
void br_sc_player_melihat_target::masuk_penutup_pintu() {
    tutup(pintu_kamar_mawar);
    tutup(pintu_kamar_mandi);
    const int skenario = id_skenario();
    const bool malam_kursi = skenario >= 5 && skenario <= 7;
    // Has to be tested before the scenario 5 branch below, which would otherwise swallow that
    // night's first pass and leave the chair untagged.
    if (malam_kursi && id_tutup_pintu == 0) {
        kursi_lobby->set_tag("benda");
        id_tutup_pintu = 1;
    } else if (skenario == 5) {
        // Later passes of the fifth night only close the doors.
    } else if ((skenario == 6 || skenario == 7) && biar_lama) {
        sc_Skenario->nenek_minta_infus(infus_lama);
        if (skenario == 7) {
            audio_s_efek->play_one_shot(suara_senandung);
            debug_log("ADd");
        }
    } else {
        sc_Skenario->nenek_minta_infus(random().range(10, 15));
    }
    // Blocks further passes until penutup_pintu_berfungsi_lg is called; the delayed call below
    // changes only the door's tag and does not lift the block.
    sekali2 = true;
    invoke(&br_sc_player_melihat_target::pintu_menjadi_untagged, 1.5);
}

// The box hides itself, so it has to be made active again before another tray can be put down. The
// first count shows the lower tray, the second the upper one; from the third on, the count rises
// but nothing appears and no sound plays.
void br_sc_player_melihat_target::masuk_pemuncul_nampan_di_meja() {
    Cube_pemuncul_nampan_di_meja->set_active(false);
    ++jumlah_nampan;
    GameObject* nampan = jumlah_nampan == 1   ? nampan_di_meja_1
                         : jumlah_nampan == 2 ? nampan_di_meja_2
                                              : nullptr;
    if (!nampan)
        return;
    nampan->set_active(true);
    audio_s_efek->play_one_shot(suara_taruh_nampan);
}

// Reached once, as the caller tests sekali_lift. The flag also tells on_trigger_exit that the
// doors may now be opened again.
void br_sc_player_melihat_target::masuk_penutup_lift() {
    pintu_lift_bergerak(aksi_lift_tutup);
    sc_Raycast->maxDistance = 1.5f;
    sekali_lift = true;
    sc_Skenario->penentuan_skenario();
}

// Opening and closing share one clip. Clip and loop are set on each call, so the sound does not
// depend on what the source was last used for.
void br_sc_player_melihat_target::pintu_lift_bergerak(int aksi) {
    anim_cc_lift->set_integer("aksi", aksi);
    audio_pintu_lift->set_clip(suara_pintu_lift);
    audio_pintu_lift->set_loop(false);
    audio_pintu_lift->play();
}

// Starts the overlay, slows the player to one speed for walking and running, and hands over to the
// other characters' scripts. Only scenario 6 also arms its ending box, which start had hidden.
void br_sc_player_melihat_target::masuk_pemuncul_glith() {
    munculkan_glith_ketawa();
    characterControl->walkingSpeed = 1.0f;
    characterControl->runningSpeed = 1.0f;
    pintu_kamar_mawar->set_tag("Finish");
    sc_Gerakan_Cewek_Penunggu_Nenek->nenek_mati();
    sc_Interak_Nenek->mengfadeinkan_suara_tawa();
    characterControl->jalan_pelan();
    if (id_skenario() == 6)
        Cube_ending_skenario_6->set_active(true);
    sekali_glith = true;
}

// The dialogue number is set before dialognya_muncul, so the dialogue opens on the new scene. The
// barrier box is switched on last, for the part that follows.
void br_sc_player_melihat_target::masuk_dapat_sinyal() {
    swap_material(*tangan_dan_hp_suster->get_component<MeshRenderer>(), slot_layar_hp, m_hp_ada_sinyal);
    destroy_by_name("Cube_dapat_sinyal");
    bekukan_pemain();
    // The line index is left where it is: this scene carries on from the previous one.
    sc_Interak_Nenek->id_dialog = dialog_dapat_sinyal;
    sc_Interak_Nenek->dialognya_muncul();
    touch_screen->Pressed = false;
    Cube_pembatas_lift_setengah_kebuka->set_active(true);
}

// Unlike the signal scene, this one sets dialog_ke back to 0, so its lines are counted from the
// beginning.
void br_sc_player_melihat_target::masuk_penghalang_jalan_di_lift() {
    sc_Raycast->maxDistance = 2.5f;
    destroy_by_name("Cube_penghalang_jalan_di_lift");
    bekukan_pemain();
    Cube_kepala_cewek_2->set_tag("benda");
    sc_Telepon->cewek_2_mengang_kaki();
    sc_Interak_Nenek->id_dialog = dialog_dipegangi_di_lift;
    sc_Interak_Nenek->dialog_ke = 0;
    sc_Interak_Nenek->dialognya_muncul();
}

// Runs while the gate is still closed and leaves it closed, so the other boxes stay without
// effect. It gives back the raycast that update switched off, and hides the box so that the step
// is not repeated.
void br_sc_player_melihat_target::masuk_berbicara_saat_jadi_hantu(GameObject& kotak) {
    sc_Raycast->set_enabled(true);
    characterControl->tidak_jalan();
    sc_Raycast->maxDistance = 4.0f;
    kotak.set_active(false);
    // Only the number: the scene starts when she next talks to the daughter.
    sc_Interak_Nenek->id_dialog = dialog_jadi_hantu;
}

// Shared by the two lift scenes that open a dialogue at once. The former look speed is not kept,
// so whoever ends the freeze has to set a value again.
void br_sc_player_melihat_target::bekukan_pemain() {
    touch_screen->Pressed = false;
    characterControl->lookSpeed = 0.0f;
    characterControl->tidak_jalan();
    sc_Raycast->hilangkan_panel_tombol2x();
}

void br_sc_player_melihat_target::destroy_by_name(const std::string& nama) {
    scene().destroy(scene().find(nama));
}

// --- standing in and leaving the boxes ---------------------------------------------------------------

bool br_sc_player_melihat_target::suara_di_kamar_mandi_terdengar() const {
    // Both the scenario and the stored flag must be 1. As both are read afresh, the answer can
    // change while the player stands in the box.
    return id_skenario() == skenario_suara_kamar_mandi &&
           prefs().get_int(keys::ada_suara_di_kamar_mandi) == 1;
}

// Asked for as long as contact lasts, not just on entry, so the sound also starts if the stored
// flag turns 1 while the player is already inside.
void br_sc_player_melihat_target::on_trigger_stay(Collider& other) {
    if (!bisa_menyentuh_collider)
        return;
    if (other.game_object().name() == "cube_mendengar_suara_di_kamar_mandi" &&
        suara_di_kamar_mandi_terdengar())
        audio_suara_di_kamar_mandi->set_enabled(true);
}

void br_sc_player_melihat_target::on_trigger_exit(Collider& other) {
    if (!bisa_menyentuh_collider)
        return;
    const std::string& nama = other.game_object().name();
    if (nama == "cube_tempat_player_ada_disini") {
        // Only the offer is withdrawn. Cube_kepala_ibu stays active, which is how a later entry
        // knows that the wait has already run out.
        ada_di_area_lihat_ibu = false;
        ibu_bs_interak = false;
    } else if (nama == "cube_mendengar_suara_di_kamar_mandi" && suara_di_kamar_mandi_terdengar()) {
        audio_suara_di_kamar_mandi->set_enabled(false);
    } else if (nama == "Cube_penutup_lift" && sekali_lift && !lift_dibuka_lagi) {
        // Back out of the closer towards the car while its doors shut: they open again, as a lift's
        // do, or she would be shut in the car with its button spent and no way out. The night has
        // already been set going; stepping out once more only closes them.
        const glm::vec3 pintu = anim_cc_lift->game_object().position();
        const glm::vec3 di_sini = game_object().position();
        const glm::vec3 penutup = other.game_object().position();
        // Heights are left out, so only the place on the floor decides which side the player left
        // by.
        const auto datar = [](glm::vec3 v) {
            return glm::vec2(v.x, v.z);
        };
        // Nearer to the doors than the box's own centre means she left on the car's side. With the
        // box 2 from the doors, leaving at 1.5 opens them, while leaving at 2.5 changes nothing.
        if (glm::distance(datar(di_sini), datar(pintu)) < glm::distance(datar(penutup), datar(pintu))) {
            pintu_lift_bergerak(aksi_lift_buka);
            lift_dibuka_lagi = true;
        }
    }
}

// --- delayed calls -----------------------------------------------------------------------------------

void br_sc_player_melihat_target::ibu_bs_interact() {
    // Called once the wait drawn on the first entry is over. Making the object active also marks
    // that moment for masuk_tempat_player_ada_disini, which tests active_self.
    Cube_kepala_ibu->set_active(true);
    Cube_kepala_ibu->set_tag("benda");
    ibu_bs_interak = true;
}

// Called 1.5 seconds after a pass through the door closer, and only for the rose room's door; the
// bathroom door keeps its tag.
void br_sc_player_melihat_target::pintu_menjadi_untagged() {
    pintu_kamar_mawar->set_tag("Untagged");
}

// Arms the door closer again, so the next entry runs masuk_penutup_pintu once more.
void br_sc_player_melihat_target::penutup_pintu_berfungsi_lg() {
    sekali2 = false;
}

// --- the mobile phone in the lift ----------------------------------------------------------------------

void br_sc_player_melihat_target::nelpon_si_vonny() {
    start_sequence("proses_nelpon_si_vonny", proses_nelpon_si_vonny());
}

// The screen and the sound change at once, then the sequence pauses without holding up the game.
// The box for the half-open lift appears only after ten seconds, so that step cannot be triggered
// earlier.
Sequence br_sc_player_melihat_target::proses_nelpon_si_vonny() {
    swap_material(*tangan_dan_hp_suster->get_component<MeshRenderer>(), slot_layar_hp, m_hp_nelpon);
    audio_s_hp->play();
    co_await wait(10.0);
    Cube_pembuka_lift_setengah->set_active(true);
}

// The call's sound is stopped before its clip is replaced, and looping is turned off so the
// hang-up tone plays once. The barrier box is active at once, while the hand with the phone stays
// in view for another 1.5 seconds.
void br_sc_player_melihat_target::menutup_telepon() {
    audio_s_hp->stop();
    audio_s_hp->set_clip(suara_putus_telepon);
    audio_s_hp->set_loop(false);
    audio_s_hp->play();
    start_sequence("masukkan_hp_ke_tangan", masukkan_hp_ke_tangan());
    Cube_penghalang_jalan_di_lift->set_active(true);
}

Sequence br_sc_player_melihat_target::masukkan_hp_ke_tangan() {
    co_await wait(1.5);
    tangan_dan_hp_suster->set_active(false);
}

// --- the glitch overlay ------------------------------------------------------------------------------

void br_sc_player_melihat_target::munculkan_glith_ketawa() {
    canvas_glitch->set_active(true);
    br_Sc_Animasi_Glitch_Sendiri->fungsi_mulai_glitch_1();
}

void br_sc_player_melihat_target::munculkan_glith_flashback() {
    canvas_glitch->set_active(true);
    br_Sc_Animasi_Glitch_Sendiri->fungsi_mulai_glitch_flashback();
}

// Stops both animations, so the caller need not know which of the two was started.
void br_sc_player_melihat_target::hilangkan_glitch() {
    canvas_glitch->set_active(false);
    br_Sc_Animasi_Glitch_Sendiri->fungsi_hentikan_glitch_1();
    br_Sc_Animasi_Glitch_Sendiri->fungsi_hentikan_glitch_flashback();
}

VELMORA_COMPONENT(br_sc_player_melihat_target);

}  // namespace velmora::game
