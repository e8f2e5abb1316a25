// The ward conversation on the talk box beside the grandmother's bed (object "Cube_ngobrol_sama_cewek").
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/dialogue/conversation_trace.h"
#include "game/dialogue/dialogue_cues.h"

namespace velmora {
class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class ParticleSystem;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class br_sc_anim_text_dialog;
class br_sc_gerakan_bapak;
class br_sc_gerakan_cewek_penunggu_nenek;
class br_sc_ibu;
class br_sc_player_melihat_target;
class br_sc_raycast;
class br_sc_skenario;
class br_sc_telepon;
struct Conversation;
struct DialogueLine;

// The ward conversation on the talk box beside the grandmother's bed (object "Cube_ngobrol_sama_cewek").
// Each visit to the bed plays one numbered conversation with the daughter and, on some nights, the
// grandmother: `id_dialog` picks it (0, 1, 2, 3 in turn, 11 and 111 on two nights), the stored scenario
// picks the variant, and its close hands the night on to the next task. The same dialogue box and steps
// play the scripted scenes of the later nights: the flashback in the empty room and the mother's lament
// (17, 18), the ghosts at the grandmother's door (115) and her death, the scenes in the broken lift
// (135 to 141) and the nurse's walk as a ghost (145). It also owns the sounds those scenes share: the
// nurse's laugh, the mother's crying, the heart monitor, the horror bell and their volume fades.
class br_sc_interak_nenek : public Behaviour {
    VELMORA_TYPE(br_sc_interak_nenek);

public:
    void start() override;

    // --- the step protocol of the dialogue box --------------------------------------------------------
    // Performs step `dialog_ke` of conversation `id_dialog`. Callers set `id_dialog` (and usually
    // `dialog_ke` to 0) first; a number or step without an entry only opens the box.
    VELMORA_METHOD(dialognya_muncul);
    void dialognya_muncul();
    // The next-line press (through br_sc_raycast::fungsi_tombol_next_dialog_universal, kind "cewek").
    VELMORA_METHOD(fungsi_tombol_next_dialog);
    void fungsi_tombol_next_dialog();
    // The same step; a key's press (sembunyikan_tombol_next false) leaves the next button shown.
    void maju_satu_langkah(bool sembunyikan_tombol_next);
    // Bound to Button_skip_dialog.
    VELMORA_METHOD(fungsi_tombol_skip_dialog);
    void fungsi_tombol_skip_dialog();
    // What the bedside talks' lines and closes do, by the cue names of the ward's dialogue file.
    static std::span<const DialogueCue<br_sc_interak_nenek>> cues();
    // Shows `text_dialognya` typed at `durasi` seconds a character; `id` 0 waits for a press once it is
    // typed, 1 goes on to the next step by itself.
    void animasikan_textnya(float durasi, bool ada_dialognya, int id);
    // Only hands `text_dialognya` to the typewriter: no prompt, no press (the daughter's cries).
    void animasikan_textnya2(float durasi);
    Sequence proses_munculnya_huruf_space(float durasi, int id);
    // The prompt without a new line, 0.5 s later.
    VELMORA_METHOD(muncul_text_enter_pertama);
    void muncul_text_enter_pertama();
    Sequence proses_muncul_text_enter_pertama();
    // A line of the nurse's after `durasi` seconds; `id` 1 shows it without accepting presses.
    Sequence dialog_ada_delay(std::string textnya, float durasi, int id);
    // The bookkeeping 1 s after a close: the next conversation, from its first step.
    VELMORA_METHOD(dialog_selesai);
    void dialog_selesai();
    // Offers the skip button once the first line is typed (never on the first night); `no` is the
    // conversation's last line.
    Sequence proses_munculkan_skip_dialog(int no);
    VELMORA_METHOD(munculkan_atau_hilangkan_text_skip_dialog);
    void munculkan_atau_hilangkan_text_skip_dialog(bool aktif);

    // --- asked for by name after a delay ------------------------------------------------------------
    VELMORA_METHOD(kembali_main_hp);
    void kembali_main_hp();
    VELMORA_METHOD(berkata_sial);
    void berkata_sial();
    VELMORA_METHOD(menuju_dialog_ke_111);
    void menuju_dialog_ke_111();
    VELMORA_METHOD(suara_suasana_horor);
    void suara_suasana_horor();
    VELMORA_METHOD(munculkan_Cube_dapat_sinyal);
    void munculkan_Cube_dapat_sinyal();

    // --- the ward events of the seventh night -----------------------------------------------------------
    // The grandmother has died: the daughter's cries, the black screen, ending 7.
    VELMORA_METHOD(nenek_dead_skenario_7);
    void nenek_dead_skenario_7();
    Sequence proses_ngomong_ibu_panjang();
    Sequence proses_bundir_1();
    Sequence proses_mengganti_glith();

    // --- the lift scenes ----------------------------------------------------------------------------------
    Sequence proses_mengambil_hp();
    Sequence munculkan_efek_listrik();

    // --- sounds ---------------------------------------------------------------------------------------
    VELMORA_METHOD(mengfadeinkan_suara_tawa);
    void mengfadeinkan_suara_tawa();
    VELMORA_METHOD(mengfadeoutkan_suara_tawa);
    void mengfadeoutkan_suara_tawa();
    VELMORA_METHOD(menyalakan_monitor_detak_jantung);
    void menyalakan_monitor_detak_jantung();
    VELMORA_METHOD(ganti_bunyi_detak_jantung);
    void ganti_bunyi_detak_jantung();
    // Volume fades that run once per frame on any source; start them on a behaviour with
    // start_sequence. A fade-in climbs by a tenth of full volume per `FadeTime` seconds.
    static Sequence FadeIn(AudioSource* audioSource, float FadeTime, float max_vol);
    static Sequence FadeOut(AudioSource* audioSource, float FadeTime);

    // --- the dialogue box ---------------------------------------------------------------------------------
    VELMORA_FIELD(Text*, text_dialog) = nullptr;
    VELMORA_FIELD(Text*, text_nama_orang) = nullptr;
    VELMORA_FIELD(Text*, text_enter_next) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_bg_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Button_next_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, Button_skip_dialog) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;

    // --- scene objects --------------------------------------------------------------------------------
    VELMORA_FIELD(GameObject*, Cube_ngobrol_sama_cewek) = nullptr;  // this behaviour's own object
    VELMORA_FIELD(GameObject*, cewek) = nullptr;
    VELMORA_FIELD(GameObject*, Capsule_lihat_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, ibu) = nullptr;
    VELMORA_FIELD(GameObject*, nampan_obat) = nullptr;
    VELMORA_FIELD(GameObject*, tangan_dan_obat) = nullptr;
    VELMORA_FIELD(GameObject*, tangan_dan_hp_suster) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_pemuncul_nampan_di_meja) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_penutup_pintu) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_abu2x) = nullptr;
    VELMORA_FIELD(GameObject*,
                  Panel_bg_hitam_ending_7) = nullptr;  // its animator plays the black screen at aksi 1
    VELMORA_FIELD(GameObject*, Cube_dapat_sinyal) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_biar_gak_keluar_jalur_lift) = nullptr;
    VELMORA_FIELD(GameObject*, efek_petir) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_lok_bapak_tendang) = nullptr;
    VELMORA_FIELD(GameObject*, Skenario) = nullptr;

    // --- other behaviours ---------------------------------------------------------------------------------
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(CharacterController*, cc_player) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;
    VELMORA_FIELD(br_sc_player_melihat_target*, sc_Player_Melihat_Target) = nullptr;
    VELMORA_FIELD(br_sc_gerakan_cewek_penunggu_nenek*, sc_Gerakan_Cewek_Penunggu_Nenek) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;
    VELMORA_FIELD(br_sc_telepon*, sc_Telepon) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_gerakan_bapak*, sc_Gerakan_Bapak) = nullptr;
    VELMORA_FIELD(br_sc_anim_text_dialog*, sc_Anim_Text_Dialog) = nullptr;

    // --- sound ----------------------------------------------------------------------------------------
    VELMORA_FIELD(AudioSource*, audio_s_suster_ketawa_1) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_ibu_nangis_1) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_detak_jantung_1) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_lift) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_tombol_lift) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_efek) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_musik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_tawa_suster_1) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ibu_nangis_1) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_detak_jantung_1) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_detak_jantung_2) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_minta_tolong_di_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_kelip_lampu) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_ledakan_tombol_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_awal_tombol_lift_rusak) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_bel_horor) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_bel_horor_2) = nullptr;

    // --- effects of the lift --------------------------------------------------------------------------
    VELMORA_FIELD(ParticleSystem*, Spark_tombol_lift) = nullptr;
    VELMORA_FIELD(ParticleSystem*, Smoke_tombol_lift) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_efek_lampu_lift) = nullptr;

    // --- conversation state ---------------------------------------------------------------------------
    VELMORA_FIELD(int, id_dialog) = 0;
    VELMORA_FIELD(int, dialog_ke) = 0;
    VELMORA_FIELD(bool, ada_dialog) = false;  // a conversation is running and accepts presses
    VELMORA_FIELD(bool, sekali) = false;      // press guard: set from a press until the next prompt is ready
    VELMORA_FIELD(bool, lompat_dialog) = false;
    VELMORA_FIELD(int, jumlah_lompatan) = 0;
    VELMORA_FIELD(bool, bisa_skip) = false;
    VELMORA_FIELD(int, id_dialog_skip) = 0;
    VELMORA_FIELD(std::string, text_dialognya);
    VELMORA_FIELD(float, durasi_munculnya_enter) = 0.0f;
    VELMORA_FIELD(float, durasi1) = 0.035f;
    VELMORA_FIELD(float, durasi2) = 0.05f;

private:
    ConversationTrace traced_;
    // The conversation whose close asked for dialog_selesai last.
    int id_dialog_ditutup = -1;

    int id_skenario() const;
    // The variant of conversation `id` that plays tonight; nullptr when there is none.
    const Conversation* percakapan(int id) const;
    const DialogueLine* baris(int id, int ke) const;

    // The bedside (br_sc_interak_nenek_ranjang.cpp): one step of any of its talks.
    void langkah_ranjang();

    // The seventh night (br_sc_interak_nenek_kejadian.cpp).
    void percakapan_17();
    void percakapan_18();
    void akhir_flashback();
    void percakapan_115();
    void tangisan(int ke);

    // The lift and the evening after (br_sc_interak_nenek_lift.cpp).
    void percakapan_lift();
    void lift_berhenti();
    void dapat_sinyal();
    void pintu_lift_terbuka_sedikit();
    void kaki_dipegang();
    void membentak_hantu();
    void pintu_lift_ditahan();
    void tombol_lift_meledak();
    void percakapan_145();
    void tutup_lift(double jeda);
    void pintu_lift_bergerak(int aksi);

    // Pieces the steps share.
    // Sets `text_dialognya` to line `dialog_ke` of the current conversation in the player's language; a
    // new speaker also gets the label and colours. Arms the English jump of a folding line.
    void siapkan_baris(bool pembicara_baru);
    // siapkan_baris, then the line typed at `durasi` seconds a character, waiting for a press.
    void tampilkan(bool pembicara_baru, float durasi);
    void tampilkan(bool pembicara_baru);
    // Whether step `dialog_ke` of the current conversation sets its speaker's label and colours (where
    // the speaker changes, unless the line says otherwise).
    bool pembicara_baru() const;
    // One step of the current conversation: a line step runs `langkah` for its own business, then shows
    // its line; the step after the last line runs `penutupan`, and any later step does nothing.
    void langkah_percakapan(const std::function<void()>& langkah, const std::function<void()>& penutupan);
    void lompat(int jumlah);
    // The closing of a conversation: line, prompt and bookkeeping; `jeda` until dialog_selesai.
    void tutup_catatan(double jeda);
    // The standard close of a ward conversation: tutup_catatan, box hidden, controls and movement back.
    void tutup_standar();
    void sembunyikan_tombol_skip_dan_next();
    void tawarkan_skip(int baris_terakhir);
    void kunci_gerak(bool kunci);
    void kembali_main_hp_nanti();
    void tugas_tirai();
    void penutup_pintu();
    void tugas(const char* en, const char* id);
    void tandai(const char* nama_objek, const char* tag);
    void warna_pemain();
    void set_aksi(GameObject* objek, int aksi);
    void mainkan_sekali(AudioSource* sumber, AudioClip* klip);

    void lihat(GameObject* target, float kecepatan);
};

}  // namespace velmora::game
