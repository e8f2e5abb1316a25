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

// A step of a bedside conversation (see langkah_percakapan): the first line locks movement and the
// close is the standard one followed by `penutupan`. A talk that offers the skip (`bisa_diskip`)
// offers it with its first line, and any step past its close closes it again.
bool br_sc_interak_nenek::langkah_ranjang(std::string_view pola, bool bisa_diskip,
                                          const std::function<void()>& langkah,
                                          const std::function<void()>& penutupan) {
    const auto tutup = [&] {
        tutup_standar();
        penutupan();
    };
    const int penutup = static_cast<int>(pola.size());
    if (bisa_diskip && dialog_ke > penutup) {
        tutup();
        return false;
    }
    const bool baris_tampil = langkah_percakapan(
        pola,
        [&] {
            if (dialog_ke == 0)
                kunci_gerak(true);
            langkah();
        },
        tutup);
    if (baris_tampil && bisa_diskip && dialog_ke == 0)
        tawarkan_skip(penutup - 1);
    return baris_tampil;
}

// At the first line the daughter puts her phone away.
void br_sc_interak_nenek::cewek_menyimpan_hp_di_awal() {
    if (dialog_ke == 0)
        sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
}

// Conversation 0: the medicines for the night.
void br_sc_interak_nenek::obat_malam(int skenario) {
    langkah_ranjang(
        "NDNDd", true,
        [this] {
            cewek_menyimpan_hp_di_awal();
            if (dialog_ke == 3)
                Cube_pemuncul_nampan_di_meja->set_active(true);
        },
        [this, skenario] {
            scene().destroy(nampan_obat);
            nampan_obat = nullptr;
            sembunyikan_tombol_skip_dan_next();
            Cube_penutup_pintu->set_active(true);
            kembali_main_hp_nanti();
            // Something moves behind the bathroom door only if the nurse has not looked in yet.
            if (!sc_Raycast->pintu_kamar_mandi_kebuka && skenario == 1)
                prefs().set_int(keys::ada_suara_di_kamar_mandi, 1);
        });
}

// Conversation 1 of the fifth night: the forgotten medicine, and a child crying next door.
void br_sc_interak_nenek::obat_yang_terlupa_dan_anak_menangis() {
    langkah_ranjang(
        "NDNDdNDdd", false,
        [this] {
            if (dialog_ke == 1)
                sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
            if (dialog_ke == 4)
                tangan_dan_obat->set_active(false);
        },
        [this] {
            tugas_tirai();
            kembali_main_hp_nanti();
        });
}

// Conversation 1 of the sixth and seventh nights: the forgotten medicine.
void br_sc_interak_nenek::obat_yang_terlupa() {
    langkah_ranjang(
        "NDND", true, [this] { cewek_menyimpan_hp_di_awal(); },
        [this] {
            Button_skip_dialog->set_active(false);
            kembali_main_hp_nanti();
            penutup_pintu();
            tangan_dan_obat->set_active(false);
        });
}

// Conversation 1 of most nights, and 2 of the sixth and seventh: the infusion bottle is nearly empty.
void br_sc_interak_nenek::infus_hampir_habis() {
    langkah_ranjang(
        "NDd", true, [this] { cewek_menyimpan_hp_di_awal(); },
        [this] {
            sembunyikan_tombol_skip_dan_next();
            tandai("botol_infus_dan_selangnya", "benda");
        });
}

// Conversation 2 of the fifth night: the daughter asks for her mother to be moved.
void br_sc_interak_nenek::minta_pindah_kamar() {
    langkah_ranjang(
        "DNnDNDNDNDNnD", false, [] {},
        [this] {
            penutup_pintu();
            tandai("monitor", "benda");
            sc_Raycast->id_komputer = 1;
            sc_Raycast->maxDistance = 1.5f;
            tugas("Check data on computer", "Cek data bed kosong di komputer");
        });
}

// Conversation 2 of most nights: the bottle was changed; a little boy cries next door.
void br_sc_interak_nenek::infus_sudah_diganti() {
    langkah_ranjang(
        "DNDdNDdd", false, [this] { nenek_sudah_bangun(); },
        [this] {
            sc_Player_Melihat_Target->stop_melihat_target();
            tugas_tirai();
            kembali_main_hp_nanti();
        });
}

// At the first line of the grandmother's two stories she has woken and the daughter calls the nurse.
void br_sc_interak_nenek::nenek_sudah_bangun() {
    if (dialog_ke != 0)
        return;
    sc_Gerakan_Cewek_Penunggu_Nenek->tidak_megang_hp();
    Cube_pemuncul_nampan_di_meja->set_active(true);
}

// A step of the grandmother's story: she wakes at the first line; the view turns to her at line 3 and
// again at `lihat_nenek_lagi`, and to the daughter at `lihat_cewek`.
void br_sc_interak_nenek::nenek_bercerita(int lihat_nenek_lagi, int lihat_cewek) {
    nenek_sudah_bangun();
    if (dialog_ke == 3 || dialog_ke == lihat_nenek_lagi)
        lihat(Capsule_lihat_nenek, 3.0f);
    else if (dialog_ke == lihat_cewek)
        lihat(cewek, 3.0f);
}

// Conversation 3 of the sixth night: the stranger at the door. In English line 8 also asks what
// line 9 asks, so the English jump passes over it.
void br_sc_interak_nenek::orang_asing_di_pintu() {
    langkah_ranjang(
        "DNDNGNGNGNGggggNDNGNG", false, [this] { nenek_bercerita(17, 15); },
        [this] {
            sc_Player_Melihat_Target->stop_melihat_target();
            kembali_main_hp_nanti();
            penutup_pintu();
            sc_Player_Melihat_Target->ibu_bangun = true;
            sc_Player_Melihat_Target->biar_lama = true;
            tugas("Go back to your desk", "Kembali ke mejamu");
        });
}

// Conversation 3 of the seventh night: the pale woman who shouted at the grandmother.
void br_sc_interak_nenek::perempuan_pucat() {
    langkah_ranjang(
        "DNDNGNGNGGggggNDNGgNG", false, [this] { nenek_bercerita(16, 14); },
        [this] {
            sc_Player_Melihat_Target->stop_melihat_target();
            tugas_tirai();
            kembali_main_hp_nanti();
        });
}

// Conversation 3 of the other nights: nobody was found next door.
void br_sc_interak_nenek::kamar_sebelah_kosong() {
    langkah_ranjang(
        "DNDdNDdNnDND", false, [] {},
        [this] {
            sc_Player_Melihat_Target->stop_melihat_target();
            tandai("tirai_panjang_depan_kosong", "benda");
            kembali_main_hp_nanti();
        });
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
            invoke(&br_sc_interak_nenek::berkata_sial, 15.0);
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
    const bool baris_tampil = langkah_ranjang(
        "DNDdND", false,
        [this] {
            if (dialog_ke == 5)
                sc_Telepon->id_dialog = 4;
        },
        [this] {
            penutup_pintu();
            sc_Player_Melihat_Target->ibu_bangun = true;
        });
    // The bell sounds as the line finishes typing.
    if (baris_tampil && dialog_ke == 3)
        invoke(&br_sc_interak_nenek::suara_suasana_horor, durasi_munculnya_enter - 0.15);
}

}  // namespace velmora::game
