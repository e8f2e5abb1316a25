// The talks at the grandmother's bedside: conversations 0 to 3 of every night in their variants, the
// daughter's farewell in the lobby (11) and her question after the flashback (111).
//
// Their lines, which of them set the speaker's label, what each line and close does (by the cue names
// of content/dialogue/nenek.json) and which talks may be skipped are all the dialogue file's: the steps
// here are the same for every talk.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/br_sc_interak_nenek_mitra.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {

// One step of a bedside talk: the first line locks movement; a line step runs the line's cue, then shows
// the line (a step without a line only runs its cue); the step after the last line runs the close's
// cue. A talk that offers the skip offers it with its first line, and any step past its close closes it
// again.
void br_sc_interak_nenek::langkah_ranjang() {
    const Conversation* isi = percakapan(id_dialog);
    if (!isi)
        return;
    const int penutup = static_cast<int>(isi->lines.size());
    if (dialog_ke >= penutup) {
        if (dialog_ke == penutup || isi->skippable)
            run_cue(*this, cues(), isi->close);
        return;
    }
    if (dialog_ke == 0)
        kunci_gerak(true);
    const DialogueLine& baris_ini = isi->lines[static_cast<std::size_t>(dialog_ke)];
    run_cue(*this, cues(), baris_ini.cue);
    if (baris_ini.speaker.empty())
        return;
    tampilkan(pembicara_baru());
    if (isi->skippable && dialog_ke == 0)
        tawarkan_skip(penutup - 1);
}

std::span<const DialogueCue<br_sc_interak_nenek>> br_sc_interak_nenek::cues() {
    using T = br_sc_interak_nenek;
    static constexpr DialogueCue<T> table[] = {
        // --- what the lines do ---------------------------------------------------------------------------
        {"phone_away",
         [](T& t) {
             t.sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
         }},
        {"tray_on_the_table",
         [](T& t) {
             t.Cube_pemuncul_nampan_di_meja->set_active(true);
         }},
        {"medicine_taken",
         [](T& t) {
             t.tangan_dan_obat->set_active(false);
         }},
        // The grandmother has woken and the daughter calls the nurse over.
        {"grandmother_wakes",
         [](T& t) {
             t.sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
             t.Cube_pemuncul_nampan_di_meja->set_active(true);
         }},
        {"look_at_the_grandmother",
         [](T& t) {
             t.lihat(t.Capsule_lihat_nenek, 3.0f);
         }},
        {"look_at_the_daughter",
         [](T& t) {
             t.lihat(t.cewek, 3.0f);
         }},
        // The fifth night's farewell: the box goes while the daughter walks to the lift; 15 s later the
        // nurse is alone.
        {"daughter_leaves",
         [](T& t) {
             t.text_dialog->set_text("");
             t.ada_dialog = false;
             t.text_nama_orang->set_text("");
             t.text_nama_orang->set_color(dialogue_box::color_other);
             t.sc_Gerakan_Cewek_Penunggu_Nenek->cewek_pergi_ke_lift();
             t.Panel_bg_dialog->set_active(false);
             t.lihat(t.cewek, 3.0f);
             t.Button_next_dialog->set_active(false);
             t.invoke(&br_sc_interak_nenek::berkata_sial, 15.0);
         }},
        {"bell_and_the_lift_to_the_third_floor",
         [](T& t) {
             t.mainkan_sekali(t.audio_suara_efek, t.suara_bel_horor);
             t.sc_Skenario->sign_lift_ke_lantai_3();
         }},
        // The bell sounds as the line finishes typing.
        {"bell_as_the_line_is_typed",
         [](T& t) {
             const DialogueLine* b = t.baris(t.id_dialog, t.dialog_ke);
             const std::string teks = b ? DialogueLibrary::text(*b, indonesian(t.prefs()) ? 1 : 0) : "";
             t.invoke(&br_sc_interak_nenek::suara_suasana_horor,
                      dialogue_box::prompt_delay(teks, t.durasi1) - 0.15);
         }},
        {"convulsions_call_next",
         [](T& t) {
             t.sc_Telepon->id_dialog = 4;
         }},

        // --- the closes ----------------------------------------------------------------------------------
        {"medicines_on_the_table",
         [](T& t) {
             t.tutup_standar();
             t.scene().destroy(t.nampan_obat);
             t.nampan_obat = nullptr;
             t.sembunyikan_tombol_skip_dan_next();
             t.Cube_penutup_pintu->set_active(true);
             t.kembali_main_hp_nanti();
             // Something moves behind the bathroom door only if the nurse has not looked in yet.
             if (!t.sc_Raycast->pintu_kamar_mandi_kebuka && t.id_skenario() == 1)
                 t.prefs().set_int(keys::ada_suara_di_kamar_mandi, 1);
         }},
        {"to_the_curtain",
         [](T& t) {
             t.tutup_standar();
             t.tugas_tirai();
             t.kembali_main_hp_nanti();
         }},
        {"forgotten_medicine_handed_over",
         [](T& t) {
             t.tutup_standar();
             t.Button_skip_dialog->set_active(false);
             t.kembali_main_hp_nanti();
             t.penutup_pintu();
             t.tangan_dan_obat->set_active(false);
         }},
        {"infusion_bottle_task",
         [](T& t) {
             t.tutup_standar();
             t.sembunyikan_tombol_skip_dan_next();
             t.tandai("botol_infus_dan_selangnya", "benda");
         }},
        {"free_beds_on_the_computer",
         [](T& t) {
             t.tutup_standar();
             t.penutup_pintu();
             t.tandai("monitor", "benda");
             t.sc_Raycast->id_komputer = 1;
             t.sc_Raycast->maxDistance = 1.5f;
             t.tugas("Check data on computer", "Cek data bed kosong di komputer");
         }},
        {"look_away_to_the_curtain",
         [](T& t) {
             t.tutup_standar();
             t.sc_Player_Melihat_Target->stop_melihat_target();
             t.tugas_tirai();
             t.kembali_main_hp_nanti();
         }},
        {"back_to_the_desk",
         [](T& t) {
             t.tutup_standar();
             t.sc_Player_Melihat_Target->stop_melihat_target();
             t.kembali_main_hp_nanti();
             t.penutup_pintu();
             t.sc_Player_Melihat_Target->ibu_bangun = true;
             t.sc_Player_Melihat_Target->biar_lama = true;
             t.tugas("Go back to your desk", "Kembali ke mejamu");
         }},
        {"nobody_next_door",
         [](T& t) {
             t.tutup_standar();
             t.sc_Player_Melihat_Target->stop_melihat_target();
             t.tandai("tirai_panjang_depan_kosong", "benda");
             t.kembali_main_hp_nanti();
         }},
        // The farewell's close keeps movement locked until the mother's scare takes over.
        {"the_mother_comes",
         [](T& t) {
             t.tutup_catatan(1.0);
             t.Panel_bg_dialog->set_active(false);
             t.sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
             t.sc_Skenario->sign_lift_ke_lantai_2();
             t.sc_Ibu->game_over_skenario_5();
         }},
        {"the_mother_wakes",
         [](T& t) {
             t.tutup_standar();
             t.penutup_pintu();
             t.sc_Player_Melihat_Target->ibu_bangun = true;
         }},
    };
    return table;
}

void br_sc_interak_nenek::berkata_sial() {
    id_dialog = 11;
    dialog_ke = 14;
    dialognya_muncul();
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    Panel_bg_dialog->set_active(true);
}

}  // namespace velmora::game
