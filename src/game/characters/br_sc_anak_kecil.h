#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/characters/game_over_tail.h"
#include "game/characters/ghost_fade.h"

namespace velmora {
class Animator;
class AudioSource;
class Canvas;
class GameObject;
class ImpulseSource;
class MeshRenderer;
class Text;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class br_sc_ibu;
class br_sc_lampu_mati;
class br_sc_raycast;
class inter_admob;

// The ghost of a small boy, the mother's son, on his own object "anak_kecil". Others cue him: each
// operation puts him at a marker, in a pose (`aksi`) and a face (slot 0 mouth, slot 1 eyes of
// `muka_anak_kecil`). He runs off along the corridor and vanishes, turns toward a point, fades with his
// mother in the flashback, and stages two scares that end the first two nights: turning his head in
// the lit empty room ("Ending 1/9") and lunging across the lobby ("Ending 2/9").
//
// His poses: 0 rest after running away, 1 to 3 the stages of turning round, 4 at the door ready to
// run, 5 standing still and staring, 6 asleep in his bed, 7 holding his mother, 8 holding the
// player's leg (set by the telephone).
class br_sc_anak_kecil : public Behaviour, public ghost_fade::FadeState {
public:
    static void describe(TypeBuilder<br_sc_anak_kecil>& t);

    void start() override;
    void update() override;

    // Layer "hantu" (non-zero) or "Default" for him and everything under him, inactive objects too.
    void ganti_layer(int id_layer);
    // Alpha of m_anak_kecil_transparan, clamped to 0..1.
    void SetAlpha(float alpha);

    // --- placements --------------------------------------------------------------------------------------
    void anak_kecil_memegang_ibu();
    void anak_kecil_ada_di_depan_kamar_mawar();
    void taruh_anak_kecil_di_depan_pintu();
    void anak_kecil_mematung();
    void muncul_hantu_ibu_dan_anak_ke_1();
    void anak_kecil_tidur();
    void anak_kecil_tidak_ada_di_kamar_kosong();
    void anak_kecil_menangis();
    void muka_anak_kecil_mingkem();
    void muka_anak_kecil_mangap();

    // --- fades with his mother -------------------------------------------------------------------------
    void proses_fade_in();
    void proses_fade_out();

    // --- running away ------------------------------------------------------------------------------------
    void anak_kecil_lari();
    Sequence anak_kecil_hilang();

    // --- the two scares that end a night -------------------------------------------------------------
    // Turning his head in the lit empty room: "Ending 1/9".
    void anak_kecil_menoleh();
    Sequence proses_anak_kecil_menoleh();
    // The lunge across the lobby: "Ending 2/9". The caller has shown the red screen and locked movement.
    void anak_kecil_mematung_maju();
    Sequence proses_anak_kecil_mematung_maju();

    // --- animation, looks, look-at -------------------------------------------------------------------
    Animator* anim_cc_anak_kecil = nullptr;
    Animator* anim_cc_player = nullptr;  // disabled until his first scare makes the player fall
    Animator* anim_cc_pintu = nullptr;
    Animator* anim_cc_panel_game_over = nullptr;
    MeshRenderer* muka_anak_kecil = nullptr;
    GameObject* rig_head = nullptr;  // carries the look-at rig of his head
    // The point he turns toward while turning; his first scare swaps in titik_lihat_adik.
    GameObject* player = nullptr;
    GameObject* titik_lihat_adik = nullptr;
    GameObject* pemindahan_child = nullptr;

    // --- markers -----------------------------------------------------------------------------------------
    GameObject* lokasi_anak_lari_awal = nullptr;
    GameObject* Cube_lokasi_nampan = nullptr;  // his place when out of sight
    GameObject* lokasi_anak_kecil_jumpscare_2 = nullptr;
    GameObject* lokasi_anak_kecil_mematung_maju = nullptr;
    GameObject* lokasi_anak_kecil_tidur = nullptr;
    GameObject* lokasi_anak_kecil_depan_kamar_kosong = nullptr;
    GameObject* lokasi_anak_kecil_tag_collider = nullptr;

    // --- the screen --------------------------------------------------------------------------------------
    GameObject* crosshair = nullptr;
    GameObject* bg_Panel_hitam = nullptr;
    GameObject* Panel_yellow_noise = nullptr;
    GameObject* text_to_back_menu = nullptr;
    Text* text_ending_ke_brp = nullptr;
    Text* text_dialog = nullptr;
    Canvas* Canvas_control_mobile = nullptr;
    MeshRenderer* m_pintu_lift_1 = nullptr;
    MeshRenderer* m_pintu_lift_2 = nullptr;

    // --- sound and shakes --------------------------------------------------------------------------------
    AudioSource* audio_s = nullptr;
    AudioSource* audio_s_efek = nullptr;
    AudioClip* suara_anak_kecil_menangis = nullptr;
    AudioClip* suara_anak_kecil_stop_menangis = nullptr;
    AudioClip* suara_anak_kecil_menerjang = nullptr;
    AudioClip* suara_anak_kecil_teriak = nullptr;
    AudioClip* suara_bel_horor_2 = nullptr;
    ImpulseSource* bergetar_lihat_hantu = nullptr;
    ImpulseSource* bergetar_jatuh = nullptr;

    // --- other behaviours ----------------------------------------------------------------------------
    br_sc_lampu_mati* sc_Lampu_Mati = nullptr;
    CharacterControl* characterControl = nullptr;
    br_sc_ibu* sc_Ibu = nullptr;
    br_sc_raycast* sc_Raycast = nullptr;
    inter_admob* inter_Admob = nullptr;

    // --- materials -----------------------------------------------------------------------------------
    Material* m_anak_kecil_mingkem = nullptr;
    Material* m_anak_kecil_mangap = nullptr;
    Material* m_anak_kecil_merem = nullptr;
    Material* m_anak_kecil_transparan = nullptr;  // the only one whose alpha he changes
    Material* m_anak_kecil_flashback_transparan2 = nullptr;
    Material* m_mata_anak_kecil_mata_putih = nullptr;
    Material* m_merah = nullptr;
    Material* m_putih = nullptr;
    Material* m_metal_gelap = nullptr;

    // --- state -------------------------------------------------------------------------------------------
    bool lari = false;
    bool nengok = false;
    bool anak_kecil_teriak = false;
    // Never set on the scene, so a fade takes one step every frame whatever the frame rate.
    float time_peralpa = 0.0f;

private:
    void rupa(Material* mulut, Material* mata);
    void set_aksi(int aksi);
    void set_bobot_rig(float bobot);
    void tempatkan_di(GameObject* penanda);
    // The game-over tail of his endings, storing `skenario_berikut`.
    game_over_tail::Ending akhir_malam(int skenario_berikut) const;
};

}  // namespace velmora::game
