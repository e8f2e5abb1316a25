// The ward telephone on the nurses' desk (object "telepon").

#include "game/characters/br_sc_telepon.h"

#include <glm/glm.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/rig.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_komputer.h"
#include "game/common/language.h"
#include "game/common/material_swap.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_cues.h"
#include "game/dialogue/dialogue_library.h"
#include "game/dialogue/dialogue_steps.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/lighting/br_sc_lampu_emergency_nyala.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {

namespace {

// The key for both conversations and speakers in the dialogue library, so it must match the owner
// name used in that data.
constexpr const char* pemilik = "br_sc_telepon";
// The staged ghosts stand on the ward's floor.
constexpr float tinggi_lantai = 0.225f;

// The skinned mesh of the n-th child of a character.
MeshRenderer* mesh_anak(GameObject* objek, int n) {
    // The index depends on how each character is built: the mesh is under child 3 for ibu, 1 for
    // bapak_1 and anak_kecil, and 0 for cewek_2. Reordering the children would dress the wrong
    // part or nothing.
    GameObject* anak = objek->child(n);
    return anak ? anak->get_component_in_children<MeshRenderer>() : nullptr;
}

// The rig sits under another child than the mesh: 1 for ibu, 2 for bapak_1 and anak_kecil. A null
// result can go straight to set_bobot_rig, which ignores it.
Rig* rig_anak(GameObject* objek, int n) {
    GameObject* anak = objek->child(n);
    return anak ? anak->get_component_in_children<Rig>() : nullptr;
}

// Body material in slot 0, glowing eyes in slot 1.
void pasang_rupa(GameObject* objek, int n, Material* badan, Material* mata) {
    // Without a mesh under that child the character keeps its present look and the staging goes
    // on.
    if (MeshRenderer* mesh = mesh_anak(objek, n))
        swap_look(*mesh, badan, mata);
}

void set_bobot_rig(Rig* rig, float bobot) {
    if (rig)
        rig->set_weight(bobot);
}

// "aksi" must be the name of an integer parameter in the animator's controller. What a number
// means is up to each controller, so the same value can be a different pose for another character.
void set_aksi(Animator* animator, int aksi) {
    if (animator)
        animator->set_integer("aksi", aksi);
}

// The position is relative to the parent. Coordinates read with local_position from the player or
// a marker therefore fit only if both objects share the same parent space.
void tempatkan(GameObject* objek, const glm::vec3& posisi_lokal, const glm::vec3& rotasi_dunia) {
    objek->set_local_position(posisi_lokal);
    objek->set_euler(rotasi_dunia);
}

// The loop setting is written each time, so a looping clip played earlier does not make the next
// one loop.
void putar_suara(AudioSource* sumber, AudioClip* klip, bool berulang) {
    sumber->set_clip(klip);
    sumber->set_loop(berulang);
    sumber->play();
}

}  // namespace

// --- scene start and every frame -------------------------------------------------------------------------

void br_sc_telepon::start() {
    // Of the four ghosts only these two are hidden here; ibu and anak_kecil keep the state they
    // have.
    bapak_1->set_active(false);
    cewek_2->set_active(false);
    Button_skip_dialog->set_active(false);
    Cube_penghalang_biar_gak_deket_grup_hantu->set_active(false);
    sc_Lampu_Emergency_Nyala->ada_panggilan_darurat = false;
    // The grandmother's head stays still until conversation 2 closes in scenario 6 or 7, which
    // raises this weight to 1.
    set_bobot_rig(rig_head_nenek->get_component<Rig>(), 0.0f);
    Cube_pemuncul_glith->set_active(false);
    Cube_penghenti_melihat_grup_hantu->set_active(false);
    Cube_melihat_grup_hantu->set_active(false);
    Cube_penutup_pintu_kamar_mawar_yg_finish->set_active(false);
    Button_next_dialog->set_active(false);
    text_judul_ending_1->set_text(choose(prefs(), Bilingual{"Velmora", "Kelanasa"}));
    // The lines are read now rather than at the first answer, which would stall that frame.
    dialogue_box::lines_of(scene());
}

void br_sc_telepon::update() {
    // The ring stops on the frame after the call is answered.
    selaraskan_dering();
    // The dialogue kind is tested because the space key may belong to another conversation;
    // without the test it would also move the call on. The key leaves the next button as it is,
    // while a press of the button hides it.
    if (input().keyboard_present() && input().key_down(Key::space) && sc_Raycast->jenis_dialog == "telepon")
        maju_satu_langkah(false);
}

void br_sc_telepon::selaraskan_dering() {
    if (audio_s->enabled() != telepon_berbunyi)
        audio_s->set_enabled(telepon_berbunyi);
    // Ringing, the source plays its clip; a new tone set while it rang has silenced it. The pause
    // holds the ring where it is until the night goes on.
    if (telepon_berbunyi && audio_s->state() == PlayState::stopped)
        audio_s->play();
}

// --- ringing and answering ---------------------------------------------------------------------------------

void br_sc_telepon::teleponnya_berbunyi() {
    // The clip is set before the sync below, which may start playback at once and would otherwise
    // play the earlier tone.
    audio_s->set_clip(suara_telepon);
    telepon_berbunyi = true;
    // Starts the tone in this call rather than at the next update.
    selaraskan_dering();
    game_object().set_tag("benda");
}

void br_sc_telepon::alarmnya_berbunyi(int id) {
    // Kept for the answer: angkat_telepon ends the alarm when this is 1 and leaves it running for
    // other numbers.
    sc_Lampu_Emergency_Nyala->id_lampu_emergency_nyala = id;
    sc_Lampu_Emergency_Nyala->ada_panggilan_darurat = true;
    audio_s->set_clip(suara_alarm);
    telepon_berbunyi = true;
    selaraskan_dering();
    game_object().set_tag("benda");
}

void br_sc_telepon::angkat_telepon() {
    // A call answered before the last one's bookkeeping ran plays the next conversation, and the counter
    // advances once for each call.
    if (is_invoking(&br_sc_telepon::dialog_selesai)) {
        cancel_invoke(&br_sc_telepon::dialog_selesai);
        dialog_selesai();
    }
    crosshair->set_active(false);
    game_object().set_tag("Untagged");
    text_enter_next->set_text("");
    gagang_telepon->set_active(false);
    putar_suara(audio_efek_telepon, suara_angkat_telepon, false);
    telepon_berbunyi = false;
    // The alarm of the nurse-call (number 1) ends with the answer; number 2 goes on flashing.
    if (sc_Lampu_Emergency_Nyala->id_lampu_emergency_nyala == 1)
        sc_Lampu_Emergency_Nyala->mematikan_alarm();
    dialog_di_telepon();
    sc_Raycast->Panel_tombol2x_controller->set_active(false);
    // Past the last conversation there is nothing to say and no close that would free the nurse: the
    // line goes dead at once.
    if (!percakapan_sekarang())
        tutup_telepon();
}

void br_sc_telepon::tutup_telepon() {
    Button_skip_dialog->set_active(false);
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
    text_dialognya.clear();
    text_dialog->set_text("");
    ada_dialog = false;
    text_enter_next->set_text("");
    characterControl->bisa_gerak(true);
    gagang_telepon->set_active(true);
    Button_next_dialog->set_active(false);
    putar_suara(audio_efek_telepon, suara_tutup_telepon, false);
    invoke(&br_sc_telepon::dialog_selesai, 5.0);
    crosshair->set_active(true);
}

void br_sc_telepon::dialog_selesai() {
    // Without this reset the next conversation would open at the line where the last one stopped,
    // often past its end.
    dialog_ke = 0;
    id_dialog += 1;
}

// --- the step protocol
// --------------------------------------------------------------------------------------

const Conversation* br_sc_telepon::percakapan_sekarang() const {
    // The scenario is read from the stored settings at each lookup and is part of the key, so one
    // id_dialog can give a different conversation on another night. The result is null when
    // nothing matches.
    return dialogue_box::lines_of(scene()).find(pemilik, id_dialog, prefs().get_int(keys::id_skenario));
}

void br_sc_telepon::dialog_di_telepon() {
    traced_.step(*this, pemilik, id_dialog, dialog_ke);
    sc_Raycast->hilangkan_tombol_E();
    characterControl->hentikan_suara_langkah_kaki();
    Panel_bg_dialog->set_active(true);
    game_object().set_tag("Untagged");

    const Conversation* percakapan = percakapan_sekarang();
    if (!percakapan || dialog_ke < 0)
        return;
    if (dialog_ke >= static_cast<int>(percakapan->lines.size())) {
        run_cue(*this, cues(), percakapan->close);
        return;
    }
    tampilkan_baris(*percakapan);
    run_cue(*this, cues(), percakapan->lines[static_cast<std::size_t>(dialog_ke)].cue);
}

void br_sc_telepon::tampilkan_baris(const Conversation& percakapan) {
    const DialogueLine& baris = percakapan.lines[static_cast<std::size_t>(dialog_ke)];
    const Speaker* pembicara = dialogue_box::lines_of(scene()).speaker(pemilik, baris.speaker);
    if (!pembicara)
        return;
    const bool indonesia = indonesian(prefs());
    text_dialognya = DialogueLibrary::text(baris, indonesia ? 1 : 0);
    dialogue_box::show_speaker(*text_nama_orang, *text_dialog, *pembicara, prefs());
    animasikan_textnya(durasi1);
    // In English this line also says the next one, which is passed over.
    if (baris.fold == Fold::jump && !indonesia)
        melompat_dialog(1);

    if (dialog_ke != 0)
        return;
    invoke(&br_sc_telepon::muncul_text_enter_pertama, durasi_munculnya_enter);
    // The routine calls may be skipped (the medication order, the pharmacist and the infusion bottle),
    // the story calls that take the place of conversations 2 to 4 in some nights may not.
    if (percakapan.skippable) {
        const int baris_terakhir = static_cast<int>(percakapan.lines.size()) - 1;
        start_sequence("proses_munculkan_skip_dialog", proses_munculkan_skip_dialog(baris_terakhir));
    }
}

// Types out text_dialognya, which must be set beforehand. The prompt delay comes from the same
// text and pace, so a change to one of them moves the prompt too.
void br_sc_telepon::animasikan_textnya(float durasi) {
    sc_Anim_Text_Dialog->ada_dialog = true;
    sc_Anim_Text_Dialog->ketik_per_kata(text_dialognya, durasi);
    durasi_munculnya_enter = dialogue_box::prompt_delay(text_dialognya, durasi);
    game_object().set_tag("Untagged");
    sc_Raycast->hilangkan_tombol_E();
}

void br_sc_telepon::fungsi_tombol_next_dialog() {
    maju_satu_langkah(true);
}

void br_sc_telepon::maju_satu_langkah(bool sembunyikan_tombol_next) {
    if (prefs().get_int(keys::lg_pause) != 0 || !ada_dialog || sekali)
        return;
    dialogue_steps::advance(*this);
    dialog_di_telepon();
    if (sembunyikan_tombol_next)
        Button_next_dialog->set_active(false);
    invoke(&br_sc_telepon::sekali_ke_false, durasi_munculnya_enter);
}

void br_sc_telepon::muncul_text_enter_pertama() {
    dialogue_steps::first_prompt(*this);
}

void br_sc_telepon::sekali_ke_false() {
    dialogue_steps::prompt_again(*this);
}

// Only notes the jump; dialog_ke does not change here. The argument is a number of lines to pass
// over, not the number of a conversation.
void br_sc_telepon::melompat_dialog(int id) {
    lompat_dialog = true;
    jumlah_lompatan = id;
}

// Waits as long as the first prompt does, so the skip button appears together with it.
Sequence br_sc_telepon::proses_munculkan_skip_dialog(int no) {
    co_await wait(durasi_munculnya_enter);
    // In scenario 0 the button stays hidden, though the skip target below is still stored.
    if (prefs().get_int(keys::id_skenario) > 0)
        munculkan_atau_hilangkan_text_skip_dialog(true);
    id_dialog_skip = no;
}

void br_sc_telepon::munculkan_atau_hilangkan_text_skip_dialog(bool aktif) {
    Button_skip_dialog->set_active(aktif);
}

// In the computer's work sequence the flag set here cuts the wait before the next ring from 15
// seconds to 3.
void br_sc_telepon::fungsi_tombol_skip_dialog() {
    // The one skip button serves the ward conversation too; a press skips only a call that is running.
    if (!ada_dialog)
        return;
    // A skipped call also hurries the computer's work that follows it.
    sc_Komputer->durasi_dipercepat = true;
    dialogue_steps::skip(*this);
}

// --- what the calls' lines and closes do, by the cue names of content/dialogue/telepon.json --------------

void br_sc_telepon::set_tampil(GameObject* objek, bool aktif) {
    objek->set_active(aktif);
}

// A name that is not in the scene is passed over silently, so a misspelt name shows up only as a
// tag that never changes.
void br_sc_telepon::tandai(const char* nama_objek, const char* tag) {
    if (GameObject* objek = scene().find(nama_objek))
        objek->set_tag(tag);
}

void br_sc_telepon::tugas(const char* en, const char* id) {
    sc_Skenario->munculkan_taskbar(choose(prefs(), Bilingual{en, id}));
}

std::span<const DialogueCue<br_sc_telepon>> br_sc_telepon::cues() {
    using T = br_sc_telepon;
    // The pharmacy's calls send the nurse to its window, where the tray is slid out.
    static constexpr auto ke_farmasi = [](T& t, const char* tugas_id) {
        t.tutup_telepon();
        t.tandai("Cube_deteksi_ruangan_obat", "benda");
        t.tandai("Cube_penghenti", "batas");
        t.tugas("Go to the pharmacy", tugas_id);
    };
    static constexpr DialogueCue<T> table[] = {
        // The daughter's call of the fourth night.
        {"bathroom_light_out",
         [](T& t) {
             t.sc_Lampu_Mati->mematikan_lampu_kamar_mandi();
         }},
        {"mawar_door_closer",
         [](T& t) {
             t.set_tampil(t.Cube_penutup_pintu_kamar_mawar_yg_finish, true);
         }},
        {"blood_trail",
         [](T& t) {
             t.tutup_telepon();
             t.sc_Skenario->lantai_berdarah();
             t.tandai("Cube_ngobrol_sama_cewek", "Untagged");
             t.tandai("Cube_tombol_on_off_kamar_mandi", "Untagged");
             t.tandai("pintu_kamar_mandi", "Untagged");
             t.tandai("pintu_kamar_mawar", "Finish");
             t.set_tampil(t.Cube_penutup_pintu_kamar_mawar_yg_finish, true);
             t.sc_Ibu->ganti_layer(0);
             t.tugas("Go to Mawar room", "Pergi ke ruangan Mawar");
         }},
        // The daughter's call of the fifth night marks her talk box for her last conversation.
        {"talk_box_last_task",
         [](T& t) {
             t.tandai("Cube_ngobrol_sama_cewek", "Finish");
         }},
        {"rings_again",
         [](T& t) {
             t.tutup_telepon();
             t.invoke(&br_sc_telepon::teleponnya_berbunyi, 10.0);
         }},
        // The routine calls: the medication order, the pharmacist, the infusion bottle.
        {"check_the_computer",
         [](T& t) {
             t.tutup_telepon();
             t.tandai("monitor", "benda");
             t.tugas("Check the computer", "Cek komputer");
         }},
        {"go_to_the_pharmacy",
         [](T& t) {
             ke_farmasi(t, "Ke ruang farmasi");
         }},
        {"use_the_computer",
         [](T& t) {
             t.tutup_telepon();
             t.tandai("monitor", "benda");
             // On the sixth and seventh nights the grandmother opens her eyes and follows the nurse.
             const int skenario = t.prefs().get_int(keys::id_skenario);
             if (skenario == 6 || skenario == 7) {
                 swap_material(*t.mesh_nenek, 0, t.m_nenek_buka_mata);
                 set_aksi(t.anim_cc_nenek, 1);
                 set_bobot_rig(t.rig_head_nenek->get_component<Rig>(), 1.0f);
             }
             t.tugas("Use computer", "Gunakan komputer");
         }},
        {"new_patient_order",
         [](T& t) {
             t.tutup_telepon();
             t.tandai("monitor", "benda");
             t.sc_Raycast->id_komputer = 0;
             t.sc_Komputer->id_proses = 1;
             t.tugas("Check the computer", "Cek komputer");
         }},
        {"infusion_at_the_pharmacy",
         [](T& t) {
             ke_farmasi(t, "Pergi ke ruang farmasi");
         }},
        // The daughter's call of the sixth and seventh nights: on the seventh the ghosts gather in front
        // of the Mawar room while the nurse answers.
        {"ghosts_gather",
         [](T& t) {
             t.set_tampil(t.Cube_penutup_pintu_kamar_mawar_yg_finish, true);
             if (t.prefs().get_int(keys::id_skenario) != 7)
                 return;
             for (GameObject* hantu : {t.anak_kecil, t.ibu, t.bapak_1, t.cewek_2})
                 t.set_tampil(hantu, true);
             t.set_tampil(t.Cube_penghalang_biar_gak_deket_grup_hantu, true);
             t.sc_Anak_Kecil->anak_kecil_ada_di_depan_kamar_mawar();
             t.sc_Ibu->ibu_ada_di_depan_kamar_mawar();
             t.set_tampil(t.Cube_penghenti_melihat_grup_hantu, true);
             t.set_tampil(t.Cube_melihat_grup_hantu, true);
             t.tandai("pintu_kamar_mawar", "Finish");
         }},
        {"glitch_at_the_mawar_room",
         [](T& t) {
             t.tutup_telepon();
             t.set_tampil(t.Cube_pemuncul_glith, true);
             swap_material(*t.mesh_nenek, 0, t.m_nenek_tutup_mata);
             set_aksi(t.anim_cc_nenek, 2);
             set_bobot_rig(t.rig_head_nenek->get_component<Rig>(), 0.0f);
             t.tugas("Go to Mawar room", "Pergi ke ruang Mawar");
         }},
        // The alarm call in the dark lobby: breathing, a laugh, and the boy standing still.
        {"heavy_breathing",
         [](T& t) {
             putar_suara(t.audio_efek_teriak_nafas, t.suara_nafas, true);
         }},
        {"ghost_laughs",
         [](T& t) {
             t.audio_efek_teriak_nafas->play_one_shot(t.suara_ketawa_kunti);
         }},
        {"boy_stands_still",
         [](T& t) {
             t.set_tampil(t.penerangan_orang, false);
             t.audio_efek_teriak_nafas->stop();
             t.tutup_telepon();
             t.characterControl->tidak_jalan();
             t.sc_Raycast->maxDistance = 3.0f;
             if (GameObject* anak = t.scene().find("anak_kecil")) {
                 if (auto* perilaku = anak->get_component_in_children<br_sc_anak_kecil>())
                     perilaku->anak_kecil_mematung();
             }
         }},
    };
    return table;
}

// --- staging of the ghost group
// ---------------------------------------------------------------------------------

void br_sc_telepon::cewek_2_mengang_kaki() {
    set_aksi(anim_cc_cewek2, 0);
    set_tampil(cewek_2, true);
    pasang_rupa(cewek_2, 0, m_cewek_2_solid, m_mata_nyala);
    // Only x and z are taken from the player; the height is the floor's. With the player at x 2, z
    // 5 she stands at 2, 0.225, 6, turned by 180 degrees.
    const glm::vec3 pemain = PlayerCapsule->local_position();
    tempatkan(cewek_2, {pemain.x, tinggi_lantai, pemain.z + 1.0f}, {0.0f, 180.0f, 0.0f});
    set_aksi(cewek_2->get_component_in_children<Animator>(), 1);
    debug_log("cewek_2_mengang_kaki www");
    cewek_2->set_tag("Finish");

    // The mother is shown, dressed and posed here but not moved; grup_mengang_kaki gives her a
    // place beside the player.
    set_tampil(ibu, true);
    pasang_rupa(ibu, 3, m_ibu_solid, m_mata_nyala);
    set_aksi(ibu->get_component_in_children<Animator>(), 8);

    if (GameObject* kepala = scene().find("Cube_kepala_cewek_2")) {
        if (auto* kotak = kepala->get_component<BoxCollider>())
            kotak->set_size({2.25f, 1.5f, 1.0f});
    }
}

void br_sc_telepon::grup_mengang_kaki() {
    // The father is placed, not walked: his agent would pull him back onto its path.
    if (auto* agen = bapak_1->get_component<NavMeshAgent>())
        agen->set_enabled(false);
    set_tampil(bapak_1, true);
    pasang_rupa(bapak_1, 1, m_bapak_solid, m_mata_nyala);
    // The marker gives x and z only, so its own height has no effect.
    const glm::vec3 lift = lokasi_bapak_nutup_lift->local_position();
    tempatkan(bapak_1, {lift.x, tinggi_lantai, lift.z}, {0.0f, 180.0f, 0.0f});
    set_aksi(bapak_1->get_component_in_children<Animator>(), 1);
    set_bobot_rig(rig_anak(bapak_1, 2), 0.0f);

    const glm::vec3 pemain = PlayerCapsule->local_position();
    set_tampil(anak_kecil, true);
    pasang_rupa(anak_kecil, 1, m_anak_solid, m_mata_nyala);
    // With the player at x 2, z 5 the child stands at 2.5, 4.9 and the mother at 1.5, 4.8, one on
    // each side and turned in opposite directions.
    tempatkan(anak_kecil, {pemain.x + 0.5f, tinggi_lantai, pemain.z - 0.1f}, {0.0f, -85.0f, 0.0f});
    set_aksi(anak_kecil->get_component_in_children<Animator>(), 8);
    set_bobot_rig(rig_anak(anak_kecil, 2), 1.0f);

    set_tampil(ibu, true);
    // Her material and pose are not set here; they come from cewek_2_mengang_kaki.
    tempatkan(ibu, {pemain.x - 0.5f, tinggi_lantai, pemain.z - 0.2f}, {0.0f, 78.0f, 0.0f});
    set_bobot_rig(rig_anak(ibu, 1), 1.0f);
}

void br_sc_telepon::grup_mau_balas_dendam() {
    for (GameObject* hantu : {anak_kecil, ibu, bapak_1, cewek_2})
        set_tampil(hantu, true);

    // The poses and layers come first, and the looks, places and angles below are written over
    // whatever these calls set at once.
    sc_Ibu->ibu_menyilangkan_tangan();
    sc_Anak_Kecil->anak_kecil_memegang_ibu();
    sc_Ibu->ganti_layer(1);
    sc_Anak_Kecil->ganti_layer(1);

    // The father keeps his solid material, while the other three change to their revenge ones.
    pasang_rupa(bapak_1, 1, m_bapak_solid, m_mata_nyala);
    pasang_rupa(anak_kecil, 1, m_anak_kecil_balas_dendam, m_mata_nyala);
    set_bobot_rig(rig_anak(anak_kecil, 2), 1.0f);
    pasang_rupa(cewek_2, 0, m_cewek2_balas_dendam, m_mata_nyala);
    pasang_rupa(ibu, 3, m_ibu_balas_dendam, m_mata_nyala);

    // Here the markers are copied whole, height included, so a ghost stands as high as its marker
    // and not at tinggi_lantai.
    bapak_1->set_local_position(lokasi_bapak_mau_balas_dendam->local_position());
    cewek_2->set_local_position(lokasi_cewek2_mau_balas_dendam->local_position());
    ibu->set_local_position(lokasi_ibu_mau_balas_dendam->local_position());
    anak_kecil->set_local_position(lokasi_anak_kecil_mau_balas_dendam->local_position());

    // The angles look mixed but lie close together: -104.507 is the same turn as 255.493, so the
    // four face between about 253 and 272 degrees.
    bapak_1->set_euler({0.0f, 253.174f, 0.0f});
    ibu->set_euler({0.0f, -104.507f, 0.0f});
    cewek_2->set_euler({0.0f, 271.894f, 0.0f});
    anak_kecil->set_euler({-2.483f, 268.43f, 0.0f});
}

// Changes the tag alone; the curtain stays where it is and as visible as it was.
void br_sc_telepon::invoke_tirai_kosong_interact() {
    tirai_panjang_depan_kosong->set_tag("pintu");
}

VELMORA_COMPONENT(br_sc_telepon);

}  // namespace velmora::game
