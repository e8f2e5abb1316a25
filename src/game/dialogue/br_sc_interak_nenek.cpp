// The ward conversation's set-up, its step protocol on the dialogue box, the pieces its conversations
// share and its sounds. The conversations themselves are in br_sc_interak_nenek_ranjang.cpp (the
// bedside), br_sc_interak_nenek_kejadian.cpp (the seventh night) and br_sc_interak_nenek_lift.cpp.

#include "game/dialogue/br_sc_interak_nenek.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek_mitra.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/dialogue/dialogue_steps.h"

namespace velmora::game {

using interak_nenek::pemilik;

// --- scene start ----------------------------------------------------------------------------------------

void br_sc_interak_nenek::start() {
    // The sound behind the bathroom door belongs to the night that wrote it.
    prefs().set_int(keys::ada_suara_di_kamar_mandi, 0);
    // maju_satu_langkah refuses presses while this is set, so no press can step the box before a
    // prompt sequence clears it.
    sekali = true;
    // The pointers are used without a null test, so the scene has to wire all eight of them before
    // this runs.
    for (GameObject* objek :
         {efek_petir, Button_skip_dialog, tangan_dan_hp_suster, Cube_dapat_sinyal, Panel_abu2x,
          Cube_penutup_pintu, Panel_bg_dialog, Cube_biar_gak_keluar_jalur_lift}) {
        objek->set_active(false);
    }
    text_dialog->set_text("");
    text_enter_next->set_text("");
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
    // The last night's nurse is broader, so the ghosts staged at her sides stay inside the car.
    if (id_skenario() == 8)
        cc_player->set_radius(0.5f);
}

// --- choosing the conversation ------------------------------------------------------------------------

int br_sc_interak_nenek::id_skenario() const {
    // Read from the preferences on each call rather than cached, so a scenario stored in mid-scene
    // changes the variant that the next lookup finds.
    return prefs().get_int(keys::id_skenario);
}

const Conversation* br_sc_interak_nenek::percakapan(int id) const {
    return dialogue_box::lines_of(scene()).find(pemilik, id, id_skenario());
}

// Gives nullptr for a number with no variant tonight and for a step outside the lines. With 3
// lines, steps 0 to 2 give a line, while step 3, the closing step, gives none. The negative test
// has to come before the cast to an unsigned index.
const DialogueLine* br_sc_interak_nenek::baris(int id, int ke) const {
    const Conversation* c = percakapan(id);
    if (!c || ke < 0 || ke >= static_cast<int>(c->lines.size()))
        return nullptr;
    return &c->lines[static_cast<std::size_t>(ke)];
}

// Steps come back through here, whether from a press in maju_satu_langkah or from a line that
// moves on by itself in proses_munculnya_huruf_space. The set-up at the top therefore runs again
// on each step and has to stay harmless when repeated.
void br_sc_interak_nenek::dialognya_muncul() {
    characterControl->hentikan_suara_langkah_kaki();
    crosshair->set_active(false);
    Panel_bg_dialog->set_active(true);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    game_object().set_tag("Untagged");

    // A conversation started within a second of the last close, before that close's bookkeeping ran
    // (the father's body can be used at once after the scene before it): the bookkeeping is done now,
    // and only if the starter relied on it for the number, so it cannot move the new conversation on
    // to another number in mid-scene.
    if (is_invoking(&br_sc_interak_nenek::dialog_selesai)) {
        // Cancelled first, so the old call cannot fire during the new conversation. If 2 was
        // closed and the number is still 2, dialog_selesai makes it 3 at step 0; if the starter
        // has already set 17, the numbers differ and 17 keeps its own step.
        cancel_invoke(&br_sc_interak_nenek::dialog_selesai);
        if (id_dialog == id_dialog_ditutup)
            dialog_selesai();
    }
    // Comes after the bookkeeping above, which may have changed both numbers, so the trace
    // receives the same conversation and step that the switch below acts on.
    traced_.step(*this, pemilik, id_dialog, dialog_ke);

    if (dialog_ke < 0)
        return;
    switch (id_dialog) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 11:
        case 111:
            langkah_ranjang();
            break;
        case 17:
            percakapan_17();
            break;
        case 18:
            percakapan_18();
            break;
        case 115:
            percakapan_115();
            break;
        case 135:
        case 136:
        case 137:
        case 138:
        case 139:
        case 140:
        case 141:
            percakapan_lift();
            break;
        case 145:
            percakapan_145();
            break;
        default:
            break;
    }
}

// --- the step protocol ------------------------------------------------------------------------------------

void br_sc_interak_nenek::animasikan_textnya(float durasi, bool ada_dialognya, int id) {
    // With false the line is still typed and its prompt still follows, but maju_satu_langkah and
    // the skip button both refuse presses.
    ada_dialog = ada_dialognya;
    sc_Anim_Text_Dialog->ketik_per_kata(text_dialognya, durasi);
    sc_Anim_Text_Dialog->ada_dialog = true;
    // Worked out from this text and this typing speed, so the wait below matches the line just
    // handed over. The field is also read by proses_munculkan_skip_dialog for its own wait, so it
    // has to be current when that sequence starts.
    durasi_munculnya_enter = dialogue_box::prompt_delay(text_dialognya, durasi);
    start_sequence("proses_munculnya_huruf_space", proses_munculnya_huruf_space(durasi_munculnya_enter, id));
}

void br_sc_interak_nenek::animasikan_textnya2(float durasi) {
    sc_Anim_Text_Dialog->ketik_per_kata(text_dialognya, durasi);
    sc_Anim_Text_Dialog->ada_dialog = true;
}

// Runs after the typing time. For `id` 0 the press guard opens 0.25 s after the prompt, so a line
// with a 2 s delay takes presses from about 2.25 s. For `id` 1 the step goes up by exactly one,
// without dialogue_steps::advance, and the guard stays closed until a later prompt opens it. Other
// values do nothing after the wait.
Sequence br_sc_interak_nenek::proses_munculnya_huruf_space(float durasi, int id) {
    co_await wait(durasi);
    if (id == 0) {
        dialogue_steps::show_prompt(*this);
        co_await wait(0.25);
        sekali = false;
    } else if (id == 1) {
        sekali = true;
        dialog_ke += 1;
        text_enter_next->set_text("");
        dialognya_muncul();
    }
}

void br_sc_interak_nenek::fungsi_tombol_next_dialog() {
    maju_satu_langkah(true);
}

// The step has to be advanced before dialognya_muncul, which performs whatever `dialog_ke` then
// holds. The button is hidden last, so a click leaves it hidden even if the step itself has shown
// it.
void br_sc_interak_nenek::maju_satu_langkah(bool sembunyikan_tombol_next) {
    if (!ada_dialog || sekali)
        return;
    dialogue_steps::advance(*this);
    dialognya_muncul();
    if (sembunyikan_tombol_next)
        Button_next_dialog->set_active(false);
}

void br_sc_interak_nenek::muncul_text_enter_pertama() {
    start_sequence("proses_muncul_text_enter_pertama", proses_muncul_text_enter_pertama());
}

// The conversation and step are tested after the wait, so what counts is the state half a second
// later, not the state at the request. The ordinary path also sets `ada_dialog`, which makes a
// line shown without accepting presses answer to them from then on.
Sequence br_sc_interak_nenek::proses_muncul_text_enter_pertama() {
    co_await wait(0.5);
    // After the mother's death the silence ends in the nurse's laugh, not in a bare prompt.
    if (id_dialog == 18 && dialog_ke == 5) {
        // Label and colours are set by hand because this line does not pass through siapkan_baris,
        // which would normally do it for a new speaker.
        warna_pemain();
        if (const Speaker* saya = dialogue_box::lines_of(scene()).speaker(pemilik, "me"))
            text_nama_orang->set_text(DialogueLibrary::label(*saya, prefs().get_int(keys::id_bahasa)));
        if (const DialogueLine* tawa = baris(18, 5))
            text_dialognya = DialogueLibrary::text(*tawa, prefs().get_int(keys::id_bahasa));
        animasikan_textnya(durasi1, true, 0);
        // animasikan_textnya has already scheduled a prompt for when the laugh is typed; going on
        // would show one at once and open the press guard too early.
        co_return;
    }
    ada_dialog = true;
    sekali = false;
    dialogue_steps::show_prompt(*this);
}

// The text is taken by value because the sequence outlives the call: a reference to the caller's
// string could dangle by the end of the wait. `text_dialognya` is replaced only after that wait,
// so until then it still holds the earlier line.
Sequence br_sc_interak_nenek::dialog_ada_delay(std::string textnya, float durasi, int id) {
    co_await wait(durasi);
    if (const Speaker* saya = dialogue_box::lines_of(scene()).speaker(pemilik, "me"))
        text_nama_orang->set_text(DialogueLibrary::label(*saya, prefs().get_int(keys::id_bahasa)));
    text_dialognya = std::move(textnya);
    // The last 0 is the prompt mode, not this function's `id`: the line does not move on by
    // itself, and any non-zero `id` only turns presses off.
    animasikan_textnya(durasi1, id == 0, 0);
}

// Counts on by one, whatever was closed: 2 becomes 3, but 3 becomes 4, which has no case in
// dialognya_muncul, so the next starter has to set a number of its own.
void br_sc_interak_nenek::dialog_selesai() {
    dialog_ke = 0;
    id_dialog += 1;
    crosshair->set_active(true);
}

Sequence br_sc_interak_nenek::proses_munculkan_skip_dialog(int no) {
    co_await wait(durasi_munculnya_enter);
    // The first night is played through.
    if (id_skenario() > 0)
        munculkan_atau_hilangkan_text_skip_dialog(true);
    // Stored on the first night as well; only the button is held back then.
    id_dialog_skip = no;
}

void br_sc_interak_nenek::munculkan_atau_hilangkan_text_skip_dialog(bool aktif) {
    Button_skip_dialog->set_active(aktif);
}

void br_sc_interak_nenek::fungsi_tombol_skip_dialog() {
    // The one skip button serves the telephone too; a press skips only a conversation that is running.
    if (!ada_dialog)
        return;
    dialogue_steps::skip(*this);
}

// --- pieces the steps share
// ---------------------------------------------------------------------------------

void br_sc_interak_nenek::siapkan_baris(bool pembicara_baru) {
    const DialogueLine* b = baris(id_dialog, dialog_ke);
    if (!b) {
        // Emptied so that a step without a line cannot type the previous line again.
        text_dialognya.clear();
        return;
    }
    const bool indonesia = indonesian(prefs());
    text_dialognya = DialogueLibrary::text(*b, indonesia ? 1 : 0);
    if (pembicara_baru) {
        // When the speaker is not found, the label and colours of the previous one stay on the
        // box.
        if (const Speaker* pembicara = dialogue_box::lines_of(scene()).speaker(pemilik, b->speaker))
            dialogue_box::show_speaker(*text_nama_orang, *text_dialog, *pembicara, prefs());
    }
    // In English this line also says the next one, which is passed over.
    if (b->fold == Fold::jump && !indonesia)
        lompat(1);
}

// The line has to be prepared first, since animasikan_textnya takes both the typed text and the
// prompt delay from `text_dialognya`.
void br_sc_interak_nenek::tampilkan(bool pembicara_baru, float durasi) {
    siapkan_baris(pembicara_baru);
    animasikan_textnya(durasi, true, 0);
}

void br_sc_interak_nenek::tampilkan(bool pembicara_baru) {
    tampilkan(pembicara_baru, durasi1);
}

bool br_sc_interak_nenek::pembicara_baru() const {
    const Conversation* isi = percakapan(id_dialog);
    // The sign is tested before the cast, because -1 would turn into a huge index.
    return isi && dialog_ke >= 0 && DialogueLibrary::shows_label(*isi, static_cast<std::size_t>(dialog_ke));
}

// With 4 lines, steps 0 to 3 show a line, step 4 runs `penutupan` and step 5 does nothing, so a
// repeated call past the end cannot close the conversation twice. A number without a variant
// tonight runs neither callback.
void br_sc_interak_nenek::langkah_percakapan(const std::function<void()>& langkah,
                                             const std::function<void()>& penutupan) {
    const Conversation* isi = percakapan(id_dialog);
    if (!isi)
        return;
    const int penutup = static_cast<int>(isi->lines.size());
    if (dialog_ke == penutup) {
        penutupan();
        return;
    }
    if (dialog_ke > penutup)
        return;
    // Runs before the line is prepared, so a typing speed or step it changes already applies to
    // this line. A text it puts in `text_dialognya` is lost, because siapkan_baris writes that
    // field afterwards.
    langkah();
    tampilkan(pembicara_baru());
}

// Only records the jump; `dialog_ke` stays as it is. There is a single slot, so a second call
// replaces the first: the English jump armed by siapkan_baris overrides one that `langkah` asked
// for in the same step.
void br_sc_interak_nenek::lompat(int jumlah) {
    lompat_dialog = true;
    jumlah_lompatan = jumlah;
}

void br_sc_interak_nenek::tutup_catatan(double jeda) {
    // Remembered so that dialognya_muncul can tell, if a new conversation starts before `jeda` has
    // passed, whether its number is still the closed one.
    id_dialog_ditutup = id_dialog;
    text_dialognya.clear();
    text_dialog->set_text("");
    // Refuses next and skip presses at once, while the number and step keep their closing values
    // until dialog_selesai runs.
    ada_dialog = false;
    text_enter_next->set_text("");
    invoke(&br_sc_interak_nenek::dialog_selesai, jeda);
}

// Movement returns at once but the crosshair only with dialog_selesai a second later. In that
// second the player can already start another conversation, which is the case dialognya_muncul
// settles.
void br_sc_interak_nenek::tutup_standar() {
    tutup_catatan(1.0);
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
    characterControl->bisa_gerak(true);
}

void br_sc_interak_nenek::sembunyikan_tombol_skip_dan_next() {
    Button_skip_dialog->set_active(false);
    Button_next_dialog->set_active(false);
}

void br_sc_interak_nenek::tawarkan_skip(int baris_terakhir) {
    start_sequence("proses_munculkan_skip_dialog", proses_munculkan_skip_dialog(baris_terakhir));
}

void br_sc_interak_nenek::kunci_gerak(bool kunci) {
    characterControl->bisa_gerak(!kunci);
}

void br_sc_interak_nenek::kembali_main_hp_nanti() {
    invoke(&br_sc_interak_nenek::kembali_main_hp, 2.0);
}

void br_sc_interak_nenek::tugas(const char* en, const char* id) {
    sc_Skenario->munculkan_taskbar(choose(prefs(), Bilingual{en, id}));
}

// A name that is not found is passed over silently, so a misspelt one shows only as a tag that
// does not change.
void br_sc_interak_nenek::tandai(const char* nama_objek, const char* tag) {
    if (GameObject* objek = scene().find(nama_objek))
        objek->set_tag(tag);
}

void br_sc_interak_nenek::tugas_tirai() {
    tandai("tirai_panjang_depan_kosong", "benda");
    // This field belongs to the shared raycast, not to the curtain, so 0.5 stays in force until
    // other code sets another distance.
    sc_Raycast->maxDistance = 0.5f;
    tugas("Go to bed Mawar 02", "Pergi ke bed Mawar 02");
}

// Sets colours only; the caller still has to write the label.
void br_sc_interak_nenek::warna_pemain() {
    text_nama_orang->set_color(dialogue_box::color_player);
    text_dialog->set_color(dialogue_box::color_player);
}

// A null object, or one without an animator in its hierarchy, is ignored, so callers need no test
// of their own.
void br_sc_interak_nenek::set_aksi(GameObject* objek, int aksi) {
    if (!objek)
        return;
    if (auto* animator = objek->get_component_in_children<Animator>())
        animator->set_integer("aksi", aksi);
}

void br_sc_interak_nenek::mainkan_sekali(AudioSource* sumber, AudioClip* klip) {
    sumber->play_one_shot(klip);
}

// --- calls into the look triggers and the girl ---------------------------------------------------------

void br_sc_interak_nenek::penutup_pintu() {
    Cube_penutup_pintu->set_active(true);
    sc_Player_Melihat_Target->penutup_pintu_berfungsi_lg();
}

void br_sc_interak_nenek::lihat(GameObject* target, float kecepatan) {
    sc_Player_Melihat_Target->melihat_target(target, kecepatan);
}

void br_sc_interak_nenek::kembali_main_hp() {
    sc_Gerakan_Cewek_Penunggu_Nenek->megang_hp();
}

// --- asked for by name ------------------------------------------------------------------------------------

void br_sc_interak_nenek::menuju_dialog_ke_111() {
    // Has to land after the bookkeeping of the previous close: a dialog_selesai that fires later
    // would turn 111 into 112, which has no case in dialognya_muncul.
    id_dialog = 111;
    dialog_ke = 0;
}

void br_sc_interak_nenek::munculkan_Cube_dapat_sinyal() {
    Cube_dapat_sinyal->set_active(true);
}

// --- sounds ---------------------------------------------------------------------------------------------

void br_sc_interak_nenek::suara_suasana_horor() {
    // Loop flag and clip stay on the source afterwards, so the next user of `audio_suara_efek` has
    // to set both for itself.
    audio_suara_efek->set_loop(false);
    audio_suara_efek->set_clip(suara_bel_horor);
    audio_suara_efek->play();
}

void br_sc_interak_nenek::mengfadeinkan_suara_tawa() {
    audio_s_suster_ketawa_1->set_volume(0.0f);
    audio_s_suster_ketawa_1->set_loop(true);
    audio_s_suster_ketawa_1->set_clip(suara_tawa_suster_1);
    audio_s_suster_ketawa_1->play();
    // At a tenth of full volume per 1.5 s, the climb from 0 to 1.0 takes about 15 s, not 1.5 s.
    start_sequence("FadeIn", FadeIn(audio_s_suster_ketawa_1, 1.5f, 1.0f));
}

void br_sc_interak_nenek::mengfadeoutkan_suara_tawa() {
    start_sequence("FadeOut", FadeOut(audio_s_suster_ketawa_1, 2.0f));
}

void br_sc_interak_nenek::menyalakan_monitor_detak_jantung() {
    audio_s_detak_jantung_1->set_loop(true);
    audio_s_detak_jantung_1->set_clip(suara_detak_jantung_1);
    audio_s_detak_jantung_1->play();
}

void br_sc_interak_nenek::ganti_bunyi_detak_jantung() {
    // This is the source that menyalakan_monitor_detak_jantung set looping, so the new clip takes
    // the place of the old beat, and the loop flag has to be cleared for it to end by itself.
    audio_s_detak_jantung_1->set_clip(suara_detak_jantung_2);
    audio_s_detak_jantung_1->set_loop(false);
    audio_s_detak_jantung_1->play();
}

Sequence br_sc_interak_nenek::FadeIn(AudioSource* audioSource, float FadeTime, float max_vol) {
    // The step is a tenth of full volume per FadeTime, whatever the source's volume was.
    const float startVolume = 0.1f;
    audioSource->set_volume(0.0f);
    audioSource->play();
    while (audioSource->volume() < max_vol) {
        // The function is static and has no behaviour of its own, so the frame time comes from the
        // scene of the source.
        const auto dt = static_cast<float>(audioSource->scene().time().delta());
        audioSource->set_volume(audioSource->volume() + startVolume * dt / FadeTime);
        co_await next_frame();
    }
    audioSource->set_volume(1.0f);
}

Sequence br_sc_interak_nenek::FadeOut(AudioSource* audioSource, float FadeTime) {
    // Captured once to keep the fall linear: from 0.8 with a FadeTime of 2 the volume drops 0.4 a
    // second and passes 0.05 after about 1.9 s. Rereading it each frame would make the fade slow
    // down as it goes.
    const float startVolume = audioSource->volume();
    while (audioSource->volume() > 0.0f) {
        const auto dt = static_cast<float>(audioSource->scene().time().delta());
        audioSource->set_volume(audioSource->volume() - startVolume * dt / FadeTime);
        co_await next_frame();
        // Tested inside the loop, after the frame, so that a long frame which takes the volume
        // straight to zero still reaches the pause. A source that is already silent at the start
        // skips the loop and is not paused.
        if (audioSource->volume() < 0.05f) {
            audioSource->pause();
            audioSource->set_volume(0.0f);
            co_return;
        }
    }
}

VELMORA_COMPONENT(br_sc_interak_nenek);

}  // namespace velmora::game
