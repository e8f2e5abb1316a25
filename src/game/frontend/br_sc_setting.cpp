// The start menu.

#include "game/frontend/br_sc_setting.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "game/common/stored_keys.h"
#include "game/frontend/game_settings.h"
#include "game/frontend/level_parse.h"

namespace velmora::game {
namespace {

// Runs the start menu. On start it reads the stored scenario number, picks the extra panels that
// number calls for, then brings up the first button panel and writes the labels in the stored
// language. The button handlers switch between three panels, store a new scenario number or
// language, or open a link. New game and continue both end in the same timed sequence, which fades
// the music and loads the main scene. The prefs are the shared state: a handler stores its value
// first, because the functions that colour and label the menu read it back from there.
const glm::vec4 white{1.0f};
const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};

// One row of the label table. The field is a pointer to member, so the table can be constant and
// still be applied to whichever menu object runs ganti_bahasa.
struct Label {
    Text* br_sc_setting::*field;
    const char* en;
    const char* id;
};

// A text that changes with the language needs a row here, and its field must be assigned, since
// ganti_bahasa writes through every row without a null check. The language button has the same
// words in both columns, so it reads the same whichever language is stored.
constexpr Label labels[] = {
    {&br_sc_setting::text_new_game, "New Game", "Mulai baru"},
    {&br_sc_setting::text_continue_game, "Continue", "Lanjutkan"},
    {&br_sc_setting::text_bahasa, "Language/Bahasa", "Language/Bahasa"},
    {&br_sc_setting::text_exit_game, "Exit", "Keluar"},
    {&br_sc_setting::text_coba_game_lain, "Try another game", "Coba game lain"},
    {&br_sc_setting::text_ya_new_game, "Yes", "Ya"},
    {&br_sc_setting::text_no_new_game, "Cancel", "Tidak"},
    {&br_sc_setting::text_are_you_sure, "Are you sure ?", "Yakin ?"},
    {&br_sc_setting::text_english, "English", "Inggris"},
    {&br_sc_setting::text_indonesian, "Indonesian", "Indonesia"},
    {&br_sc_setting::text_cancel_bahasa, "Back", "Kembali"},
    {&br_sc_setting::text_pilih_bahasa_apa, "Choose language", "Pilih bahasa"},
    {&br_sc_setting::Text_judul_game, "VELMORA", "KELANASA"},
};

}  // namespace

// Which extras show depends on the stored number: 4 shows none, 5 the donation panel, 6 to 8 the
// donation panel and, while rate_us is 0, the rate panel. 9 shows the donation panel with both
// extra texts, and 10 or more shows none.
void br_sc_setting::start() {
    const int skenario = prefs().get_int(keys::id_skenario);
    inputField->set_text(std::to_string(skenario));
    Text_skenario_skr->set_text(std::to_string(skenario));
    // All four go off first, so the branches below only have to switch on what applies.
    Panel_rate_us->set_active(false);
    panel_donasi->set_active(false);
    Text_bonus_ending->set_active(false);
    Text_do_like->set_active(false);
    if (skenario <= 8) {
        if (skenario > 4)
            panel_donasi->set_active(true);
        // Closing the rate panel stores nothing, so it returns at the next menu start. Only
        // fungsi_tombol_rate_us sets the mark that keeps it away.
        if (skenario > 5 && prefs().get_int(keys::rate_us) == 0) {
            Panel_rate_us->set_active(true);
            anim_cc_rate_us->set_integer("aksi", 1);
        }
    }
    if (skenario == 9) {
        Text_bonus_ending->set_active(true);
        panel_donasi->set_active(true);
        Text_do_like->set_active(true);
    }
    fungsi_tombol_kembali();
    ganti_bahasa();
}

void br_sc_setting::klik() {
    audio_efek->play_one_shot(suara_klik);
}

// Compares pointers, so exactly the given panel is on and the other two are off. A panel outside
// these three would leave all of them off.
void br_sc_setting::show_only(GameObject* panel) {
    for (GameObject* each : {Panel_tombol2x_1, Panel_tombol2x_2_new_game, Panel_tombol2x_3_pilih_bahasa}) {
        each->set_active(each == panel);
    }
}

void br_sc_setting::fungsi_tombol_new_game() {
    // With a stored number of 0 or less there is no progress to lose, so the game starts without
    // asking. With 3, say, the confirmation panel comes up first.
    if (prefs().get_int(keys::id_skenario) <= 0) {
        fungsi_tombol_ya_new_game();
    } else {
        show_only(Panel_tombol2x_2_new_game);
    }
    klik();
}

void br_sc_setting::fungsi_tombol_ya_new_game() {
    klik();
    // Stored before the sequence starts, so the number is already 0 when the main scene loads.
    // Language and rate mark are kept.
    prefs().set_int(keys::id_skenario, 0);
    start_sequence("proses_menuju_scene_utama", proses_menuju_scene_utama());
}

void br_sc_setting::fungsi_tombol_kembali() {
    klik();
    show_only(Panel_tombol2x_1);
    rubah_warna_text_new_dan_continue();
}

// Differs from a new game only in leaving the stored number as it is.
void br_sc_setting::fungsi_tombol_continue_game() {
    klik();
    start_sequence("proses_menuju_scene_utama", proses_menuju_scene_utama());
}

void br_sc_setting::fungsi_tombol_pilih_bahasa() {
    klik();
    show_only(Panel_tombol2x_3_pilih_bahasa);
}

void br_sc_setting::fungsi_tombol_bahasa_inggris() {
    klik();
    // Must come before ganti_bahasa, which takes the language from the prefs and not from an
    // argument.
    prefs().set_int(keys::id_bahasa, 0);
    fungsi_tombol_kembali();
    ganti_bahasa();
}

void br_sc_setting::fungsi_tombol_bahasa_indo() {
    klik();
    prefs().set_int(keys::id_bahasa, 1);
    fungsi_tombol_kembali();
    ganti_bahasa();
}

// Only links written in the game's own settings are ever opened.
void br_sc_setting::open_setting_link(const std::string GameSettings::*link) {
    std::string error;
    // The settings file is read again at each press. If it can't be loaded, the reason is logged
    // and nothing opens.
    const auto settings = load_game_settings(engine().content_dir() / "settings.json", error);
    if (!settings) {
        debug_log(error);
        return;
    }
    // The argument selects which link field to read. The reference points into settings, so it
    // must not outlive this function.
    const std::string& url = (*settings).*link;
    if (url.empty()) {
        debug_log("no link set for this button");
        return;
    }
    engine().platform().open_link(url);
}

void br_sc_setting::fungsi_tombol_coba_game_lain() {
    open_setting_link(&GameSettings::other_games);
}

// An id other than 1, 2 or 3 opens nothing but still plays the click.
void br_sc_setting::OpenURL(int id) {
    if (id == 1)
        open_setting_link(&GameSettings::store_page);
    if (id == 2)
        open_setting_link(&GameSettings::donation_1);
    if (id == 3)
        open_setting_link(&GameSettings::donation_2);
    klik();
}

void br_sc_setting::fungsi_tombol_rate_us() {
    klik();
    // Stored before the page is looked up, so the panel stays away at later starts even when the
    // settings fail to load or hold no page.
    prefs().set_int(keys::rate_us, 1);
    Panel_rate_us->set_active(false);
    std::string error;
    if (auto settings = load_game_settings(engine().content_dir() / "settings.json", error)) {
        const std::string page = settings->application_store_page();
        if (!page.empty())
            engine().platform().open_link(page);
    } else {
        debug_log(error);
    }
}

void br_sc_setting::fungsi_tombol_close_rate_us() {
    Panel_rate_us->set_active(false);
}

void br_sc_setting::fungsi_tombol_exit() {
    klik();
    engine().platform().quit();
}

void br_sc_setting::fungsi_ganti_level() {
    // Text that parse_level turns down leaves the stored number and the shown one untouched.
    const auto level = parse_level(inputField->text());
    if (!level)
        return;
    prefs().set_int(keys::id_skenario, *level);
    Text_skenario_skr->set_text("ID:" + std::to_string(prefs().get_int(keys::id_skenario)));
    // The new number stays on screen for a second, then refresh reloads the menu scene so that
    // start picks the panels for it.
    invoke(&br_sc_setting::refresh, 1.0);
}

void br_sc_setting::refresh() {
    engine().load_scene("scene_menu_awal");
}

void br_sc_setting::rubah_warna_text_new_dan_continue() {
    const bool progress = prefs().get_int(keys::id_skenario) != 0;
    tombol_continue_game->set_interactable(progress);
    text_continue_game->set_color(progress ? white : grey);
}

// Only 0 (English) and 1 (Indonesian) rewrite the labels. Any other stored value leaves the texts
// standing, though the continue button is still updated.
void br_sc_setting::ganti_bahasa() {
    const int bahasa = prefs().get_int(keys::id_bahasa);
    if (bahasa == 0 || bahasa == 1) {
        for (const auto& label : labels)
            (this->*label.field)->set_text(bahasa == 1 ? label.id : label.en);
    }
    rubah_warna_text_new_dan_continue();
}

// Hides the button panels before the first wait, so none of their buttons can be pressed while it
// runs. The music drops to 0.75 after one second, 0.5 after two and 0.25 after three, and the
// scene loads after four.
Sequence br_sc_setting::proses_menuju_scene_utama() {
    Panel_perintilan->set_active(false);
    Panel_tombol2x_1->set_active(false);
    Panel_tombol2x_2_new_game->set_active(false);
    Panel_tombol2x_3_pilih_bahasa->set_active(false);
    anim_panel_menu_awal->set_integer("aksi", 1);
    co_await wait(1.0);
    audio_musik->set_volume(0.75f);
    co_await wait(1.0);
    audio_musik->set_volume(0.5f);
    co_await wait(1.0);
    audio_musik->set_volume(0.25f);
    co_await wait(1.0);
    engine().load_scene("Scene_fps_fix");
}

VELMORA_COMPONENT(br_sc_setting);

}  // namespace velmora::game
