/*
 * Declares a behaviour with public operations for other classes to call and private coroutines for
 * the parts that take time. A caller such as the phone holds a pointer to it and calls an
 * operation at the right line of a conversation. The operations work on one body and its scene
 * objects, so the order of calls matters: a pose or place set by one can be replaced by the next.
 * The scene objects are held as raw pointers that start as null and are not owned here.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/characters/ghost_fade.h"

namespace velmora {
// The class holds only pointers to these types, so naming them is enough here. A source file that
// calls into one of them has to include its full header.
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
public:
    // Static because the registration concerns the type, not one object: it hands over member
    // pointers and needs no instance.
    static void describe(TypeBuilder<br_sc_ibu>& type);
    void start() override;
    void update() override;

    // The phone passes 1 when it stages the revenge group, and 0 when conversation 2 closes in
    // scenario 3.
    void ganti_layer(int id_layer);
    void SetAlpha(float alpha);
    // The phone calls this before it gives her the revenge material, position and rotation, so its
    // own values come last.
    void ibu_menyilangkan_tangan();
    void munculkan_ibu_tiduran();
    void ibu_mulut_kebuka_materialnya();
    void ibu_ada_di_depan_kamar_mawar();
    void ibu_bs_interaksi();
    void ibu_ada_di_kamar_mandi();
    void aktifkan_suara_ibu_nangis_di_kamar_mandi();
    void ibu_ada_di_depan_lift();
    void tempatkan_ibu_dan_anak_untuk_flashback();
    void flashback();
    void proses_fade_in();
    void proses_fade_out();
    void proses_bundir_1();
    void proses_bundir_2();

    // The scares and game overs.
    void ibu_bangun();
    void aksi_ibu_di_kamar_mandi();
    void ibu_teriaks_depan_lift();
    void game_over_skenario_5();
    void game_over_skenario_6();
    void game_over_skenario_7();
    void game_over_skenario_8();
    void game_over_skenario_9();

    // Her body and places.
    Animator* anim_cc_ibu = nullptr;
    MeshRenderer* mesh_ibu = nullptr;
    GameObject* rig_head = nullptr;
    GameObject* Cube_kepala_ibu = nullptr;
    GameObject* Capsule_deteksi_ibu_kamar_mandi = nullptr;
    GameObject* lokasi_ibu_di_kamar_mandi = nullptr;
    GameObject* lokasi_ibu_di_depan_lift = nullptr;
    GameObject* lokasi_ibu_di_depan_kamar_kosong = nullptr;
    GameObject* lok_ibu_duduk_di_kamar_kosong = nullptr;
    GameObject* Cube_lokasi_nampan = nullptr;
    GameObject* kursi_ibu = nullptr;
    GameObject* lampu_kamar_kosong = nullptr;
    GameObject* tembok_berdarah = nullptr;
    GameObject* tembok_berdarah_2 = nullptr;
    GameObject* penutup_hitam_kamar_kosong = nullptr;
    GameObject* penghalang_kamar_kosong_skenario_1 = nullptr;
    MeshRenderer* tirai_panjang_kamar_kosong_1 = nullptr;
    MeshRenderer* tirai_panjang_kamar_kosong_2 = nullptr;
    MeshRenderer* tempat_tidur = nullptr;
    GameObject* anak_kecil = nullptr;
    GameObject* pisau = nullptr;
    ParticleSystem* darah_ngocor = nullptr;
    AudioSource* audio_s = nullptr;
    AudioClip* suara_ibu_nangis_di_kamar_mandi = nullptr;
    br_sc_anak_kecil* sc_Anak_Kecil = nullptr;
    br_sc_player_melihat_target* sc_Player_Melihat_Target = nullptr;

    Material* m_ibu_kamar_mandi = nullptr;
    Material* m_ibu_mulut_kebuka = nullptr;
    Material* m_mata_ibu_merah = nullptr;
    Material* m_ibu_flashback_transparan = nullptr;
    Material* m_ibu_flashback_solid = nullptr;
    Material* m_ibu_flashback_transparan2 = nullptr;
    Material* m_tirai_berdarah = nullptr;
    Material* m_tempat_tidur_berdarah = nullptr;

    // The game-over screens.
    Text* text_ending_ke_brp = nullptr;
    Text* textnya_to_back_menu = nullptr;
    GameObject* text_to_back_menu = nullptr;
    Animator* anim_cc_panel_game_over = nullptr;
    GameObject* Panel_yellow_noise = nullptr;
    GameObject* bg_merah = nullptr;
    AudioSource* audio_s_teriak = nullptr;
    AudioClip* suara_ibu_bangun_teriak = nullptr;
    ImpulseSource* bergetar_lihat_hantu = nullptr;
    GameObject* crosshair = nullptr;
    CharacterControl* characterControl = nullptr;
    FixedTouchField* touch_screen = nullptr;
    br_sc_raycast* sc_Raycast = nullptr;
    inter_admob* inter_Admob = nullptr;

    // State.
    bool sekali = false;
    bool ibu_di_kamar_mandi = false;
    float time_peralpa = 0.1f;

private:
    // What differs between the endings; the shared tail does the rest.
    struct GameOver {
        // Only the pointer is stored, so the text must live as long as the sequence that shows it.
        // A string literal does; the buffer of a temporary string does not.
        const char* caption = "";
        bool red_background = false;
        double opening_wait = 0;
        double caption_wait = 0;  // 0: the caption is set with the opening, no second wait
        double panel_seconds = 4;
        // Empty by default, which keeps "no next scenario" apart from scenario 0, a number that a
        // plain int could not tell from unset.
        std::optional<int> next_scenario;
        double advert_seconds = 0.5;
        bool hide_noise = true;
    };

    void give_look(Material* body, Material* eyes);
    void set_rig_weight(float weight);
    void place_at(GameObject* marker);
    void scream();
    void hide_controls_and_look();
    void check_seat(const char* step);
    // Both arguments are taken by value, so the coroutine keeps its own copies across its waits. A
    // callback that captures a local by reference can still outlive that local, so capture values
    // or this.
    Sequence game_over(GameOver ending, std::function<void()> with_panel);

    Sequence proses_flashback();
    Sequence proses_bangkit();
    Sequence proses_bundir_2nya();
    Sequence proses_ibu_bangun();
    Sequence proses_aksi_ibu_di_kamar_mandi();
    Sequence proses_ibu_teriak_depan_lift();
};

}  // namespace velmora::game
