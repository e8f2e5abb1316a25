// The ghost mother.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/characters/ghost_fade.h"

namespace velmora {
// Declares a character that other code drives through public operations, most of them without
// parameters, while work that spreads over time sits in private coroutines returning Sequence.
// Places, poses and looks depend on scene objects, animators and materials held as raw pointers
// that start out null, so they have to be filled before an operation uses them. The private
// helpers take the steps an operation can share with others, and game_over() receives the
// differences between endings as a GameOver.
class Animator;
class AudioSource;
class ImpulseSource;
class MeshRenderer;
class ParticleSystem;
class Text;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class FixedTouchField;
class br_sc_anak_kecil;
class br_sc_player_melihat_target;
class br_sc_raycast;
class inter_admob;

// The ghost mother. Other behaviours call her on cue: each operation puts her at a place, in a pose and a
// look, fades her, or plays one of her short sequences. She also runs the scare-and-game-over sequences
// that end most nights.
class br_sc_ibu : public Behaviour, public ghost_fade::FadeState {
    VELMORA_TYPE(br_sc_ibu);

public:
    void start() override;
    void update() override;

    // br_sc_telepon passes 0 when the blood trail begins and 1 when it stages the ghosts together,
    // giving the boy the same 1.
    VELMORA_METHOD(ganti_layer);
    void ganti_layer(int id_layer);
    void SetAlpha(float alpha);
    // When staging the ghosts together, br_sc_telepon calls this first and then sets her
    // materials, position and rotation itself, so its values win over whatever is left here.
    VELMORA_METHOD(ibu_menyilangkan_tangan);
    void ibu_menyilangkan_tangan();
    VELMORA_METHOD(munculkan_ibu_tiduran);
    void munculkan_ibu_tiduran();
    VELMORA_METHOD(ibu_mulut_kebuka_materialnya);
    void ibu_mulut_kebuka_materialnya();
    // On the seventh night br_sc_telepon activates the ghosts' objects before calling this, and
    // places the boy through his own matching call.
    VELMORA_METHOD(ibu_ada_di_depan_kamar_mawar);
    void ibu_ada_di_depan_kamar_mawar();
    VELMORA_METHOD(ibu_bs_interaksi);
    void ibu_bs_interaksi();
    VELMORA_METHOD(ibu_ada_di_kamar_mandi);
    void ibu_ada_di_kamar_mandi();
    VELMORA_METHOD(aktifkan_suara_ibu_nangis_di_kamar_mandi);
    void aktifkan_suara_ibu_nangis_di_kamar_mandi();
    VELMORA_METHOD(ibu_ada_di_depan_lift);
    void ibu_ada_di_depan_lift();
    VELMORA_METHOD(tempatkan_ibu_dan_anak_untuk_flashback);
    void tempatkan_ibu_dan_anak_untuk_flashback();
    // Some timed operations come in pairs: a void entry here, which callers can use without
    // handling a coroutine, and a Sequence of similar name below.
    VELMORA_METHOD(flashback);
    void flashback();
    VELMORA_METHOD(proses_fade_in);
    void proses_fade_in();
    VELMORA_METHOD(proses_fade_out);
    void proses_fade_out();
    VELMORA_METHOD(proses_bundir_1);
    void proses_bundir_1();
    VELMORA_METHOD(proses_bundir_2);
    void proses_bundir_2();

    // The scares and game overs.
    VELMORA_METHOD(ibu_bangun);
    void ibu_bangun();
    VELMORA_METHOD(aksi_ibu_di_kamar_mandi);
    void aksi_ibu_di_kamar_mandi();
    VELMORA_METHOD(ibu_teriaks_depan_lift);
    void ibu_teriaks_depan_lift();
    VELMORA_METHOD(game_over_skenario_5);
    void game_over_skenario_5();
    VELMORA_METHOD(game_over_skenario_6);
    void game_over_skenario_6();
    VELMORA_METHOD(game_over_skenario_7);
    void game_over_skenario_7();
    VELMORA_METHOD(game_over_skenario_8);
    void game_over_skenario_8();
    VELMORA_METHOD(game_over_skenario_9);
    void game_over_skenario_9();

    // Her body and places.
    VELMORA_FIELD(Animator*, anim_cc_ibu) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_ibu) = nullptr;
    VELMORA_FIELD(GameObject*, rig_head) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_kepala_ibu) = nullptr;
    VELMORA_FIELD(GameObject*, Capsule_deteksi_ibu_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_ibu_di_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_ibu_di_depan_lift) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_ibu_di_depan_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, lok_ibu_duduk_di_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_lokasi_nampan) = nullptr;
    VELMORA_FIELD(GameObject*, kursi_ibu) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, tembok_berdarah) = nullptr;
    VELMORA_FIELD(GameObject*, tembok_berdarah_2) = nullptr;
    VELMORA_FIELD(GameObject*, penutup_hitam_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, penghalang_kamar_kosong_skenario_1) = nullptr;
    VELMORA_FIELD(MeshRenderer*, tirai_panjang_kamar_kosong_1) = nullptr;
    VELMORA_FIELD(MeshRenderer*, tirai_panjang_kamar_kosong_2) = nullptr;
    VELMORA_FIELD(MeshRenderer*, tempat_tidur) = nullptr;
    VELMORA_FIELD(GameObject*, anak_kecil) = nullptr;
    VELMORA_FIELD(GameObject*, pisau) = nullptr;
    VELMORA_FIELD(ParticleSystem*, darah_ngocor) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ibu_nangis_di_kamar_mandi) = nullptr;
    VELMORA_FIELD(br_sc_anak_kecil*, sc_Anak_Kecil) = nullptr;
    VELMORA_FIELD(br_sc_player_melihat_target*, sc_Player_Melihat_Target) = nullptr;

    VELMORA_FIELD(Material*, m_ibu_kamar_mandi) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_mulut_kebuka) = nullptr;
    VELMORA_FIELD(Material*, m_mata_ibu_merah) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_flashback_transparan) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_flashback_solid) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_flashback_transparan2) = nullptr;
    VELMORA_FIELD(Material*, m_tirai_berdarah) = nullptr;
    VELMORA_FIELD(Material*, m_tempat_tidur_berdarah) = nullptr;

    // The game-over screens.
    VELMORA_FIELD(Text*, text_ending_ke_brp) = nullptr;
    VELMORA_FIELD(Text*, textnya_to_back_menu) = nullptr;
    VELMORA_FIELD(GameObject*, text_to_back_menu) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_panel_game_over) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_yellow_noise) = nullptr;
    VELMORA_FIELD(GameObject*, bg_merah) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_teriak) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ibu_bangun_teriak) = nullptr;
    VELMORA_FIELD(ImpulseSource*, bergetar_lihat_hantu) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(FixedTouchField*, touch_screen) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(inter_admob*, inter_Admob) = nullptr;

    // State.
    bool sekali = false;
    bool ibu_di_kamar_mandi = false;
    VELMORA_FIELD(float, time_peralpa) = 0.1f;

private:
    // What differs between the endings; the shared tail does the rest.
    struct GameOver {
        // Held as a bare pointer, so copying a GameOver copies no characters: the text has to
        // outlive the sequence, which a string literal does and a caller's local string does not.
        const char* caption = "";
        // The defaults let an ending state only its differences. Designated initialisers must
        // follow this order, so moving a field breaks callers that use them.
        bool red_background = false;
        double opening_wait = 0;
        double caption_wait = 0;  // 0: the caption is set with the opening, no second wait
        double panel_seconds = 4;
        // Empty means the ending names no next scenario. A plain 0 would be ambiguous, since 0 is
        // a scenario value that br_sc_telepon tests for when it offers the skip button.
        std::optional<int> next_scenario;
        double advert_seconds = 0.5;
        bool hide_noise = true;
    };

    // Body first, then eyes: both are Material*, so the compiler accepts them swapped.
    void give_look(Material* body, Material* eyes);
    void set_rig_weight(float weight);
    void place_at(GameObject* marker);
    void scream();
    void hide_controls_and_look();
    void check_seat(const char* step);
    // Both parameters are taken by value because a coroutine can outlive the call that starts it;
    // a reference to a caller's local would dangle after the first wait. An empty with_panel
    // throws std::bad_function_call if it is invoked.
    Sequence game_over(GameOver ending, std::function<void()> with_panel);

    Sequence proses_flashback();
    Sequence proses_bangkit();
    // The suffix keeps this apart from the public proses_bundir_2(), as C++ cannot overload on
    // return type alone.
    Sequence proses_bundir_2nya();
    Sequence proses_ibu_bangun();
    Sequence proses_aksi_ibu_di_kamar_mandi();
    Sequence proses_ibu_teriak_depan_lift();
};

}  // namespace velmora::game
