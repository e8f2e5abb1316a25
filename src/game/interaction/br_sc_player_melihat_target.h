// Sits on the player.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Animator;
class AudioSource;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class FixedTouchField;
class br_sc_raycast;
class br_sc_skenario;
class br_sc_ibu;
class br_sc_interak_nenek;
class br_sc_telepon;
class br_sc_gerakan_cewek_penunggu_nenek;
class br_sc_animasi_glitch_sendiri;

// Sits on the player. It turns the nurse's body towards a character or an object while a scene is
// staged, reacts to the invisible boxes she walks into (each starts a story event, keyed by the box's
// name), handles her mobile phone in the broken lift and shows or hides the glitch overlay.
class br_sc_player_melihat_target : public Behaviour {
    VELMORA_TYPE(br_sc_player_melihat_target);

public:
    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    // --- turning towards a target ------------------------------------------------------------------
    void melihat_target(GameObject* targetnya, float kec_speed);
    VELMORA_METHOD(stop_melihat_target);
    void stop_melihat_target();

    // --- the mobile phone in the lift ---------------------------------------------------------------
    VELMORA_METHOD(nelpon_si_vonny);
    void nelpon_si_vonny();
    Sequence proses_nelpon_si_vonny();
    VELMORA_METHOD(menutup_telepon);
    void menutup_telepon();
    Sequence masukkan_hp_ke_tangan();

    // --- the door closer and the glitch overlay -----------------------------------------------------
    // Re-arms the corridor's door-closing box.
    VELMORA_METHOD(penutup_pintu_berfungsi_lg);
    void penutup_pintu_berfungsi_lg();
    VELMORA_METHOD(munculkan_glith_ketawa);
    void munculkan_glith_ketawa();
    VELMORA_METHOD(munculkan_glith_flashback);
    void munculkan_glith_flashback();
    VELMORA_METHOD(hilangkan_glitch);
    void hilangkan_glitch();

    // --- delayed calls on itself --------------------------------------------------------------------
    // The mother's head box becomes lookable.
    VELMORA_METHOD(ibu_bs_interact);
    void ibu_bs_interact();
    VELMORA_METHOD(pintu_menjadi_untagged);
    void pintu_menjadi_untagged();

    // --- state ----------------------------------------------------------------------------------------
    GameObject* target = nullptr;
    float speed_nengok = 0.0f;
    bool nengok = false;
    // Trigger boxes are handled; false in the epilogue, where only the ghost's talking box counts.
    bool bisa_menyentuh_collider = true;
    // The epilogue's look is switched off at the first frame, once every scene start has run.
    bool pandangan_ditahan = false;
    bool ada_di_area_lihat_ibu = false;
    bool ibu_bs_interak = false;
    float durasi_interak_ibu = 0.0f;
    int id_tutup_pintu = 0;
    int jumlah_nampan = 0;
    // Written by the grandmother conversation: the mother has woken.
    bool ibu_bangun = false;
    // Written by the grandmother conversation: the next infusion request waits the long delay.
    bool biar_lama = false;
    bool sekali = false;
    bool sekali2 = false;
    bool sekali_3 = false;
    bool sekali_lift = false;
    // The lift's doors opened again for the nurse who stepped back into the car while they closed.
    bool lift_dibuka_lagi = false;
    bool sekali_glith = false;
    bool sekali_ending_6 = false;

    // --- behaviours ---------------------------------------------------------------------------------
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(FixedTouchField*, touch_screen) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(br_sc_interak_nenek*, sc_Interak_Nenek) = nullptr;
    VELMORA_FIELD(br_sc_telepon*, sc_Telepon) = nullptr;
    VELMORA_FIELD(br_sc_gerakan_cewek_penunggu_nenek*, sc_Gerakan_Cewek_Penunggu_Nenek) = nullptr;
    VELMORA_FIELD(br_sc_animasi_glitch_sendiri*, br_Sc_Animasi_Glitch_Sendiri) = nullptr;

    // --- scene objects ------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, Cube_kepala_ibu) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, kursi_lobby) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_pemuncul_nampan_di_meja) = nullptr;
    VELMORA_FIELD(GameObject*, nampan_di_meja_1) = nullptr;
    VELMORA_FIELD(GameObject*, nampan_di_meja_2) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_ending_skenario_6) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghenti_melihat_grup_hantu) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_pembuka_lift_setengah) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang_jalan_di_lift) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_pembatas_lift_setengah_kebuka) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_kepala_cewek_2) = nullptr;
    VELMORA_FIELD(GameObject*, cube_mendengar_suara_di_kamar_mandi) = nullptr;
    // The nurse's hand holding her phone; material slot 1 is the phone's screen.
    VELMORA_FIELD(GameObject*, tangan_dan_hp_suster) = nullptr;
    VELMORA_FIELD(Material*, m_hp_ada_sinyal) = nullptr;
    VELMORA_FIELD(Material*, m_hp_nelpon) = nullptr;
    VELMORA_FIELD(GameObject*, canvas_glitch) = nullptr;
    VELMORA_FIELD(GameObject*, bg_hitam_taskbar) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_lift) = nullptr;

    // --- sound --------------------------------------------------------------------------------------
    VELMORA_FIELD(AudioSource*, audio_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_hp) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_di_kamar_mandi) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_efek) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_putus_telepon) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_taruh_nampan) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_senandung) = nullptr;

private:
    int id_skenario() const;
    // The box rows of an entry, keyed by the box's scene name.
    void masuk_kotak(GameObject& kotak);
    void masuk_tempat_player_ada_disini();
    void masuk_penutup_pintu();
    void masuk_pemuncul_nampan_di_meja();
    void masuk_penutup_lift();
    void pintu_lift_bergerak(int aksi);
    void masuk_pemuncul_glith();
    void masuk_dapat_sinyal();
    void masuk_penghalang_jalan_di_lift();
    void masuk_berbicara_saat_jadi_hantu(GameObject& kotak);
    // Stops walking and looking and takes the on-screen controls away, for a scene in the lift.
    void bekukan_pemain();
    void destroy_by_name(const std::string& nama);
    bool suara_di_kamar_mandi_terdengar() const;
};

}  // namespace velmora::game
