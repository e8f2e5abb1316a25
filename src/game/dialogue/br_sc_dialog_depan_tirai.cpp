// The nurse's monologues and short exchanges at the long curtain of the empty room next to the...

#include "game/dialogue/br_sc_dialog_depan_tirai.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/curtain_prompts.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/dialogue/dialogue_steps.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {

namespace {

// Plays the talk at the curtain as numbered conversations, one step at a time. munculkan_dialog
// picks a scene function from id_dialog, and for conversation 1 also from the stored scenario;
// that function shows line dialog_ke or performs the close. A press enters through
// maju_satu_langkah, which raises dialog_ke and performs the new step, while timed calls bring up
// the prompts. The typing itself is done by a typewriter that other conversations drive too. After
// a close, dialog_selesai must run before the next conversation can begin at step 0.
constexpr const char* pemilik = "br_sc_dialog_depan_tirai";
// Lines 1 and 2 at the boy's spot are typed slowly.
constexpr float durasi_anak_mematung = 0.045f;

}  // namespace

void br_sc_dialog_depan_tirai::start() {
    // On the fourth night the curtain goes straight to the daughter's account.
    if (prefs().get_int(keys::id_skenario) == 3)
        id_dialog = 2;
    dialogue_box::lines_of(scene());
}

// --- the step protocol --------------------------------------------------------------------------------

void br_sc_dialog_depan_tirai::munculkan_dialog() {
    traced_.step(*this, pemilik, id_dialog, dialog_ke);
    // Runs on every step, the closing one included, so a scene's close has to come after it:
    // penutup undoes the movement lock and the box that were just set here.
    pembukaan();
    switch (id_dialog) {
        case 0:
            ruangan_gelap(true);
            break;
        // The stored scenario decides which scene conversation 1 is. Scenario 5 has two, chosen by
        // whether the light of the empty room has been switched on.
        case 1:
            switch (prefs().get_int(keys::id_skenario)) {
                case 0:
                    anak_menangis();
                    break;
                case 1:
                    ranjang_kosong_anak_lari();
                    break;
                case 5:
                    if (sc_Raycast->menyalakan_lampu_kamar_kosong)
                        ranjang_kosong_lampu_nyala();
                    else
                        ruangan_gelap(false);
                    break;
                default:
                    break;
            }
            break;
        case 2:
            cerita_perempuan_merangkak();
            break;
        case 37:
            anak_mematung();
            break;
        default:
            break;
    }
}

// Puts the scene into dialogue mode. Each call sets fixed states and toggles nothing, so repeating
// it at every step does no harm. The tag taken off this object is not put back by penutup.
void br_sc_dialog_depan_tirai::pembukaan() {
    sc_Raycast->jenis_dialog = "tirai";
    sc_Skenario->hilangkan_taskbar();
    characterControl->hentikan_suara_langkah_kaki();
    crosshair->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    Panel_bg_dialog->set_active(true);
    game_object().set_tag("Untagged");
    characterControl->bisa_gerak(false);
}

// The ordinary close. Clearing ada_dialog makes maju_satu_langkah ignore further presses during
// the second before dialog_selesai resets the step. The crosshair is left out here because
// dialog_selesai brings it back.
void br_sc_dialog_depan_tirai::penutup() {
    text_dialognya.clear();
    text_dialog->set_text("");
    ada_dialog = false;
    text_enter_next->set_text("");
    characterControl->bisa_gerak(true);
    invoke(&br_sc_dialog_depan_tirai::dialog_selesai, 1.0);
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
}

// The stored scenario is part of the lookup, so the same id can give different lines on different
// nights. The result may be null, which tampilkan_baris accepts.
const Conversation* br_sc_dialog_depan_tirai::percakapan(int id) const {
    return dialogue_box::lines_of(scene()).find(pemilik, id, prefs().get_int(keys::id_skenario));
}

// Shows line dialog_ke of `isi` and starts typing it. A null conversation, a step outside its
// lines or an unknown speaker leaves the box as it was, and no typing or prompt is started.
void br_sc_dialog_depan_tirai::tampilkan_baris(const Conversation* isi, float durasi) {
    if (!isi || dialog_ke < 0 || dialog_ke >= static_cast<int>(isi->lines.size()))
        return;
    const auto langkah = static_cast<std::size_t>(dialog_ke);
    const DialogueLine& baris = isi->lines[langkah];
    const Speaker* pembicara = dialogue_box::lines_of(scene()).speaker(pemilik, baris.speaker);
    if (!pembicara)
        return;
    text_dialognya = DialogueLibrary::text(baris, prefs().get_int(keys::id_bahasa));
    // The same speaker going on changes only the line.
    if (langkah == 0 || isi->lines[langkah - 1].speaker != baris.speaker)
        dialogue_box::show_speaker(*text_nama_orang, *text_dialog, *pembicara, prefs());
    animasikan_textnya(durasi);
    if (langkah == 0)
        invoke(&br_sc_dialog_depan_tirai::muncul_text_enter_pertama,
               curtain_prompts::typed_at_once.prompt_at);
}

void br_sc_dialog_depan_tirai::animasikan_textnya(float durasi) {
    sc_Anim_Text_Dialog->ketik_per_kata(text_dialognya, durasi);
    // ketik_per_kata does not enable typing, so the typewriter's own flag is set here. It is
    // separate from this class's ada_dialog, which decides whether a press counts.
    sc_Anim_Text_Dialog->ada_dialog = true;
    durasi_munculnya_enter = dialogue_box::prompt_delay(text_dialognya, durasi);
}

// Types a line after a pause of `durasi` seconds. The text is taken by value because the sequence
// outlives the call that started it; a reference to the caller's temporary string would dangle
// after the wait.
Sequence br_sc_dialog_depan_tirai::dialog_ada_delay(std::string textnya, float durasi) {
    co_await wait(durasi);
    text_nama_orang->set_text(choose(prefs(), Bilingual{"Me:", "Saya:"}));
    text_dialognya = std::move(textnya);
    animasikan_textnya(durasi1);
}

void br_sc_dialog_depan_tirai::fungsi_tombol_next_dialog() {
    maju_satu_langkah(true);
}

void br_sc_dialog_depan_tirai::maju_satu_langkah(bool sembunyikan_tombol_next) {
    // A press is dropped while the stored pause value is not 0, while no conversation can be
    // advanced, or while an earlier press is still being worked off.
    if (prefs().get_int(keys::lg_pause) != 0 || !ada_dialog || sekali)
        return;
    sekali = true;
    dialog_ke += 1;
    text_enter_next->set_text("");
    munculkan_dialog();
    if (sembunyikan_tombol_next)
        Button_next_dialog->set_active(false);
    // Scheduled after munculkan_dialog, since typing the new line is what updates
    // durasi_munculnya_enter; read earlier, it would still hold the previous line's delay.
    invoke(&br_sc_dialog_depan_tirai::sekali_ke_false, durasi_munculnya_enter);
    if (jumpscare2_aktif && dialog_ke == 2) {
        invoke(&br_sc_dialog_depan_tirai::delay_jumpscare_2, 1.25);
        jumpscare2_aktif = false;
    }
}

void br_sc_dialog_depan_tirai::muncul_text_enter_pertama() {
    dialogue_steps::first_prompt(*this);
}

void br_sc_dialog_depan_tirai::sekali_ke_false() {
    dialogue_steps::prompt_again(*this);
}

// Moves on to the next conversation, for example from conversation 0 at step 2 to conversation 1
// at step 0. After a game over the crosshair stays hidden.
void br_sc_dialog_depan_tirai::dialog_selesai() {
    id_dialog += 1;
    dialog_ke = 0;
    if (!game_over)
        crosshair->set_active(true);
}

void br_sc_dialog_depan_tirai::delay_jumpscare_2() {
    sc_Raycast->anak_kecil_mematung_memerah();
    Panel_bg_dialog->set_active(false);
}

// --- the conversations --------------------------------------------------------------------------------

void br_sc_dialog_depan_tirai::lihat_ranjang_kosong(const std::string& textnya) {
    // This line bypasses tampilkan_baris, so the name's colour and the first prompt are set here.
    // The prompt's time counts from now, not from the moment the delayed line starts.
    start_sequence("dialog_ada_delay",
                   dialog_ada_delay(textnya, curtain_prompts::empty_bed_look.line_starts));
    text_nama_orang->set_color(dialogue_box::color_player);
    invoke(&br_sc_dialog_depan_tirai::muncul_text_enter_pertama, curtain_prompts::empty_bed_look.prompt_at);
    sc_Player_Melihat_Target->melihat_target(tempat_tidur_kamar_kosong, 2.0f);
    prefs().set_int(keys::ada_suara_di_kamar_mandi, 0);
}

// The room is dark; on the fifth night conversation 1 says the same while the light is still off, and
// leaves the reach as it is.
void br_sc_dialog_depan_tirai::ruangan_gelap(bool jangkauan_dekat) {
    // Conversation 0 is asked for by number, not through id_dialog, so conversation 1 can reuse
    // its lines.
    const Conversation* isi = percakapan(0);
    if (dialog_ke < 2) {
        tampilkan_baris(isi, durasi1);
    } else if (dialog_ke == 2) {
        penutup();
        if (GameObject* saklar = scene().find("Cube_tombol_on_off_kamar_kosong"))
            saklar->set_tag("benda");
        if (jangkauan_dekat)
            sc_Raycast->maxDistance = 0.5f;
    }
}

// The first night: the boy crying in the lit room turns his head after her second line.
void br_sc_dialog_depan_tirai::anak_menangis() {
    if (dialog_ke < 2) {
        tampilkan_baris(percakapan(1), durasi1);
        return;
    }
    if (dialog_ke != 2)
        return;
    text_dialognya.clear();
    text_dialog->set_text("");
    text_enter_next->set_text("");
    ada_dialog = false;
    // Unlike penutup, this ending keeps the nurse locked in place, and game_over is set before
    // dialog_selesai runs so that the crosshair does not return.
    characterControl->bisa_gerak(false);
    game_over = true;
    invoke(&br_sc_dialog_depan_tirai::dialog_selesai, 1.0);
    if (GameObject* anak = scene().find("anak_kecil"))
        anak->get_component<br_sc_anak_kecil>()->anak_kecil_menoleh();
    Panel_bg_dialog->set_active(false);
    sc_Raycast->hilangkan_button_next_dialog();
}

// The second night: the bed is empty, and the boy runs from the door of the Mawar room.
void br_sc_dialog_depan_tirai::ranjang_kosong_anak_lari() {
    const Conversation* isi = percakapan(1);
    br_sc_anak_kecil* anak = anak_kecil->get_component<br_sc_anak_kecil>();
    switch (dialog_ke) {
        case 0:
            anak_kecil->set_active(true);
            anak->taruh_anak_kecil_di_depan_pintu();
            text_dialog->set_color(dialogue_box::color_player);
            text_nama_orang->set_text("");
            if (isi)
                lihat_ranjang_kosong(DialogueLibrary::text(isi->lines[0], prefs().get_int(keys::id_bahasa)));
            break;
        case 1:
            // The second line starts only after 1.5 s, so the box is emptied first; otherwise the
            // first line would stand there while the boy runs.
            text_dialognya.clear();
            text_dialog->set_text("");
            text_nama_orang->set_text("");
            anak->anak_kecil_lari();
            if (isi && isi->lines.size() > 1) {
                start_sequence(
                    "dialog_ada_delay",
                    dialog_ada_delay(DialogueLibrary::text(isi->lines[1], prefs().get_int(keys::id_bahasa)),
                                     1.5f));
            }
            sc_Player_Melihat_Target->melihat_target(pintu_kamar_mawar, 4.0f);
            break;
        case 2:
            penutup();
            sc_Player_Melihat_Target->stop_melihat_target();
            break;
        default:
            break;
    }
}

// The fifth night, once the light is on: the bed is empty and the daughter looks out of her room.
void br_sc_dialog_depan_tirai::ranjang_kosong_lampu_nyala() {
    // One line only: step 0 shows it and step 1 closes, then opens the talk with the daughter by
    // tagging its cube.
    const Conversation* isi = percakapan(1);
    if (dialog_ke == 0) {
        text_nama_orang->set_text("");
        Cube_penghalang_1->set_active(false);
        cube_tempat_player_ada_disini->set_active(false);
        if (isi)
            lihat_ranjang_kosong(DialogueLibrary::text(isi->lines[0], prefs().get_int(keys::id_bahasa)));
    } else if (dialog_ke == 1) {
        penutup();
        sc_Player_Melihat_Target->stop_melihat_target();
        sc_Gerakan_Cewek_Penunggu_Nenek->melihat_keluar_kamar_nenek();
        Cube_ngobrol_sama_cewek->set_tag("orang");
    }
}

// The fourth night: the door closes behind her (only the first time) and the daughter tells of the
// woman who crawled to the bathroom; its close makes the bathroom door the night's last task.
void br_sc_dialog_depan_tirai::cerita_perempuan_merangkak() {
    if (dialog_ke == 0) {
        sc_Raycast->finish_3_ready = true;
        // sekali2 is never cleared here, so playing the conversation again does not close the door
        // a second time.
        if (!sekali2) {
            sc_Buka_Pintu->menutup_pintu();
            sekali2 = true;
        }
    } else if (dialog_ke == 1) {
        sc_Raycast->finish_3_ready = true;
    }
    // Steps 0 to 4 are the five lines and step 5 is the close. A change in the number of lines
    // needs both conditions changed.
    if (dialog_ke < 5) {
        tampilkan_baris(percakapan(2), durasi1);
    } else if (dialog_ke == 5) {
        penutup();
        pintu_kamar_mandi->set_tag("Finish");
    }
}

// The boy standing still in the lobby. There is no close: 1.25 s into line 2 he lunges (the next
// press arms it).
void br_sc_dialog_depan_tirai::anak_mematung() {
    const Conversation* isi = percakapan(37);
    if (dialog_ke == 0) {
        tampilkan_baris(isi, durasi1);
    } else if (dialog_ke == 1) {
        tampilkan_baris(isi, durasi_anak_mematung);
        jumpscare2_aktif = true;
    } else if (dialog_ke == 2) {
        tampilkan_baris(isi, durasi_anak_mematung);
    }
}

// --- the empty bed of the seventh night ---------------------------------------------------------------

void br_sc_dialog_depan_tirai::lihat_tempat_tidurnya() {
    start_sequence("proses_lihat_tempat_tidurnya", proses_lihat_tempat_tidurnya());
}

// The wait matches the 2 s given to melihat_target, after which the look is ended explicitly.
// Movement is locked at the start and not given back by this sequence.
Sequence br_sc_dialog_depan_tirai::proses_lihat_tempat_tidurnya() {
    characterControl->bisa_gerak(false);
    sc_Player_Melihat_Target->melihat_target(tempat_tidur_kamar_kosong, 2.0f);
    co_await wait(2.0);
    sc_Player_Melihat_Target->stop_melihat_target();
}

VELMORA_COMPONENT(br_sc_dialog_depan_tirai);

}  // namespace velmora::game
