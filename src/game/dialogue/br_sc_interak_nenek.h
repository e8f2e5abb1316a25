#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"
#include "game/dialogue/conversation_trace.h"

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
public:
    static void describe(TypeBuilder<br_sc_interak_nenek>& t);

    void start() override;

    // --- the step protocol of the dialogue box --------------------------------------------------------
    // Performs step `dialog_ke` of conversation `id_dialog`. Callers set `id_dialog` (and usually
    // `dialog_ke` to 0) first; a number or step without an entry only opens the box.
    void dialognya_muncul();
    // The next-line press (through br_sc_raycast::fungsi_tombol_next_dialog_universal, kind "cewek").
    void fungsi_tombol_next_dialog();
    // The same step; a key's press (sembunyikan_tombol_next false) leaves the next button shown.
    void maju_satu_langkah(bool sembunyikan_tombol_next);
    // Bound to Button_skip_dialog.
    void fungsi_tombol_skip_dialog();
    // Shows `text_dialognya` typed at `durasi` seconds a character; `id` 0 waits for a press once it is
    // typed, 1 goes on to the next step by itself.
    void animasikan_textnya(float durasi, bool ada_dialognya, int id);
    // Only hands `text_dialognya` to the typewriter: no prompt, no press (the daughter's cries).
    void animasikan_textnya2(float durasi);
    Sequence proses_munculnya_huruf_space(float durasi, int id);
    // The prompt without a new line, 0.5 s later.
    void muncul_text_enter_pertama();
    Sequence proses_muncul_text_enter_pertama();
    // A line of the nurse's after `durasi` seconds; `id` 1 shows it without accepting presses.
    Sequence dialog_ada_delay(std::string textnya, float durasi, int id);
    // The bookkeeping 1 s after a close: the next conversation, from its first step.
    void dialog_selesai();
    // Offers the skip button once the first line is typed (never on the first night); `no` is the
    // conversation's last line.
    Sequence proses_munculkan_skip_dialog(int no);
    void munculkan_atau_hilangkan_text_skip_dialog(bool aktif);

    // --- asked for by name after a delay ------------------------------------------------------------
    void kembali_main_hp();
    void berkata_sial();
    void menuju_dialog_ke_111();
    void suara_suasana_horor();
    void munculkan_Cube_dapat_sinyal();

    // --- the ward events of the seventh night -----------------------------------------------------------
    // The grandmother has died: the daughter's cries, the black screen, ending 7.
    void nenek_dead_skenario_7();
    Sequence proses_ngomong_ibu_panjang();
    Sequence proses_bundir_1();
    Sequence proses_mengganti_glith();

    // --- the lift scenes ----------------------------------------------------------------------------------
    Sequence proses_mengambil_hp();
    Sequence munculkan_efek_listrik();

    // --- sounds ---------------------------------------------------------------------------------------
    void mengfadeinkan_suara_tawa();
    void mengfadeoutkan_suara_tawa();
    void menyalakan_monitor_detak_jantung();
    void ganti_bunyi_detak_jantung();
    // Volume fades that run once per frame on any source; start them on a behaviour with
    // start_sequence. A fade-in climbs by a tenth of full volume per `FadeTime` seconds.
    static Sequence FadeIn(AudioSource* audioSource, float FadeTime, float max_vol);
    static Sequence FadeOut(AudioSource* audioSource, float FadeTime);

    // --- the dialogue box ---------------------------------------------------------------------------------
    Text* text_dialog = nullptr;
    Text* text_nama_orang = nullptr;
    Text* text_enter_next = nullptr;
    GameObject* Panel_bg_dialog = nullptr;
    GameObject* Button_next_dialog = nullptr;
    GameObject* Button_skip_dialog = nullptr;
    GameObject* crosshair = nullptr;

    // --- scene objects --------------------------------------------------------------------------------
    GameObject* Cube_ngobrol_sama_cewek = nullptr;  // this behaviour's own object
    GameObject* cewek = nullptr;
    GameObject* Capsule_lihat_nenek = nullptr;
    GameObject* ibu = nullptr;
    GameObject* nampan_obat = nullptr;
    GameObject* tangan_dan_obat = nullptr;
    GameObject* tangan_dan_hp_suster = nullptr;
    GameObject* Cube_pemuncul_nampan_di_meja = nullptr;
    GameObject* Cube_penutup_pintu = nullptr;
    GameObject* Panel_abu2x = nullptr;
    GameObject* Panel_bg_hitam_ending_7 = nullptr;  // its animator plays the black screen at aksi 1
    GameObject* Cube_dapat_sinyal = nullptr;
    GameObject* Cube_biar_gak_keluar_jalur_lift = nullptr;
    GameObject* efek_petir = nullptr;
    GameObject* Cube_lok_bapak_tendang = nullptr;
    GameObject* Skenario = nullptr;

    // --- other behaviours ---------------------------------------------------------------------------------
    CharacterControl* characterControl = nullptr;
    CharacterController* cc_player = nullptr;
    br_sc_raycast* sc_Raycast = nullptr;
    br_sc_player_melihat_target* sc_Player_Melihat_Target = nullptr;
    br_sc_gerakan_cewek_penunggu_nenek* sc_Gerakan_Cewek_Penunggu_Nenek = nullptr;
    br_sc_ibu* sc_Ibu = nullptr;
    br_sc_telepon* sc_Telepon = nullptr;
    br_sc_skenario* sc_Skenario = nullptr;
    br_sc_gerakan_bapak* sc_Gerakan_Bapak = nullptr;
    br_sc_anim_text_dialog* sc_Anim_Text_Dialog = nullptr;

    // --- sound ----------------------------------------------------------------------------------------
    AudioSource* audio_s_suster_ketawa_1 = nullptr;
    AudioSource* audio_s_ibu_nangis_1 = nullptr;
    AudioSource* audio_s_detak_jantung_1 = nullptr;
    AudioSource* audio_lift = nullptr;
    AudioSource* audio_tombol_lift = nullptr;
    AudioSource* audio_suara_efek = nullptr;
    AudioSource* audio_suara_musik = nullptr;
    AudioClip* suara_tawa_suster_1 = nullptr;
    AudioClip* suara_ibu_nangis_1 = nullptr;
    AudioClip* suara_detak_jantung_1 = nullptr;
    AudioClip* suara_detak_jantung_2 = nullptr;
    AudioClip* suara_minta_tolong_di_lift = nullptr;
    AudioClip* suara_pintu_lift = nullptr;
    AudioClip* suara_kelip_lampu = nullptr;
    AudioClip* suara_ledakan_tombol_lift = nullptr;
    AudioClip* suara_awal_tombol_lift_rusak = nullptr;
    AudioClip* suara_bel_horor = nullptr;
    AudioClip* suara_bel_horor_2 = nullptr;

    // --- effects of the lift --------------------------------------------------------------------------
    ParticleSystem* Spark_tombol_lift = nullptr;
    ParticleSystem* Smoke_tombol_lift = nullptr;
    Animator* anim_cc_efek_lampu_lift = nullptr;

    // --- conversation state ---------------------------------------------------------------------------
    int id_dialog = 0;
    int dialog_ke = 0;
    bool ada_dialog = false;  // a conversation is running and accepts presses
    bool sekali = false;      // press guard: set from a press until the next prompt is ready
    bool lompat_dialog = false;
    int jumlah_lompatan = 0;
    bool bisa_skip = false;
    int id_dialog_skip = 0;
    std::string text_dialognya;
    float durasi_munculnya_enter = 0.0f;
    float durasi1 = 0.035f;
    float durasi2 = 0.05f;

private:
    ConversationTrace traced_;
    // The conversation whose close asked for dialog_selesai last.
    int id_dialog_ditutup = -1;

    int id_skenario() const;
    // The variant of conversation `id` that plays tonight; nullptr when there is none.
    const Conversation* percakapan(int id) const;
    const DialogueLine* baris(int id, int ke) const;

    // The bedside (br_sc_interak_nenek_ranjang.cpp).
    void percakapan_ke_ranjang(int skenario);
    void obat_malam(int skenario);
    void obat_yang_terlupa_dan_anak_menangis();
    void obat_yang_terlupa();
    void infus_hampir_habis();
    void minta_pindah_kamar();
    void infus_sudah_diganti();
    void nenek_sudah_bangun();
    void nenek_bercerita(int lihat_nenek_lagi, int lihat_cewek);
    void orang_asing_di_pintu();
    void perempuan_pucat();
    void kamar_sebelah_kosong();
    void percakapan_11();
    void percakapan_111();
    bool langkah_ranjang(std::string_view pola, bool bisa_diskip, const std::function<void()>& langkah,
                         const std::function<void()>& penutupan);
    void cewek_menyimpan_hp_di_awal();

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
    // Whether step `dialog_ke` starts a new speaker in a conversation's speaker pattern (one letter a
    // step: a capital starts a speaker, a small letter goes on with the same one).
    bool pembicara_baru(std::string_view pola) const;
    // One step of a conversation whose lines follow the speaker pattern `pola`: a line step runs
    // `langkah` for its own business, then shows its line; the step after the last line runs
    // `penutupan`, and any later step does nothing. Tells whether a line was shown.
    bool langkah_percakapan(std::string_view pola, const std::function<void()>& langkah,
                            const std::function<void()>& penutupan);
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
