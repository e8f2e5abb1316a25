#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Animator;
class AudioSource;
class ImpulseSource;
class MeshRenderer;
class Slider;
class Text;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class br_sc_raycast;
class CharacterControl;
class br_sc_ibu;
class inter_admob;
class br_sc_lampu_kelap_kelip;

// The night's director in Scene_fps_fix. At scene start it reads the stored scenario, resets the ward
// to its evening state, places the nurse in the lift and plays the opening lift ride (or, in scenario 9,
// sets up the epilogue). Afterwards it serves the other behaviours: the telephone start, the infusion
// request, the taskbar, progress captions, the bag, the trail of blood, the lift signs and the lift's
// fall. It also handles the buttons that stop or leave the night: pause, resume, restart, back to the
// start menu and the lead-on button of the end screen.
class br_sc_skenario : public Behaviour {
public:
    static void describe(TypeBuilder<br_sc_skenario>& t);

    // How many sound sources the pause can remember.
    static constexpr int jumlah_audio_s_yg_dicatat = 17;

    br_sc_skenario();

    void start() override;

    // --- the night --------------------------------------------------------------------------------
    // The nurse has stepped out of the lift and the lift has closed behind her.
    void penentuan_skenario();
    // Timed sequence: rings the telephone after 12 s (scenario 0 or less) or 6 s. Start it on this
    // behaviour: `start_sequence("mulai", mulai())`, or call telepon_berdering().
    Sequence mulai();
    void telepon_berdering();
    void munculkan_tas_di_kursi();
    // The grandmother asks for her infusion: the alarm call comes `durasi` seconds later.
    void nenek_minta_infus(int durasi);
    Sequence proses_nenek_minta_infus(int durasi);
    // A progress caption whose bar fills over `durasi` seconds; movement is unlocked when it ends.
    // The caller has locked movement and passes the text already in the player's language.
    void munculkan_text_proses(float durasi, const std::string& isi_textnya);
    void normalkan_progressbar();
    void munculkan_taskbar(const std::string& textnya);
    void hilangkan_taskbar();
    void lantai_berdarah();
    void bisa_gerak_lg();
    void kamera_getar();
    // Untags everything the story makes interactive later.
    void awal();

    Sequence proses_lift_naik();
    Sequence proses_lift_naik_ending_8();

    // --- lift signs, the fall and the epilogue ------------------------------------------------------
    void sign_lift_ke_lantai_3();
    void sign_lift_ke_lantai_2();
    void lift_tulisan_error();
    void lift_jatuh();
    Sequence proses_lift_jatuh();
    Sequence efek_lampu_lift_jatuh();
    void player_udah_mati();
    Sequence proses_player_mati_mulai();

    // --- buttons that stop or leave the night -----------------------------------------------------
    void fungsi_tombol_pause();
    void hilangkan_panel_pause();
    void fungsi_tombol_restart();
    void balik_ke_menu_awal();
    void menuju_menu_awal();
    Sequence jumpscare_ketawa_ending_5();
    // Restarts the whole application process on Android; elsewhere it logs that there is no Android
    // runtime and does nothing.
    void RestartAndroid();

    // --- fields set on the scene --------------------------------------------------------------------
    // Other behaviours.
    br_sc_raycast* sc_Raycast = nullptr;
    CharacterControl* characterControl = nullptr;
    br_sc_ibu* sc_Ibu = nullptr;
    inter_admob* inter_Admob = nullptr;
    br_sc_lampu_kelap_kelip* sc_Lampu_Kelap_Kelip = nullptr;  // held, never used

    // Objects the story makes interactive later; untagged at start.
    GameObject* telepon = nullptr;
    GameObject* monitor = nullptr;
    GameObject* Cube_ngobrol_sama_cewek = nullptr;
    GameObject* ruang_obat = nullptr;
    GameObject* lift = nullptr;
    GameObject* tirai_panjang_ruang_kosong = nullptr;
    GameObject* Cube_tombol_on_off_kamar_kosong = nullptr;
    GameObject* Cube_tombol_on_off_kamar_mandi = nullptr;
    GameObject* kursi_lobby = nullptr;

    // Curtains and blockers switched at start.
    GameObject* tirai_pendek_ruang_kosong = nullptr;
    GameObject* tirai_panjang_ruang_nenek = nullptr;
    GameObject* tirai_pendek_ruang_nenek = nullptr;
    GameObject* Cube_penghalang_lampu_kamar_kosong = nullptr;
    GameObject* Cube_penutup_pintu_kamar_mawar_yg_finish = nullptr;

    // Progress caption.
    GameObject* go_text_proses = nullptr;
    Text* text_progressnya = nullptr;
    Animator* anim_cc_text_proses = nullptr;
    GameObject* image_progressbar = nullptr;
    GameObject* Panel_bg_text_proses = nullptr;
    GameObject* botol_infus = nullptr;

    // Date card and taskbar.
    GameObject* bg_hitam_tanggal = nullptr;
    Text* text_tanggal = nullptr;
    // Under the date, on a night with no number of the story: the way back to the start menu.
    Text* text_cara_kembali_ke_menu = nullptr;
    GameObject* bg_hitam_taskbar = nullptr;
    Text* text_taskbar = nullptr;

    // Other screen objects.
    GameObject* crosshair = nullptr;
    GameObject* Panel_bg_dialog = nullptr;
    GameObject* Panel_game_pause = nullptr;
    Slider* slider = nullptr;

    // Player.
    GameObject* player = nullptr;
    Animator* anim_cc_player = nullptr;
    GameObject* lokasi_player_dalam_lift = nullptr;
    GameObject* lokasi_player_sudah_mati = nullptr;

    // Meal trays.
    GameObject* nampan_makan = nullptr;
    GameObject* nampan_udah_makan = nullptr;

    // Desk props: object i goes to marker i.
    std::vector<GameObject*> barang2x_di_meja;
    std::vector<GameObject*> lok_barang2x_di_meja;

    // Blood.
    GameObject* jejak_berdarah = nullptr;
    GameObject* lantai_kamar_mandi_berdarah = nullptr;
    GameObject* lok_jejak_darah = nullptr;
    GameObject* lok_jejak_darah_kmr_mandi = nullptr;
    MeshRenderer* keset = nullptr;
    Material* m_keset_berdarah = nullptr;
    bool bool_lantai_berdarah = false;

    // Clock.
    GameObject* jarum_jam_dinding_normal = nullptr;
    GameObject* jarum_jam_dinding_mati = nullptr;

    // Lift.
    MeshRenderer* tombol_lift_dalam = nullptr;
    Material* m_lift_tombol_1 = nullptr;
    Material* m_lift_tombol_2 = nullptr;
    Material* m_lift_tombol_3 = nullptr;
    Material* m_lift_tombol_4 = nullptr;
    Material* m_lift_tombol_error = nullptr;
    MeshRenderer* elevator_sign = nullptr;
    Material* m_lift_sign_lantai_2 = nullptr;
    Material* m_lift_sign_lantai_3 = nullptr;
    Material* m_lift_sign_rusak = nullptr;
    Animator* anim_cc_efek_lampu_lift = nullptr;
    AudioClip* suara_lift = nullptr;
    AudioClip* suara_bell_lift = nullptr;

    // Bag.
    GameObject* tas = nullptr;

    // Epilogue and fall.
    GameObject* police_line = nullptr;
    GameObject* box_collider_meja_lobby = nullptr;
    GameObject* dispenser = nullptr;
    GameObject* pintu_kamar_mawar = nullptr;
    GameObject* pintu_kamar_mandi = nullptr;
    GameObject* tempat_sampah = nullptr;
    GameObject* ngalangin_masuk = nullptr;
    GameObject* kusen_rs_melati_1 = nullptr;
    GameObject* kursi_roda = nullptr;
    MeshRenderer* mesh_cewek_penunggu_nenek = nullptr;
    MeshRenderer* mesh_nenek = nullptr;
    MeshRenderer* mesh_banner = nullptr;
    Material* m_nenek_baju_cream = nullptr;
    Material* m_cewek_baju_putih = nullptr;
    Material* m_banner_indo = nullptr;
    Material* m_banner_logo = nullptr;
    AudioClip* suara_lift_jatuh = nullptr;
    AudioClip* suara_teriak_lift_jatuh = nullptr;
    AudioClip* suara_alarm_jatuh = nullptr;
    AudioClip* suara_ketawa_kunti = nullptr;
    ImpulseSource* screenShake = nullptr;
    ImpulseSource* bergetar_lift_jatuh = nullptr;

    // Sound.
    AudioSource* audio_s = nullptr;
    AudioSource* audio_s2 = nullptr;
    AudioSource* audio_s_player_teriak = nullptr;
    AudioSource* audio_tombol_klik = nullptr;
    AudioClip* suara_klik = nullptr;

    // Pause bookkeeping: flag i is 1 when source i was playing as the game was paused.
    std::vector<AudioSource*> audio_s_yg_playing;
    std::vector<int> id_audio_s_yg_playing;

    // The material list last read from a renderer, replaced entry by entry and written back.
    std::vector<Material*> mats;

    // The stored scenario as read at scene start.
    int id_skenario = 0;

private:
    // The lift's floor indicator: read its materials into `mats` with `lantai` in entry 0, then write
    // `mats` back (a floor change sets entry 0 again before writing).
    void siapkan_indikator_lift(Material* lantai);
    // The start and the end the opening lift rides share.
    void naik_lift_dimulai();
    void naik_lift_sampai();
    void tulis_indikator_lift(Material* lantai);
    void tulis_indikator_lift();
    // Reads the renderer's materials into `mats`, puts `material` into entry `slot`, writes them back.
    void ganti_material(MeshRenderer* renderer, int slot, Material* material);

    // Which on-screen controls were up when the pause panel opened.
    bool panel_kontrol_sebelum_pause = false;
    // Every other sound the pause holds: one-shots on any source, and the sources the list leaves out.
    std::vector<AudioSource*> suara_ditahan_;
    bool tombol_next_sebelum_pause = false;
};

}  // namespace velmora::game
