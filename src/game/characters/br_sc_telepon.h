// The ward telephone on the nurses' desk (object "telepon").
#pragma once

#include <span>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/dialogue/conversation_trace.h"
#include "game/dialogue/dialogue_cues.h"

namespace velmora {
class Animator;
class AudioSource;
class MeshRenderer;
class Text;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class br_sc_anak_kecil;
class br_sc_anim_text_dialog;
class br_sc_ibu;
class br_sc_komputer;
class br_sc_lampu_emergency_nyala;
class br_sc_lampu_mati;
class br_sc_raycast;
class br_sc_skenario;
class CharacterControl;
struct Conversation;

// The ward telephone on the nurses' desk (object "telepon"). It rings with the ring tone or the
// nurse-call alarm, is answered through the interaction button, plays the call as a numbered
// conversation of typed lines in the dialogue box, hangs up and hands the nurse her next task. The
// counter `id_dialog` picks the conversation (0 to 4) and advances 5 s after each call; for some
// numbers the stored scenario picks the variant. As the one behaviour that holds all four ghosts of
// the ward, it also stages the ghost group around the nurse, and it titles the ending screen.
class br_sc_telepon : public Behaviour {
    VELMORA_TYPE(br_sc_telepon);

public:
    void start() override;
    void update() override;

    // --- ringing and answering ----------------------------------------------------------------------
    // Rings with the ring tone and makes the telephone interactable.
    VELMORA_METHOD(teleponnya_berbunyi);
    void teleponnya_berbunyi();
    // Rings with the alarm tone and starts the emergency lamp with lens `id` (1 or 2).
    VELMORA_METHOD(alarmnya_berbunyi);
    void alarmnya_berbunyi(int id);
    // The nurse picks up: the handset goes, the ringing stops, the current conversation starts at
    // `dialog_ke`. The interaction side has locked movement before.
    VELMORA_METHOD(angkat_telepon);
    void angkat_telepon();
    // Hangs up: dialogue box away, controls, movement and crosshair back; the counter advances 5 s later.
    VELMORA_METHOD(tutup_telepon);
    void tutup_telepon();
    VELMORA_METHOD(dialog_selesai);
    void dialog_selesai();

    // --- the step protocol of the dialogue box --------------------------------------------------------
    // Performs step `dialog_ke` of conversation `id_dialog`: a line, or past the last line the close.
    VELMORA_METHOD(dialog_di_telepon);
    void dialog_di_telepon();
    // Types `text_dialognya` at `durasi` seconds a character.
    VELMORA_METHOD(animasikan_textnya);
    void animasikan_textnya(float durasi);
    // The next-line press (through br_sc_raycast::fungsi_tombol_next_dialog_universal).
    VELMORA_METHOD(fungsi_tombol_next_dialog);
    void fungsi_tombol_next_dialog();
    // The same step; a key's press (sembunyikan_tombol_next false) leaves the next button shown.
    void maju_satu_langkah(bool sembunyikan_tombol_next);
    // The first prompt of a call, once line 0 is typed; only from then on can the call be advanced.
    VELMORA_METHOD(muncul_text_enter_pertama);
    void muncul_text_enter_pertama();
    // The prompt of every later line, once it is typed.
    VELMORA_METHOD(sekali_ke_false);
    void sekali_ke_false();
    // Arms a jump over `id` extra steps for the next press.
    VELMORA_METHOD(melompat_dialog);
    void melompat_dialog(int id);
    // Offers the skip button once the first line is typed (never on the first night); `no` is the
    // conversation's last line.
    Sequence proses_munculkan_skip_dialog(int no);
    VELMORA_METHOD(munculkan_atau_hilangkan_text_skip_dialog);
    void munculkan_atau_hilangkan_text_skip_dialog(bool aktif);
    VELMORA_METHOD(fungsi_tombol_skip_dialog);
    void fungsi_tombol_skip_dialog();
    // What the calls' lines and closes do, by the cue names of the telephone's dialogue file.
    static std::span<const DialogueCue<br_sc_telepon>> cues();

    // --- staging of the ghost group -----------------------------------------------------------------
    // In the lift: the ghost girl and the mother hold the nurse's legs.
    VELMORA_METHOD(cewek_2_mengang_kaki);
    void cewek_2_mengang_kaki();
    // In the lift: the father blocks the door, the child and the mother hold the nurse.
    VELMORA_METHOD(grup_mengang_kaki);
    void grup_mengang_kaki();
    // The four ghosts take their revenge positions.
    VELMORA_METHOD(grup_mau_balas_dendam);
    void grup_mau_balas_dendam();
    // Makes the long curtain in front of the empty room interactable like a door (for a scene event).
    VELMORA_METHOD(invoke_tirai_kosong_interact);
    void invoke_tirai_kosong_interact();

    // --- scene objects --------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, gagang_telepon) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_bg_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(GameObject*, Button_next_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Button_skip_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, rig_head_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_pemuncul_glith) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghenti_melihat_grup_hantu) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_melihat_grup_hantu) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penghalang_biar_gak_deket_grup_hantu) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penutup_pintu_kamar_mawar_yg_finish) = nullptr;
    VELMORA_FIELD(GameObject*, penerangan_orang) = nullptr;
    VELMORA_FIELD(GameObject*, tirai_panjang_depan_kosong) = nullptr;
    VELMORA_FIELD(GameObject*, bapak_1) = nullptr;
    VELMORA_FIELD(GameObject*, cewek_2) = nullptr;
    VELMORA_FIELD(GameObject*, ibu) = nullptr;
    VELMORA_FIELD(GameObject*, anak_kecil) = nullptr;
    VELMORA_FIELD(GameObject*, PlayerCapsule) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_bapak_nutup_lift) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_bapak_mau_balas_dendam) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_ibu_mau_balas_dendam) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_cewek2_mau_balas_dendam) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_anak_kecil_mau_balas_dendam) = nullptr;

    // --- texts ----------------------------------------------------------------------------------------
    VELMORA_FIELD(Text*, text_dialog) = nullptr;
    VELMORA_FIELD(Text*, text_enter_next) = nullptr;
    VELMORA_FIELD(Text*, text_nama_orang) = nullptr;
    VELMORA_FIELD(Text*, text_judul_ending_1) = nullptr;

    // --- sound ----------------------------------------------------------------------------------------
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;  // the ringing; plays, looping, while enabled
    VELMORA_FIELD(AudioSource*, audio_efek_telepon) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_efek_teriak_nafas) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_telepon) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_alarm) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_angkat_telepon) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_tutup_telepon) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_nafas) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ketawa_kunti) = nullptr;

    // --- animation and looks ----------------------------------------------------------------------------
    VELMORA_FIELD(Animator*, anim_cc_nenek) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_cewek2) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_nenek) = nullptr;
    VELMORA_FIELD(Material*, m_nenek_buka_mata) = nullptr;
    VELMORA_FIELD(Material*, m_nenek_tutup_mata) = nullptr;
    VELMORA_FIELD(Material*, m_cewek_2_solid) = nullptr;
    VELMORA_FIELD(Material*, m_bapak_solid) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_solid) = nullptr;
    VELMORA_FIELD(Material*, m_anak_solid) = nullptr;
    VELMORA_FIELD(Material*, m_mata_nyala) = nullptr;
    VELMORA_FIELD(Material*, m_ibu_balas_dendam) = nullptr;
    VELMORA_FIELD(Material*, m_cewek2_balas_dendam) = nullptr;
    VELMORA_FIELD(Material*, m_anak_kecil_balas_dendam) = nullptr;

    // --- other behaviours ---------------------------------------------------------------------------------
    VELMORA_FIELD(br_sc_lampu_emergency_nyala*, sc_Lampu_Emergency_Nyala) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_komputer*, sc_Komputer) = nullptr;
    VELMORA_FIELD(br_sc_anim_text_dialog*, sc_Anim_Text_Dialog) = nullptr;
    VELMORA_FIELD(br_sc_anak_kecil*, sc_Anak_Kecil) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(br_sc_lampu_mati*, sc_Lampu_Mati) = nullptr;

    // --- conversation state ---------------------------------------------------------------------------
    VELMORA_FIELD(int, id_dialog) = 0;  // the conversation the next answered call plays; others set it too
    VELMORA_FIELD(int, dialog_ke) = 0;
    VELMORA_FIELD(bool, sekali) = false;      // press guard: set from a press until the next prompt
    VELMORA_FIELD(bool, ada_dialog) = false;  // a call is running and may be advanced
    VELMORA_FIELD(bool, lompat_dialog) = false;
    VELMORA_FIELD(int, jumlah_lompatan) = 0;
    VELMORA_FIELD(bool, bisa_skip) = false;
    VELMORA_FIELD(int, id_dialog_skip) = 0;
    VELMORA_FIELD(bool, telepon_berbunyi) = false;
    VELMORA_FIELD(std::string, text_dialognya);
    VELMORA_FIELD(float, durasi_munculnya_enter) = 0.0f;
    VELMORA_FIELD(float, durasi1) = 0.035f;

private:
    ConversationTrace traced_;
    // The variant of conversation `id_dialog` for the stored scenario; nullptr past conversation 4.
    const Conversation* percakapan_sekarang() const;
    // The ringing source is on, and playing, exactly while the telephone rings.
    void selaraskan_dering();
    void tampilkan_baris(const Conversation& percakapan);
    void tandai(const char* nama_objek, const char* tag);
    void tugas(const char* en, const char* id);
    void set_tampil(GameObject* objek, bool aktif);
};

}  // namespace velmora::game
