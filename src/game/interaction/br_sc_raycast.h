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
public:
    static void describe(TypeBuilder<br_sc_raycast>& t);

    void start() override;
    void update() override;

    // What a look at each thing of the ward does and what a press on it does (interaction_table.h).
    static std::span<const InteractionRow> interactions();

    // Buttons and the on-screen controls.
    void fungsi_tombol_interak();
    void fungsi_tombol_next_dialog_universal();
    // A key's press of the next line (Space, Enter, the gamepad's B): the same step as the button for
    // the conversation `jenis_dialog` names, but the next button stays shown and no click sounds.
    void maju_dialog_dengan_tombol_keyboard();
    void button_interak_aktif(bool aktif);
    void muncul_atau_hilangkan_canvas_tombol(bool aktif);
    void munculkan_button_next_dialog();
    void hilangkan_button_next_dialog();
    void hilangkan_tombol_E();
    void hilangkan_panel_tombol2x();

    // The interact press and what finishes it later.
    void aksi_interactnya();
    void buka_tirai();
    void setelah_pasang_infus();
    void menaruh_tas_di_kursi();
    void mengambil_obat_di_tas();
    void adegan_flashback();
    void anak_kecil_mematung_memerah();
    Sequence tombol_lift_bisa_ditekan_lg(GameObject* gonya, float durasi);

    // The look ray and the prompt.
    float maxDistance = 3.0f;
    std::string nama_interact;
    std::string jenis_dialog;
    Text* text_e_to_intract = nullptr;
    Text* nama_interaksinya = nullptr;
    Button* Button_interak = nullptr;
    GameObject* Button_next_dialog = nullptr;
    GameObject* Panel_tombol2x_controller = nullptr;
    GameObject* crosshair = nullptr;
    CharacterControl* characterControl = nullptr;
    FixedTouchField* touch_screen = nullptr;
    GameObject* anak_kecil = nullptr;
    AudioSource* audio_s_efek = nullptr;
    AudioSource* audio_s_tombol = nullptr;
    AudioClip* suara_bel_horor_2 = nullptr;
    AudioClip* suara_anak_kecil_cekikikan = nullptr;
    AudioClip* suara_klik = nullptr;
    br_sc_player_melihat_target* sc_Player_Melihat_Target = nullptr;
    br_sc_ibu* sc_Ibu = nullptr;
    br_sc_interak_nenek* sc_Interak_Nenek = nullptr;
    br_sc_dialog_depan_tirai* sc_Dialog_Depan_Tirai = nullptr;
    br_sc_telepon* sc_Telepon = nullptr;
    bool sekali_anak_kecil_mematung = false;
    bool sekali_lihat_yuna = false;

    // State of the actions.
    int id_obat = 0;
    int id_kursi_lobby = 0;
    int jumlah_klik_tombol_lift_rusak = 0;
    int id_komputer = 0;
    bool menyalakan_lampu_kamar_kosong = false;
    bool pintu_kamar_mandi_kebuka = false;
    bool finish_3_ready = false;

    // Scene objects the actions move, show and hide.
    GameObject* tirai_panjang_kamar_kosong = nullptr;
    GameObject* tirai_pendek_kamar_kosong = nullptr;
    GameObject* kamar_kosong = nullptr;
    GameObject* ibu = nullptr;
    GameObject* bg_merah = nullptr;
    GameObject* tangan_dan_obat = nullptr;
    GameObject* nampan_infus = nullptr;
    GameObject* pintu_kamar_mawar = nullptr;
    GameObject* lampu_kamar_kosong = nullptr;
    GameObject* lampu_penerang_endng_7 = nullptr;
    GameObject* Cube_ngobrol_sama_cewek = nullptr;
    GameObject* Capsule_deteksi_ibu_kamar_mandi = nullptr;
    GameObject* Cube_melihat_ibu_id_skenario_7 = nullptr;
    GameObject* Cube_penghenti_gerak_di_depan_kamar_kosong = nullptr;
    GameObject* Cube_penghalang_masuk_ke_kamar_kosong = nullptr;
    GameObject* Cube_penghalang = nullptr;
    GameObject* lok_penggelap_kamar_kosong = nullptr;
    GameObject* penghalang_untuk_penakut = nullptr;
    GameObject* Cube_penghenti_kamar_mandi = nullptr;
    GameObject* cube_tempat_player_ada_disini = nullptr;
    GameObject* shower = nullptr;
    GameObject* tisu_toilet = nullptr;
    GameObject* jarum_jam = nullptr;
    GameObject* jarum_menit = nullptr;
    br_sc_skenario* sc_Skenario = nullptr;
    br_sc_lampu_mati* sc_Lampu_Mati = nullptr;
    br_sc_ganti_layer* sc_Ganti_Layer = nullptr;

    // Sounds of the actions.
    AudioSource* audio_s = nullptr;
    AudioSource* audio_pintu_lift = nullptr;
    AudioSource* audio_suara_di_kamar_mandi = nullptr;
    AudioClip* suara_lampu = nullptr;
    AudioClip* suara_buka_pintu = nullptr;
    AudioClip* suara_buka_tirai = nullptr;
    AudioClip* suara_nampan_diseret = nullptr;
    AudioClip* suara_mengambil_nampan = nullptr;
    AudioClip* suara_memasang_infus = nullptr;
    AudioClip* suara_naruh_tas = nullptr;
    AudioClip* suara_ngambil_obat_di_tas = nullptr;
    AudioClip* suara_pintu_lift = nullptr;
    AudioClip* suara_pintu_lift_rusak = nullptr;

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
