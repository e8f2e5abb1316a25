// The night's director in Scene_fps_fix.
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
    VELMORA_TYPE(br_sc_skenario);

public:
    // How many sound sources the pause can remember.
    static constexpr int jumlah_audio_s_yg_dicatat = 17;

    br_sc_skenario();

    void start() override;

    // --- the night --------------------------------------------------------------------------------
    // The nurse has stepped out of the lift and the lift has closed behind her.
    VELMORA_METHOD(penentuan_skenario);
    void penentuan_skenario();
    // Timed sequence: rings the telephone after 12 s (scenario 0 or less) or 6 s. Start it on this
    // behaviour: `start_sequence("mulai", mulai())`, or call telepon_berdering().
    Sequence mulai();
    VELMORA_METHOD(telepon_berdering);
    void telepon_berdering();
    VELMORA_METHOD(munculkan_tas_di_kursi);
    void munculkan_tas_di_kursi();
    // The grandmother asks for her infusion: the alarm call comes `durasi` seconds later.
    VELMORA_METHOD(nenek_minta_infus);
    void nenek_minta_infus(int durasi);
    Sequence proses_nenek_minta_infus(int durasi);
    // A progress caption whose bar fills over `durasi` seconds; movement is unlocked when it ends.
    // The caller has locked movement and passes the text already in the player's language.
    void munculkan_text_proses(float durasi, const std::string& isi_textnya);
    VELMORA_METHOD(normalkan_progressbar);
    void normalkan_progressbar();
    VELMORA_METHOD(munculkan_taskbar);
    void munculkan_taskbar(const std::string& textnya);
    VELMORA_METHOD(hilangkan_taskbar);
    void hilangkan_taskbar();
    VELMORA_METHOD(lantai_berdarah);
    void lantai_berdarah();
    VELMORA_METHOD(bisa_gerak_lg);
    void bisa_gerak_lg();
    VELMORA_METHOD(kamera_getar);
    void kamera_getar();
    // Untags everything the story makes interactive later.
    VELMORA_METHOD(awal);
    void awal();

    Sequence proses_lift_naik();
    Sequence proses_lift_naik_ending_8();

    // --- lift signs, the fall and the epilogue ------------------------------------------------------
    VELMORA_METHOD(sign_lift_ke_lantai_3);
    void sign_lift_ke_lantai_3();
    VELMORA_METHOD(sign_lift_ke_lantai_2);
    void sign_lift_ke_lantai_2();
    VELMORA_METHOD(lift_tulisan_error);
    void lift_tulisan_error();
    VELMORA_METHOD(lift_jatuh);
    void lift_jatuh();
    Sequence proses_lift_jatuh();
    Sequence efek_lampu_lift_jatuh();
    VELMORA_METHOD(player_udah_mati);
    void player_udah_mati();
    Sequence proses_player_mati_mulai();

    // --- buttons that stop or leave the night -----------------------------------------------------
    VELMORA_METHOD(fungsi_tombol_pause);
    void fungsi_tombol_pause();
    VELMORA_METHOD(hilangkan_panel_pause);
    void hilangkan_panel_pause();
    VELMORA_METHOD(fungsi_tombol_restart);
    void fungsi_tombol_restart();
    VELMORA_METHOD(balik_ke_menu_awal);
    void balik_ke_menu_awal();
    VELMORA_METHOD(menuju_menu_awal);
    void menuju_menu_awal();
    Sequence jumpscare_ketawa_ending_5();
    // Restarts the whole application process on Android; elsewhere it logs that there is no Android
    // runtime and does nothing.
    VELMORA_METHOD(RestartAndroid);
    void RestartAndroid();

    // --- fields set on the scene --------------------------------------------------------------------
    // Other behaviours.
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(inter_admob*, inter_Admob) = nullptr;
    VELMORA_FIELD(br_sc_lampu_kelap_kelip*, sc_Lampu_Kelap_Kelip) = nullptr;  // held, never used

    // Objects the story makes interactive later; untagged at start.
    VELMORA_FIELD(GameObject*, telepon) = nullptr;
    VELMORA_FIELD(GameObject*, monitor) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_ngobrol_sama_cewek) = nullptr;
    VELMORA_FIELD(GameObject*, ruang_obat) = nullptr;
    VELMORA_FIELD(GameObject*, lift) = nullptr;
    VELMORA_FIELD(GameObject*, tirai_panjang_ruang_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_tombol_on_off_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_tombol_on_off_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, kursi_lobby) = nullptr;

    // Curtains and blockers switched at start.
    VELMORA_FIELD(GameObject*, tirai_pendek_ruang_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, tirai_panjang_ruang_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, tirai_pendek_ruang_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang_lampu_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penutup_pintu_kamar_mawar_yg_finish) = nullptr;

    // Progress caption.
    VELMORA_FIELD(GameObject*, go_text_proses) = nullptr;
    VELMORA_FIELD(Text*, text_progressnya) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_text_proses) = nullptr;
    VELMORA_FIELD(GameObject*, image_progressbar) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_bg_text_proses) = nullptr;
    VELMORA_FIELD(GameObject*, botol_infus) = nullptr;

    // Date card and taskbar.
    VELMORA_FIELD(GameObject*, bg_hitam_tanggal) = nullptr;
    VELMORA_FIELD(Text*, text_tanggal) = nullptr;
    // Under the date, on a night with no number of the story: the way back to the start menu.
    VELMORA_FIELD(Text*, text_cara_kembali_ke_menu) = nullptr;
    VELMORA_FIELD(GameObject*, bg_hitam_taskbar) = nullptr;
    VELMORA_FIELD(Text*, text_taskbar) = nullptr;

    // Other screen objects.
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_bg_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_game_pause) = nullptr;
    VELMORA_FIELD(Slider*, slider) = nullptr;

    // Player.
    VELMORA_FIELD(GameObject*, player) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_player) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_player_dalam_lift) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_player_sudah_mati) = nullptr;

    // Meal trays.
    VELMORA_FIELD(GameObject*, nampan_makan) = nullptr;
    VELMORA_FIELD(GameObject*, nampan_udah_makan) = nullptr;

    // Desk props: object i goes to marker i.
    VELMORA_FIELD(std::vector<GameObject*>, barang2x_di_meja);
    VELMORA_FIELD(std::vector<GameObject*>, lok_barang2x_di_meja);

    // Blood.
    VELMORA_FIELD(GameObject*, jejak_berdarah) = nullptr;
    VELMORA_FIELD(GameObject*, lantai_kamar_mandi_berdarah) = nullptr;
    VELMORA_FIELD(GameObject*, lok_jejak_darah) = nullptr;
    VELMORA_FIELD(GameObject*, lok_jejak_darah_kmr_mandi) = nullptr;
    VELMORA_FIELD(MeshRenderer*, keset) = nullptr;
    VELMORA_FIELD(Material*, m_keset_berdarah) = nullptr;
    VELMORA_FIELD(bool, bool_lantai_berdarah) = false;

    // Clock.
    VELMORA_FIELD(GameObject*, jarum_jam_dinding_normal) = nullptr;
    VELMORA_FIELD(GameObject*, jarum_jam_dinding_mati) = nullptr;

    // Lift.
    VELMORA_FIELD(MeshRenderer*, tombol_lift_dalam) = nullptr;
    VELMORA_FIELD(Material*, m_lift_tombol_1) = nullptr;
    VELMORA_FIELD(Material*, m_lift_tombol_2) = nullptr;
    VELMORA_FIELD(Material*, m_lift_tombol_3) = nullptr;
    VELMORA_FIELD(Material*, m_lift_tombol_4) = nullptr;
    VELMORA_FIELD(Material*, m_lift_tombol_error) = nullptr;
    VELMORA_FIELD(MeshRenderer*, elevator_sign) = nullptr;
    VELMORA_FIELD(Material*, m_lift_sign_lantai_2) = nullptr;
    VELMORA_FIELD(Material*, m_lift_sign_lantai_3) = nullptr;
    VELMORA_FIELD(Material*, m_lift_sign_rusak) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_efek_lampu_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_bell_lift) = nullptr;

    // Bag.
    VELMORA_FIELD(GameObject*, tas) = nullptr;

    // Epilogue and fall.
    VELMORA_FIELD(GameObject*, police_line) = nullptr;
    VELMORA_FIELD(GameObject*, box_collider_meja_lobby) = nullptr;
    VELMORA_FIELD(GameObject*, dispenser) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, tempat_sampah) = nullptr;
    VELMORA_FIELD(GameObject*, ngalangin_masuk) = nullptr;
    VELMORA_FIELD(GameObject*, kusen_rs_melati_1) = nullptr;
    VELMORA_FIELD(GameObject*, kursi_roda) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_cewek_penunggu_nenek) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_nenek) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_banner) = nullptr;
    VELMORA_FIELD(Material*, m_nenek_baju_cream) = nullptr;
    VELMORA_FIELD(Material*, m_cewek_baju_putih) = nullptr;
    VELMORA_FIELD(Material*, m_banner_indo) = nullptr;
    VELMORA_FIELD(Material*, m_banner_logo) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_lift_jatuh) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_teriak_lift_jatuh) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_alarm_jatuh) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ketawa_kunti) = nullptr;
    VELMORA_FIELD(ImpulseSource*, screenShake) = nullptr;
    VELMORA_FIELD(ImpulseSource*, bergetar_lift_jatuh) = nullptr;

    // Sound.
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s2) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_player_teriak) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_tombol_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

    // Pause bookkeeping: flag i is 1 when source i was playing as the game was paused.
    VELMORA_FIELD(std::vector<AudioSource*>, audio_s_yg_playing);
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
