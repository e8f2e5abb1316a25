// The look ray's table of what the nurse can look at and use (interaction_table.h), and the looks of its
// rows that do more than offer the prompt. The presses are in br_sc_raycast.cpp.

#include <array>

#include <glm/glm.hpp>

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_ibu.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/interaction_table.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"

namespace velmora::game {

std::span<const InteractionRow> br_sc_raycast::interactions() {
    using T = br_sc_raycast;
    using enum NameMatch;
    // In the order the press runs its rows. The boy's spot comes before the boy himself, whose part of
    // its name it contains: the first row that matches decides the look, and a look at the spot is its
    // own story event, not the boy's prompt.
    static constexpr std::array rows = {
        InteractionRow{exact, "lokasi_anak_kecil_tag_collider", &T::lihat_lokasi_anak_kecil, nullptr},
        InteractionRow{exact, "Cube_kepala_ibu", &T::lihat_kepala_ibu, nullptr},
        InteractionRow{exact, "Capsule_deteksi_ibu_kamar_mandi", &T::lihat_ibu_di_kamar_mandi, nullptr},
        InteractionRow{exact, "Cube_melihat_ibu_id_skenario_7", &T::lihat_ibu_skenario_7, nullptr},
        InteractionRow{exact, "Cube_melihat_grup_hantu", &T::lihat_grup_hantu, nullptr},
        InteractionRow{exact, "Cube_pembuka_lift_setengah", &T::lihat_pembuka_lift_setengah, nullptr},
        InteractionRow{exact, "Cube_tombol_on_off_kamar_mandi", nullptr, &T::saklar_kamar_mandi},
        InteractionRow{exact, "Cube_tombol_on_off_kamar_kosong", nullptr, &T::saklar_kamar_kosong},
        InteractionRow{exact, "pintu_kamar_mawar", nullptr, &T::pintu},
        InteractionRow{exact, "pintu_kamar_mandi", nullptr, &T::pintu},
        InteractionRow{exact, "Cube_ngobrol_sama_cewek", &T::lihat_cewek, &T::ngobrol_sama_cewek},
        InteractionRow{contains, "deteksi_ruangan_obat", nullptr, &T::ruangan_obat},
        InteractionRow{contains, "nampan_obat", nullptr, &T::ambil_nampan},
        InteractionRow{contains, "nampan_infus", nullptr, &T::ambil_nampan},
        InteractionRow{exact, "tirai_panjang_depan_kosong", nullptr, &T::tirai_depan_kamar_kosong},
        InteractionRow{exact, "tirai_panjang_depan_ruang_nenek", nullptr, &T::tirai_depan_ruang_nenek},
        InteractionRow{contains, "anak_kecil", nullptr, &T::anak_kecil_diajak_bicara},
        InteractionRow{contains, "telepon", nullptr, &T::angkat_telepon},
        InteractionRow{contains, "monitor", nullptr, &T::pakai_komputer},
        InteractionRow{exact, "lift", nullptr, &T::tombol_lift},
        InteractionRow{contains, "botol_infus_dan_selangnya", nullptr, &T::pasang_infus},
        InteractionRow{exact, "kursi_lobby", nullptr, &T::kursi_lobby},
        InteractionRow{exact, "Cube_kepala_cewek_2", &T::lihat_kepala_cewek_2, &T::bicara_dengan_cewek_2},
        InteractionRow{exact, "Cube_badan_bapak_1", nullptr, &T::sentuh_badan_bapak},
        InteractionRow{exact, "tombol_lift_dalam", nullptr, &T::tekan_tombol_lift_dalam},
    };
    return rows;
}

// The spot where the boy stands still in the lobby: his giggle the first time, the bell, and his
// conversation 37 at the curtain's dialogue box.
void br_sc_raycast::lihat_lokasi_anak_kecil(GameObject&) {
    if (!sekali_anak_kecil_mematung) {
        AudioSource* suara_anak = anak_kecil->get_component<AudioSource>();
        suara_anak->set_loop(false);
        suara_anak->set_clip(suara_anak_kecil_cekikikan);
        suara_anak->play();
        sekali_anak_kecil_mematung = true;
    }
    mainkan(audio_s_efek, suara_bel_horor_2);
    crosshair->set_active(false);
    characterControl->bisa_gerak(false);
    sc_Dialog_Depan_Tirai->id_dialog = 37;
    sc_Dialog_Depan_Tirai->dialog_ke = 0;
    sc_Dialog_Depan_Tirai->munculkan_dialog();
    beri_tag(nama_interact, "Untagged");
}

// The mother's head: she rises, but only once the nurse stands where the look trigger lets her.
void br_sc_raycast::lihat_kepala_ibu(GameObject&) {
    if (!sc_Player_Melihat_Target->ibu_bs_interak || !sc_Player_Melihat_Target->ada_di_area_lihat_ibu) {
        kosongkan_tombol_E();
        return;
    }
    hilangkan_tombol_E();
    if (GameObject* objek_ibu = scene().find("ibu")) {
        objek_ibu->set_tag("Untagged");
        objek_ibu->get_component<br_sc_ibu>()->ibu_bangun();
    }
    characterControl->bisa_gerak(false);
    crosshair->set_active(false);
    Panel_tombol2x_controller->set_active(false);
    beri_tag("Cube_kepala_ibu", "Untagged");
}

// The mother in the bathroom (fourth night) or in front of the lift (fifth).
void br_sc_raycast::lihat_ibu_di_kamar_mandi(GameObject& kapsul) {
    debug_log("AAA");
    characterControl->bisa_gerak(false);
    Panel_tombol2x_controller->set_active(false);
    if (id_skenario() == 3)
        sc_Ibu->aksi_ibu_di_kamar_mandi();
    if (id_skenario() == 4)
        sc_Ibu->ibu_teriaks_depan_lift();
    crosshair->set_active(false);
    kapsul.set_tag("Untagged");
}

void br_sc_raycast::lihat_ibu_skenario_7(GameObject&) {
    adegan_flashback();
}

// The ghosts gathered at the grandmother's door: conversation 115.
void br_sc_raycast::lihat_grup_hantu(GameObject& kotak) {
    characterControl->bisa_gerak(false);
    jenis_dialog = "cewek";
    mulai_percakapan_nenek(115);
    crosshair->set_active(false);
    Panel_tombol2x_controller->set_active(false);
    maxDistance = 2.0f;
    kotak.set_tag("Untagged");
}

// The lift's doors open half-way on the last night: conversation 137.
void br_sc_raycast::lihat_pembuka_lift_setengah(GameObject&) {
    jenis_dialog = "cewek";
    characterControl->tidak_jalan();
    characterControl->lookSpeed = 0.0f;
    touch_screen->Pressed = false;
    mulai_percakapan_nenek(137);
    crosshair->set_active(false);
    Panel_tombol2x_controller->set_active(false);
    if (GameObject* kotak = scene().find("Cube_pembuka_lift_setengah"))
        scene().destroy(kotak);
}

// The daughter waiting in the lobby on the fifth night: the first sight rings the bell, and the prompt
// comes from the next frame.
void br_sc_raycast::lihat_cewek(GameObject& kotak) {
    if (id_skenario() == 5 && kotak.compare_tag("Finish") && !sekali_lihat_yuna) {
        mainkan(audio_s_efek, suara_bel_horor_2);
        sekali_lihat_yuna = true;
        kosongkan_tombol_E();
        return;
    }
    tampilkan_tombol_E();
}

// The ghost girl's head in the lift, usable on the last night only: the first sight rings the bell and
// narrows her head box, and the prompt shows at once.
void br_sc_raycast::lihat_kepala_cewek_2(GameObject&) {
    if (id_skenario() != 8) {
        kosongkan_tombol_E();
        return;
    }
    if (!sekali_lihat_yuna) {
        mainkan(audio_s_efek, suara_bel_horor_2);
        sekali_lihat_yuna = true;
        GameObject* kepala = scene().find("Cube_kepala_cewek_2");
        BoxCollider* kotak = kepala ? kepala->get_component<BoxCollider>() : nullptr;
        if (kotak && kotak->size().x > 0.59f)
            kotak->set_size(glm::vec3(0.6f, 1.5f, 1.0f));
    }
    tampilkan_tombol_E();
}

}  // namespace velmora::game
