// The ghost of a small boy, the mother's son, on his own object "anak_kecil".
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
    VELMORA_TYPE(br_sc_anak_kecil, ghost_fade::FadeState);

public:
    void start() override;
    void update() override;

    // Layer "hantu" (non-zero) or "Default" for him and everything under him, inactive objects too.
    VELMORA_METHOD(ganti_layer);
    void ganti_layer(int id_layer);
    // Alpha of m_anak_kecil_transparan, clamped to 0..1.
    void SetAlpha(float alpha);

    // --- placements --------------------------------------------------------------------------------------
    VELMORA_METHOD(anak_kecil_memegang_ibu);
    void anak_kecil_memegang_ibu();
    VELMORA_METHOD(anak_kecil_ada_di_depan_kamar_mawar);
    void anak_kecil_ada_di_depan_kamar_mawar();
    VELMORA_METHOD(taruh_anak_kecil_di_depan_pintu);
    void taruh_anak_kecil_di_depan_pintu();
    VELMORA_METHOD(anak_kecil_mematung);
    void anak_kecil_mematung();
    VELMORA_METHOD(muncul_hantu_ibu_dan_anak_ke_1);
    void muncul_hantu_ibu_dan_anak_ke_1();
    VELMORA_METHOD(anak_kecil_tidur);
    void anak_kecil_tidur();
    VELMORA_METHOD(anak_kecil_tidak_ada_di_kamar_kosong);
    void anak_kecil_tidak_ada_di_kamar_kosong();
    VELMORA_METHOD(anak_kecil_menangis);
    void anak_kecil_menangis();
    VELMORA_METHOD(muka_anak_kecil_mingkem);
    void muka_anak_kecil_mingkem();
    VELMORA_METHOD(muka_anak_kecil_mangap);
    void muka_anak_kecil_mangap();

    // --- fades with his mother -------------------------------------------------------------------------
    VELMORA_METHOD(proses_fade_in);
    void proses_fade_in();
    VELMORA_METHOD(proses_fade_out);
    void proses_fade_out();

    // --- running away ------------------------------------------------------------------------------------
    VELMORA_METHOD(anak_kecil_lari);
    void anak_kecil_lari();
    Sequence anak_kecil_hilang();

    // --- the two scares that end a night -------------------------------------------------------------
    // Turning his head in the lit empty room: "Ending 1/9".
    VELMORA_METHOD(anak_kecil_menoleh);
    void anak_kecil_menoleh();
    Sequence proses_anak_kecil_menoleh();
    // The lunge across the lobby: "Ending 2/9". The caller has shown the red screen and locked movement.
    VELMORA_METHOD(anak_kecil_mematung_maju);
    void anak_kecil_mematung_maju();
    Sequence proses_anak_kecil_mematung_maju();

    // --- animation, looks, look-at -------------------------------------------------------------------
    VELMORA_FIELD(Animator*, anim_cc_anak_kecil) = nullptr;
    VELMORA_FIELD(Animator*,
                  anim_cc_player) = nullptr;  // disabled until his first scare makes the player fall
    VELMORA_FIELD(Animator*, anim_cc_pintu) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_panel_game_over) = nullptr;
    VELMORA_FIELD(MeshRenderer*, muka_anak_kecil) = nullptr;
    VELMORA_FIELD(GameObject*, rig_head) = nullptr;  // carries the look-at rig of his head
    // The point he turns toward while turning; his first scare swaps in titik_lihat_adik.
    VELMORA_FIELD(GameObject*, player) = nullptr;
    VELMORA_FIELD(GameObject*, titik_lihat_adik) = nullptr;
    VELMORA_FIELD(GameObject*, pemindahan_child) = nullptr;

    // --- markers -----------------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, lokasi_anak_lari_awal) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_lokasi_nampan) = nullptr;  // his place when out of sight
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_jumpscare_2) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_mematung_maju) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_tidur) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_depan_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_tag_collider) = nullptr;

    // --- the screen --------------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(GameObject*, bg_Panel_hitam) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_yellow_noise) = nullptr;
    VELMORA_FIELD(GameObject*, text_to_back_menu) = nullptr;
    VELMORA_FIELD(Text*, text_ending_ke_brp) = nullptr;
    VELMORA_FIELD(Text*, text_dialog) = nullptr;
    VELMORA_FIELD(Canvas*, Canvas_control_mobile) = nullptr;
    VELMORA_FIELD(MeshRenderer*, m_pintu_lift_1) = nullptr;
    VELMORA_FIELD(MeshRenderer*, m_pintu_lift_2) = nullptr;

    // --- sound and shakes --------------------------------------------------------------------------------
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_efek) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_anak_kecil_menangis) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_anak_kecil_stop_menangis) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_anak_kecil_menerjang) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_anak_kecil_teriak) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_bel_horor_2) = nullptr;
    VELMORA_FIELD(ImpulseSource*, bergetar_lihat_hantu) = nullptr;
    VELMORA_FIELD(ImpulseSource*, bergetar_jatuh) = nullptr;

    // --- other behaviours ----------------------------------------------------------------------------
    VELMORA_FIELD(br_sc_lampu_mati*, sc_Lampu_Mati) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(inter_admob*, inter_Admob) = nullptr;

    // --- materials -----------------------------------------------------------------------------------
    VELMORA_FIELD(Material*, m_anak_kecil_mingkem) = nullptr;
    VELMORA_FIELD(Material*, m_anak_kecil_mangap) = nullptr;
    VELMORA_FIELD(Material*, m_anak_kecil_merem) = nullptr;
    VELMORA_FIELD(Material*, m_anak_kecil_transparan) = nullptr;  // the only one whose alpha he changes
    VELMORA_FIELD(Material*, m_anak_kecil_flashback_transparan2) = nullptr;
    VELMORA_FIELD(Material*, m_mata_anak_kecil_mata_putih) = nullptr;
    VELMORA_FIELD(Material*, m_merah) = nullptr;
    VELMORA_FIELD(Material*, m_putih) = nullptr;
    VELMORA_FIELD(Material*, m_metal_gelap) = nullptr;

    // --- state -------------------------------------------------------------------------------------------
    VELMORA_FIELD(bool, lari) = false;
    VELMORA_FIELD(bool, nengok) = false;
    VELMORA_FIELD(bool, anak_kecil_teriak) = false;
    // Never set on the scene, so a fade takes one step every frame whatever the frame rate.
    VELMORA_FIELD(float, time_peralpa) = 0.0f;

private:
    void rupa(Material* mulut, Material* mata);
    void set_aksi(int aksi);
    void set_bobot_rig(float bobot);
    void tempatkan_di(GameObject* penanda);
    // The game-over tail of his endings, storing `skenario_berikut`.
    game_over_tail::Ending akhir_malam(int skenario_berikut) const;
};

}  // namespace velmora::game
