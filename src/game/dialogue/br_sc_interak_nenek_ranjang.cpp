// The talks at the grandmother's bedside: conversations 0 to 3 of every night in their variants, the
// daughter's farewell in the lobby (11) and her question after the flashback (111).
//
// Each conversation is a table of steps. Its speaker pattern has one letter per step: a capital starts
// a new speaker (label and colours are set), a small letter is the same speaker going on (only the
// line is set). The step after the last line is the close.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/br_sc_interak_nenek_mitra.h"
#include "game/dialogue/dialogue_box.h"

namespace velmora::game {

void br_sc_interak_nenek::percakapan_ke_ranjang(int skenario) {
    switch (id_dialog) {
        case 0:
            obat_malam(skenario);
            break;
        case 1:
            if (skenario == 5)
                obat_yang_terlupa_dan_anak_menangis();
            else if (skenario == 6 || skenario == 7)
                obat_yang_terlupa();
            else
                infus_hampir_habis();
            break;
        case 2:
            if (skenario == 5)
                minta_pindah_kamar();
            else if (skenario == 6 || skenario == 7)
                infus_hampir_habis();
            else
                infus_sudah_diganti();
            break;
        case 3:
            if (skenario == 6)
                orang_asing_di_pintu();
            else if (skenario == 7)
                perempuan_pucat();
            else
                kamar_sebelah_kosong();
            break;
        default:
            break;
    }
}

// Conversation 0: the medicines for the night.
void br_sc_interak_nenek::obat_malam(int skenario) {
    constexpr int penutup = 5;
    if (dialog_ke >= penutup) {
        tutup_standar();
        scene().destroy(nampan_obat);
        nampan_obat = nullptr;
        sembunyikan_tombol_skip_dan_next();
        Cube_penutup_pintu->set_active(true);
        kembali_main_hp_nanti();
        // Something moves behind the bathroom door only if the nurse has not looked in yet.
        if (!sc_Raycast->pintu_kamar_mandi_kebuka && skenario == 1)
            prefs().set_int(keys::ada_suara_di_kamar_mandi, 1);
        return;
    }
    if (dialog_ke == 0) {
        kunci_gerak(true);
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    }
    if (dialog_ke == 3)
        Cube_pemuncul_nampan_di_meja->set_active(true);
    tampilkan(pembicara_baru("NDNDd"));
    if (dialog_ke == 0)
        tawarkan_skip(4);
}

// Conversation 1 of the fifth night: the forgotten medicine, and a child crying next door.
void br_sc_interak_nenek::obat_yang_terlupa_dan_anak_menangis() {
    constexpr int penutup = 9;
    if (dialog_ke == penutup) {
        tutup_standar();
        tugas_tirai();
        kembali_main_hp_nanti();
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0)
        kunci_gerak(true);
    if (dialog_ke == 1)
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    if (dialog_ke == 4)
        tangan_dan_obat->set_active(false);
    tampilkan(pembicara_baru("NDNDdNDdd"));
}

// Conversation 1 of the sixth and seventh nights: the forgotten medicine.
void br_sc_interak_nenek::obat_yang_terlupa() {
    constexpr int penutup = 4;
    if (dialog_ke >= penutup) {
        tutup_standar();
        Button_skip_dialog->set_active(false);
        kembali_main_hp_nanti();
        penutup_pintu();
        tangan_dan_obat->set_active(false);
        return;
    }
    if (dialog_ke == 0) {
        kunci_gerak(true);
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    }
    tampilkan(pembicara_baru("NDND"));
    if (dialog_ke == 0)
        tawarkan_skip(3);
}

// Conversation 1 of most nights, and 2 of the sixth and seventh: the infusion bottle is nearly empty.
void br_sc_interak_nenek::infus_hampir_habis() {
    constexpr int penutup = 3;
    if (dialog_ke >= penutup) {
        tutup_standar();
        sembunyikan_tombol_skip_dan_next();
        tandai("botol_infus_dan_selangnya", "benda");
        return;
    }
    if (dialog_ke == 0) {
        kunci_gerak(true);
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    }
    tampilkan(pembicara_baru("NDd"));
    if (dialog_ke == 0)
        tawarkan_skip(2);
}

// Conversation 2 of the fifth night: the daughter asks for her mother to be moved.
void br_sc_interak_nenek::minta_pindah_kamar() {
    constexpr int penutup = 13;
    if (dialog_ke == penutup) {
        tutup_standar();
        penutup_pintu();
        tandai("monitor", "benda");
        sc_Raycast->id_komputer = 1;
        sc_Raycast->maxDistance = 1.5f;
        tugas("Check data on computer", "Cek data bed kosong di komputer");
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0)
        kunci_gerak(true);
    tampilkan(pembicara_baru("DNnDNDNDNDNnD"));
}

// Conversation 2 of most nights: the bottle was changed; a little boy cries next door.
void br_sc_interak_nenek::infus_sudah_diganti() {
    constexpr int penutup = 8;
    if (dialog_ke == penutup) {
        tutup_standar();
        sc_Player_Melihat_Target->stop_melihat_target();
        tugas_tirai();
        kembali_main_hp_nanti();
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0) {
        kunci_gerak(true);
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
        Cube_pemuncul_nampan_di_meja->set_active(true);
    }
    tampilkan(pembicara_baru("DNDdNDdd"));
}

// The opening step of the grandmother's two stories: she has woken and the daughter calls the nurse.
void br_sc_interak_nenek::nenek_sudah_bangun() {
    kunci_gerak(true);
    sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    Cube_pemuncul_nampan_di_meja->set_active(true);
}

// Conversation 3 of the sixth night: the stranger at the door. In English line 8 also asks what
// line 9 asks, so the English jump passes over it.
void br_sc_interak_nenek::orang_asing_di_pintu() {
    constexpr int penutup = 21;
    if (dialog_ke == penutup) {
        tutup_standar();
        sc_Player_Melihat_Target->stop_melihat_target();
        kembali_main_hp_nanti();
        penutup_pintu();
        sc_Player_Melihat_Target->ibu_bangun = true;
        sc_Player_Melihat_Target->biar_lama = true;
        tugas("Go back to your desk", "Kembali ke mejamu");
        return;
    }
    if (dialog_ke > penutup)
        return;
    switch (dialog_ke) {
        case 0:
            nenek_sudah_bangun();
            break;
        case 3:
        case 17:
            lihat(Capsule_lihat_nenek, 3.0f);
            break;
        case 15:
            lihat(cewek, 3.0f);
            break;
        default:
            break;
    }
    tampilkan(pembicara_baru("DNDNGNGNGNGggggNDNGNG"));
}

// Conversation 3 of the seventh night: the pale woman who shouted at the grandmother.
void br_sc_interak_nenek::perempuan_pucat() {
    constexpr int penutup = 21;
    if (dialog_ke == penutup) {
        tutup_standar();
        sc_Player_Melihat_Target->stop_melihat_target();
        tugas_tirai();
        kembali_main_hp_nanti();
        return;
    }
    if (dialog_ke > penutup)
        return;
    switch (dialog_ke) {
        case 0:
            nenek_sudah_bangun();
            break;
        case 3:
        case 16:
            lihat(Capsule_lihat_nenek, 3.0f);
            break;
        case 14:
            lihat(cewek, 3.0f);
            break;
        default:
            break;
    }
    tampilkan(pembicara_baru("DNDNGNGNGGggggNDNGgNG"));
}

// Conversation 3 of the other nights: nobody was found next door.
void br_sc_interak_nenek::kamar_sebelah_kosong() {
    constexpr int penutup = 12;
    if (dialog_ke == penutup) {
        tutup_standar();
        sc_Player_Melihat_Target->stop_melihat_target();
        tandai("tirai_panjang_depan_kosong", "benda");
        kembali_main_hp_nanti();
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0)
        kunci_gerak(true);
    tampilkan(pembicara_baru("DNDdNDdNnDND"));
}

// Conversation 11, the fifth night: the daughter begs the nurse to look after her mother and leaves.
// Step 13 hides the box while she walks to the lift; 15 s later the nurse is alone (step 14). Movement
// stays locked until the mother's scare takes over.
void br_sc_interak_nenek::percakapan_11() {
    switch (dialog_ke) {
        case 13:
            text_dialog->set_text("");
            ada_dialog = false;
            text_nama_orang->set_text("");
            text_nama_orang->set_color(dialogue_box::color_other);
            sc_Gerakan_Cewek_Penunggu_Nenek->cewek_pergi_ke_lift();
            Panel_bg_dialog->set_active(false);
            lihat(cewek, 3.0f);
            Button_next_dialog->set_active(false);
            invoke("berkata_sial", 15.0);
            return;
        case 14:
            mainkan_sekali(audio_suara_efek, suara_bel_horor);
            sc_Skenario->sign_lift_ke_lantai_3();
            break;
        case 15:
            tutup_catatan(1.0);
            Panel_bg_dialog->set_active(false);
            sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
            sc_Skenario->sign_lift_ke_lantai_2();
            sc_Ibu->game_over_skenario_5();
            return;
        default:
            break;
    }
    if (dialog_ke > 15)
        return;
    if (dialog_ke == 0)
        kunci_gerak(true);
    tampilkan(pembicara_baru("DdNDddNnDNDdd-N"));
}

void br_sc_interak_nenek::berkata_sial() {
    id_dialog = 11;
    dialog_ke = 14;
    dialognya_muncul();
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    Panel_bg_dialog->set_active(true);
}

// Conversation 111, the seventh night after the flashback: the daughter asks what happened next door.
void br_sc_interak_nenek::percakapan_111() {
    constexpr int penutup = 6;
    if (dialog_ke == penutup) {
        tutup_standar();
        penutup_pintu();
        sc_Player_Melihat_Target->ibu_bangun = true;
        return;
    }
    if (dialog_ke > penutup)
        return;
    if (dialog_ke == 0)
        kunci_gerak(true);
    if (dialog_ke == 5)
        sc_Telepon->id_dialog = 4;
    tampilkan(pembicara_baru("DNDdND"));
    // The bell sounds as the line finishes typing.
    if (dialog_ke == 3)
        invoke("suara_suasana_horor", durasi_munculnya_enter - 0.15);
}

}  // namespace velmora::game
