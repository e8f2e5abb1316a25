// The seventh night's turn: the flashback in the empty room (17), the mother's lament and the nurse's
// confession (18), the ghosts gathered at the grandmother's door (115) and the grandmother's death.
// Speaker patterns as in br_sc_interak_nenek_ranjang.cpp; '-' is a step that shows no line of its own.

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/br_sc_interak_nenek_mitra.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {

using interak_nenek::pemilik;

namespace {

// The daughter's two cries when the grandmother dies: lines of their own, typed without a prompt,
// under a number the ward conversation never plays.
constexpr int tangisan_cewek = 700;

}  // namespace

// Conversation 17: the flashback, told by the nurse. Step 4 is never shown: line 3 jumps over it.
void br_sc_interak_nenek::percakapan_17() {
    constexpr int penutup = 29;
    if (dialog_ke == penutup) {
        audio_s_ibu_nangis_1->set_volume(0.35f);
        tutup_catatan(1.0);
        Panel_bg_dialog->set_active(false);
        crosshair->set_active(false);
        sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
        Button_next_dialog->set_active(false);
        start_sequence("proses_bundir_1", proses_bundir_1());
        game_object().set_tag("orang");
        return;
    }
    if (dialog_ke > penutup)
        return;
    switch (dialog_ke) {
        case 0:
            kunci_gerak(true);
            audio_suara_musik->play();
            tampilkan(true);
            return;
        case 1:
            // The opening line stays while the grey tint comes up and the mother and her son fade in.
            Panel_abu2x->set_active(true);
            sc_Ibu->flashback();
            invoke(&br_sc_interak_nenek::muncul_text_enter_pertama, 2.0);
            return;
        case 2:
            audio_s_ibu_nangis_1->set_clip(suara_ibu_nangis_1);
            audio_s_ibu_nangis_1->play();
            break;
        case 3:
            tampilkan(false);
            lompat(1);
            return;
        case 4:
            return;
        case 9:
            // The laugh is there at once, with the bell.
            siapkan_baris(false);
            text_dialog->set_text(text_dialognya);
            mainkan_sekali(audio_suara_efek, suara_bel_horor);
            invoke(&br_sc_interak_nenek::muncul_text_enter_pertama, 2.0);
            return;
        case 10:
            tampilkan(false, durasi2);
            return;
        default:
            break;
    }
    tampilkan(false);
}

Sequence br_sc_interak_nenek::proses_bundir_1() {
    co_await wait(5.0);
    sc_Ibu->proses_bundir_1();
    co_await wait(3.0);
    id_dialog = 18;
    dialognya_muncul();
}

// Conversation 18: the mother mourns her son and takes her own life; the nurse confesses. Step 5 shows
// nothing for 20.5 s, then the nurse's laugh (proses_muncul_text_enter_pertama).
void br_sc_interak_nenek::percakapan_18() {
    switch (dialog_ke) {
        case 0:
            crosshair->set_active(false);
            sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
            tampilkan(true);
            return;
        case 2:
            // Eight dots, one every 0.4 s.
            tampilkan(false, 0.4f);
            return;
        case 4:
            sc_Ibu->proses_bundir_1();
            start_sequence("FadeOut", FadeOut(audio_s_ibu_nangis_1, 3.0f));
            sc_Player_Melihat_Target->biar_lama = true;
            break;
        case 5:
            text_dialog->set_text("");
            ada_dialog = false;
            text_enter_next->set_text("");
            text_nama_orang->set_text("");
            sc_Ibu->proses_bundir_2();
            start_sequence("proses_mengganti_glith", proses_mengganti_glith());
            invoke(&br_sc_interak_nenek::muncul_text_enter_pertama, 20.0);
            return;
        case 6:
            audio_s_ibu_nangis_1->stop();
            Cube_ngobrol_sama_cewek->set_tag("orang");
            tampilkan(true);
            return;
        case 8:
            tampilkan(false, durasi2);
            // The bell sounds as the line finishes typing.
            invoke(&br_sc_interak_nenek::suara_suasana_horor, durasi_munculnya_enter - 0.15);
            return;
        case 9:
            tampilkan(false, durasi2);
            return;
        case 10:
            tampilkan(false, durasi2);
            sc_Gerakan_Cewek_Penunggu_Nenek->melihat_keluar_kamar_nenek();
            sc_Raycast->maxDistance = 1.5f;
            start_sequence("FadeOut", FadeOut(audio_s_suster_ketawa_1, 1.5f));
            return;
        case 11:
            akhir_flashback();
            return;
        default:
            break;
    }
    if (dialog_ke < 11)
        tampilkan(false);
}

// The end of conversation 18: the ward comes back, and the daughter has a question (111).
void br_sc_interak_nenek::akhir_flashback() {
    text_dialognya.clear();
    text_dialog->set_text("");
    ada_dialog = false;
    text_enter_next->set_text("");
    kunci_gerak(false);
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
    sc_Ibu->proses_fade_out();
    sc_Player_Melihat_Target->hilangkan_glitch();
    characterControl->walkingSpeed = 4.0f;
    characterControl->runningSpeed = 6.0f;
    characterControl->lookSpeed = 0.25f;
    Panel_abu2x->set_active(false);
    invoke(&br_sc_interak_nenek::menuju_dialog_ke_111, 1.5);
    crosshair->set_active(true);
    audio_s_suster_ketawa_1->stop();
    audio_suara_musik->stop();
    Cube_ngobrol_sama_cewek->set_tag("orang");
    game_object().set_tag("orang");
}

Sequence br_sc_interak_nenek::proses_mengganti_glith() {
    co_await wait(12.0);
    sc_Player_Melihat_Target->munculkan_glith_ketawa();
    audio_s_suster_ketawa_1->set_loop(true);
    audio_s_suster_ketawa_1->set_clip(suara_tawa_suster_1);
    start_sequence("FadeIn", FadeIn(audio_s_suster_ketawa_1, 3.0f, 1.0f));
}

// Conversation 115: the ghosts gathered at the grandmother's door. Its close makes the talk box the
// night's last use: the grandmother's death.
void br_sc_interak_nenek::percakapan_115() {
    constexpr int penutup = 3;
    if (dialog_ke == penutup) {
        tutup_standar();
        characterControl->walkingSpeed = 1.0f;
        characterControl->runningSpeed = 1.0f;
        text_nama_orang->set_text("");
        game_object().set_tag("Finish");
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0)
        invoke(&br_sc_interak_nenek::suara_suasana_horor, 0.15);
    tampilkan(pembicara_baru());
}

void br_sc_interak_nenek::nenek_dead_skenario_7() {
    start_sequence("proses_ngomong_ibu_panjang", proses_ngomong_ibu_panjang());
}

// The grandmother has died: the heart monitor goes flat and the daughter cries out. Her lines are typed
// but never wait for a press.
Sequence br_sc_interak_nenek::proses_ngomong_ibu_panjang() {
    ada_dialog = false;
    kunci_gerak(true);
    mengfadeoutkan_suara_tawa();
    crosshair->set_active(false);
    ganti_bunyi_detak_jantung();
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    co_await wait(2.25);

    Panel_bg_dialog->set_active(true);
    tangisan(0);
    co_await wait(7.0);

    text_dialog->set_text("");
    text_nama_orang->set_text("");
    ada_dialog = false;
    co_await wait(8.0);

    tangisan(1);
    co_await wait(5.0);

    set_aksi(Panel_bg_hitam_ending_7, 1);
    co_await wait(2.0);

    mainkan_sekali(audio_suara_efek, suara_bel_horor);
    co_await wait(6.0);

    sc_Ibu->game_over_skenario_7();
}

void br_sc_interak_nenek::tangisan(int ke) {
    const DialogueLibrary& lines = dialogue_box::lines_of(scene());
    const DialogueLine* baris_tangis = baris(tangisan_cewek, ke);
    const Speaker* cewek_bicara = baris_tangis ? lines.speaker(pemilik, baris_tangis->speaker) : nullptr;
    if (!cewek_bicara)
        return;
    const int bahasa = prefs().get_int(keys::id_bahasa);
    text_nama_orang->set_color(dialogue_box::color_other);
    text_dialog->set_color(dialogue_box::color_other);
    text_nama_orang->set_text(DialogueLibrary::label(*cewek_bicara, bahasa));
    text_dialognya = DialogueLibrary::text(*baris_tangis, bahasa);
    animasikan_textnya2(durasi1);
}

}  // namespace velmora::game
