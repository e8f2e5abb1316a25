// Sits on the player's camera.
#pragma once

#include <span>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class GameObject;
class AudioSource;
struct AudioClip;
class Text;
class Button;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class FixedTouchField;
class br_sc_player_melihat_target;
class br_sc_ibu;
class br_sc_interak_nenek;
class br_sc_dialog_depan_tirai;
class br_sc_telepon;
class br_sc_skenario;
class br_sc_lampu_mati;
class br_sc_ganti_layer;
struct InteractionRow;

// Sits on the player's camera. Every frame it looks straight ahead for the nearest object within
// maxDistance: an object tagged anything but "Untagged" offers the "Interact" prompt and the interact
// button, a few look boxes start their story event by sight alone. The press runs the object's action.
// Both are chosen by the object's scene name from one table, interactions(). It also owns the next-line
// button and the on-screen control panel that every conversation, call and cut-scene shows and hides.
class br_sc_raycast : public Behaviour {
    VELMORA_TYPE(br_sc_raycast);

public:
    void start() override;
    void update() override;

    // What a look at each thing of the ward does and what a press on it does (interaction_table.h).
    static std::span<const InteractionRow> interactions();

    // Buttons and the on-screen controls.
    VELMORA_METHOD(fungsi_tombol_interak);
    void fungsi_tombol_interak();
    VELMORA_METHOD(fungsi_tombol_next_dialog_universal);
    void fungsi_tombol_next_dialog_universal();
    // A key's press of the next line (Space, Enter, the gamepad's B): the same step as the button for
    // the conversation `jenis_dialog` names, but the next button stays shown and no click sounds.
    void maju_dialog_dengan_tombol_keyboard();
    VELMORA_METHOD(button_interak_aktif);
    void button_interak_aktif(bool aktif);
    VELMORA_METHOD(muncul_atau_hilangkan_canvas_tombol);
    void muncul_atau_hilangkan_canvas_tombol(bool aktif);
    VELMORA_METHOD(munculkan_button_next_dialog);
    void munculkan_button_next_dialog();
    VELMORA_METHOD(hilangkan_button_next_dialog);
    void hilangkan_button_next_dialog();
    VELMORA_METHOD(hilangkan_tombol_E);
    void hilangkan_tombol_E();
    VELMORA_METHOD(hilangkan_panel_tombol2x);
    void hilangkan_panel_tombol2x();

    // The interact press and what finishes it later.
    VELMORA_METHOD(aksi_interactnya);
    void aksi_interactnya();
    VELMORA_METHOD(buka_tirai);
    void buka_tirai();
    VELMORA_METHOD(setelah_pasang_infus);
    void setelah_pasang_infus();
    VELMORA_METHOD(menaruh_tas_di_kursi);
    void menaruh_tas_di_kursi();
    VELMORA_METHOD(mengambil_obat_di_tas);
    void mengambil_obat_di_tas();
    VELMORA_METHOD(adegan_flashback);
    void adegan_flashback();
    VELMORA_METHOD(anak_kecil_mematung_memerah);
    void anak_kecil_mematung_memerah();
    Sequence tombol_lift_bisa_ditekan_lg(GameObject* gonya, float durasi);

    // The look ray and the prompt.
    VELMORA_FIELD(float, maxDistance) = 3.0f;
    VELMORA_FIELD(std::string, nama_interact);
    VELMORA_FIELD(std::string, jenis_dialog);
    VELMORA_FIELD(Text*, text_e_to_intract) = nullptr;
    VELMORA_FIELD(Text*, nama_interaksinya) = nullptr;
    VELMORA_FIELD(Button*, Button_interak) = nullptr;
    VELMORA_FIELD(GameObject*, Button_next_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_tombol2x_controller) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(FixedTouchField*, touch_screen) = nullptr;
    VELMORA_FIELD(GameObject*, anak_kecil) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_efek) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_tombol) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_bel_horor_2) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_anak_kecil_cekikikan) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;
    VELMORA_FIELD(br_sc_player_melihat_target*, sc_Player_Melihat_Target) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(br_sc_interak_nenek*, sc_Interak_Nenek) = nullptr;
    VELMORA_FIELD(br_sc_dialog_depan_tirai*, sc_Dialog_Depan_Tirai) = nullptr;
    VELMORA_FIELD(br_sc_telepon*, sc_Telepon) = nullptr;
    VELMORA_FIELD(bool, sekali_anak_kecil_mematung) = false;
    VELMORA_FIELD(bool, sekali_lihat_yuna) = false;

    // State of the actions.
    VELMORA_FIELD(int, id_obat) = 0;
    VELMORA_FIELD(int, id_kursi_lobby) = 0;
    VELMORA_FIELD(int, jumlah_klik_tombol_lift_rusak) = 0;
    VELMORA_FIELD(int, id_komputer) = 0;
    VELMORA_FIELD(bool, menyalakan_lampu_kamar_kosong) = false;
    VELMORA_FIELD(bool, pintu_kamar_mandi_kebuka) = false;
    VELMORA_FIELD(bool, finish_3_ready) = false;

    // Scene objects the actions move, show and hide.
    VELMORA_FIELD(GameObject*, tirai_panjang_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, tirai_pendek_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, ibu) = nullptr;
    VELMORA_FIELD(GameObject*, bg_merah) = nullptr;
    VELMORA_FIELD(GameObject*, tangan_dan_obat) = nullptr;
    VELMORA_FIELD(GameObject*, nampan_infus) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_penerang_endng_7) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_ngobrol_sama_cewek) = nullptr;
    VELMORA_FIELD(GameObject*, Capsule_deteksi_ibu_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_melihat_ibu_id_skenario_7) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghenti_gerak_di_depan_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang_masuk_ke_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang) = nullptr;
    VELMORA_FIELD(GameObject*, lok_penggelap_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, penghalang_untuk_penakut) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghenti_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, cube_tempat_player_ada_disini) = nullptr;
    VELMORA_FIELD(GameObject*, shower) = nullptr;
    VELMORA_FIELD(GameObject*, tisu_toilet) = nullptr;
    VELMORA_FIELD(GameObject*, jarum_jam) = nullptr;
    VELMORA_FIELD(GameObject*, jarum_menit) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_lampu_mati*, sc_Lampu_Mati) = nullptr;
    VELMORA_FIELD(br_sc_ganti_layer*, sc_Ganti_Layer) = nullptr;

    // Sounds of the actions.
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_di_kamar_mandi) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_lampu) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_buka_pintu) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_buka_tirai) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_nampan_diseret) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_mengambil_nampan) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_memasang_infus) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_naruh_tas) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ngambil_obat_di_tas) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pintu_lift_rusak) = nullptr;

private:
    int id_skenario() const;
    void lihat_benda(GameObject& benda);
    void tampilkan_tombol_E();
    void kosongkan_tombol_E();
    void mainkan(AudioSource* sumber, AudioClip* klip);
    void beri_tag(const std::string& nama, const std::string& tag);
    void mulai_percakapan_nenek(int id_dialog);
    br_sc_dialog_depan_tirai* percakapan_tirai_kamar_kosong() const;
    void munculkan_dialog_tirai_kamar_kosong();
    void diamkan_suara_di_kamar_mandi();

    // The looks of the table's rows that do more than offer the prompt: mostly story events by sight.
    void lihat_lokasi_anak_kecil(GameObject& kotak);
    void lihat_kepala_ibu(GameObject& kotak);
    void lihat_ibu_di_kamar_mandi(GameObject& kapsul);
    void lihat_ibu_skenario_7(GameObject& kotak);
    void lihat_grup_hantu(GameObject& kotak);
    void lihat_pembuka_lift_setengah(GameObject& kotak);
    void lihat_cewek(GameObject& kotak);
    void lihat_kepala_cewek_2(GameObject& kotak);

    // The presses of the table's rows, one per kind of object.
    void saklar_kamar_mandi(GameObject& saklar);
    void saklar_kamar_kosong(GameObject& saklar);
    void pintu(GameObject& daun_pintu);
    void ngobrol_sama_cewek(GameObject& kotak);
    void ruangan_obat(GameObject& kotak);
    void ambil_nampan(GameObject& nampan);
    void tirai_depan_kamar_kosong(GameObject& tirai);
    void tirai_depan_ruang_nenek(GameObject& tirai);
    void anak_kecil_diajak_bicara(GameObject& anak);
    void angkat_telepon(GameObject& telepon);
    void pakai_komputer(GameObject& monitor);
    void tombol_lift(GameObject& tombol);
    void pasang_infus(GameObject& botol);
    void kursi_lobby(GameObject& kursi);
    void bicara_dengan_cewek_2(GameObject& kepala);
    void sentuh_badan_bapak(GameObject& badan);
    void tekan_tombol_lift_dalam(GameObject& tombol);
    void percakapan_lift(GameObject& benda, int id_dialog, bool kunci_gerak);
};

}  // namespace velmora::game
