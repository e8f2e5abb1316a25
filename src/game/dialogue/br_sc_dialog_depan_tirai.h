// The nurse's monologues and short exchanges at the long curtain of the empty room next to the...
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/dialogue/conversation_trace.h"

namespace velmora {
class GameObject;
class Text;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class br_sc_anim_text_dialog;
class br_sc_gerakan_cewek_penunggu_nenek;
class br_sc_player_melihat_target;
class br_sc_raycast;
class br_sc_skenario;
class sc_buka_pintu;
struct Conversation;

// The nurse's monologues and short exchanges at the long curtain of the empty room next to the
// grandmother's (on "kamar_kosong"): the dark room (0), what the lit room holds on the nights that send
// her there (1: the crying boy, the empty bed as the boy runs off, the empty bed of the fifth night),
// the daughter's account of the woman who crawled to the bathroom (2, the fourth night) and the boy
// standing still in the lobby (37). It drives the shared dialogue box in the curtain's way: no skip, no
// jumps, each press asks for the next prompt; presses wait while the pause panel is up.
class br_sc_dialog_depan_tirai : public Behaviour {
    VELMORA_TYPE(br_sc_dialog_depan_tirai);

public:
    void start() override;

    // --- the step protocol of the dialogue box --------------------------------------------------------
    // Performs step `dialog_ke` of conversation `id_dialog` (for 1 also by the stored scenario). Every
    // call first routes next presses here and opens the box; a number or step without an entry does
    // nothing more.
    VELMORA_METHOD(munculkan_dialog);
    void munculkan_dialog();
    // The next-line press (through br_sc_raycast::fungsi_tombol_next_dialog_universal, kind "tirai").
    VELMORA_METHOD(fungsi_tombol_next_dialog);
    void fungsi_tombol_next_dialog();
    // The same step; a key's press (sembunyikan_tombol_next false) leaves the next button shown.
    void maju_satu_langkah(bool sembunyikan_tombol_next);
    // Types `text_dialognya` at `durasi` seconds a character.
    void animasikan_textnya(float durasi);
    // A line of the nurse's after `durasi` seconds: her label, then the line typed with `durasi1`.
    Sequence dialog_ada_delay(std::string textnya, float durasi);
    // The prompt of a conversation's first line, at once.
    VELMORA_METHOD(muncul_text_enter_pertama);
    void muncul_text_enter_pertama();
    // The prompt of every later line, once it is typed.
    VELMORA_METHOD(sekali_ke_false);
    void sekali_ke_false();
    // The bookkeeping 1 s after a close: the next conversation, from its first step.
    VELMORA_METHOD(dialog_selesai);
    void dialog_selesai();
    // 1.25 s into line 2 of conversation 37: the boy lunges, the screen turns red.
    VELMORA_METHOD(delay_jumpscare_2);
    void delay_jumpscare_2();

    // --- the empty bed of the seventh night ------------------------------------------------------------
    VELMORA_METHOD(lihat_tempat_tidurnya);
    void lihat_tempat_tidurnya();
    Sequence proses_lihat_tempat_tidurnya();

    // --- the dialogue box ------------------------------------------------------------------------------
    VELMORA_FIELD(Text*, text_dialog) = nullptr;
    VELMORA_FIELD(Text*, text_nama_orang) = nullptr;
    VELMORA_FIELD(Text*, text_enter_next) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_bg_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Button_next_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;

    // --- scene objects ---------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, anak_kecil) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, pintu_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, tempat_tidur_kamar_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_ngobrol_sama_cewek) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang_1) = nullptr;
    VELMORA_FIELD(GameObject*, cube_tempat_player_ada_disini) = nullptr;

    // --- other behaviours ------------------------------------------------------------------------------
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(br_sc_anim_text_dialog*, sc_Anim_Text_Dialog) = nullptr;
    VELMORA_FIELD(br_sc_player_melihat_target*, sc_Player_Melihat_Target) = nullptr;
    VELMORA_FIELD(br_sc_gerakan_cewek_penunggu_nenek*, sc_Gerakan_Cewek_Penunggu_Nenek) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(sc_buka_pintu*, sc_Buka_Pintu) = nullptr;

    // --- conversation state ----------------------------------------------------------------------------
    VELMORA_FIELD(int, id_dialog) = 0;
    VELMORA_FIELD(int, dialog_ke) = 0;
    VELMORA_FIELD(bool, ada_dialog) = false;
    VELMORA_FIELD(bool, sekali) = false;     // press guard: set from a press until the next prompt
    VELMORA_FIELD(bool, game_over) = false;  // the conversation ended in a death: the crosshair stays hidden
    VELMORA_FIELD(bool, sekali2) = false;    // the door of conversation 2 has been closed once
    VELMORA_FIELD(bool, jumpscare2_aktif) = false;
    VELMORA_FIELD(std::string, text_dialognya);
    VELMORA_FIELD(float, durasi_munculnya_enter) = 0.0f;
    // The normal typing delay, seconds a character, as the scene sets it.
    static constexpr float durasi1_biasa = 0.035f;
    VELMORA_FIELD(float, durasi1) = durasi1_biasa;

private:
    ConversationTrace traced_;
    void pembukaan();
    void penutup();
    // The line of step `dialog_ke` of `isi`, typed at `durasi` seconds a character; a step that starts
    // a new speaker also sets the label and both colours. A first line asks for its prompt 1 s later.
    void tampilkan_baris(const Conversation* isi, float durasi);
    const Conversation* percakapan(int id) const;
    // The nurse looks at the empty bed and says so 1.5 s later.
    void lihat_ranjang_kosong(const std::string& textnya);

    void ruangan_gelap(bool jangkauan_dekat);
    void anak_menangis();
    void ranjang_kosong_anak_lari();
    void ranjang_kosong_lampu_nyala();
    void cerita_perempuan_merangkak();
    void anak_mematung();
};

}  // namespace velmora::game
