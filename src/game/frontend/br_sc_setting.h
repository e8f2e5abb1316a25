// The start menu.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
// Declares the start menu's component: the button handlers, the scene objects they work on and the
// private helpers they share. The engine types are only named here because the class holds nothing
// but pointers to them; the source file includes their full definitions. The handlers change the
// prefs and then call the public recolouring and relabelling methods, so the menu follows what is
// stored.
class Animator;
class AudioSource;
class Button;
class InputField;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// A forward declaration is enough for the pointer to member that open_setting_link takes.
struct GameSettings;

// The start menu: new game, continue, language, level field, links, rate panel and exit. Every label is
// set here in the stored language and changes at once when the language is switched.
class br_sc_setting : public Behaviour {
    VELMORA_TYPE(br_sc_setting);

public:
    void start() override;

    // Each of these lines names the method declared right after it, so a rename has to change
    // both.
    VELMORA_METHOD(fungsi_tombol_new_game);
    void fungsi_tombol_new_game();
    VELMORA_METHOD(fungsi_tombol_ya_new_game);
    void fungsi_tombol_ya_new_game();
    VELMORA_METHOD(fungsi_tombol_kembali);
    void fungsi_tombol_kembali();
    VELMORA_METHOD(fungsi_tombol_continue_game);
    void fungsi_tombol_continue_game();
    VELMORA_METHOD(fungsi_tombol_pilih_bahasa);
    void fungsi_tombol_pilih_bahasa();
    // The content warning also calls the two language handlers, so its switch stores the language
    // and relabels this menu in one step.
    VELMORA_METHOD(fungsi_tombol_bahasa_inggris);
    void fungsi_tombol_bahasa_inggris();
    VELMORA_METHOD(fungsi_tombol_bahasa_indo);
    void fungsi_tombol_bahasa_indo();
    VELMORA_METHOD(fungsi_tombol_coba_game_lain);
    void fungsi_tombol_coba_game_lain();
    VELMORA_METHOD(OpenURL);
    // Takes 1 for the store page and 2 or 3 for the two donation links.
    void OpenURL(int id);
    VELMORA_METHOD(fungsi_tombol_rate_us);
    void fungsi_tombol_rate_us();
    VELMORA_METHOD(fungsi_tombol_close_rate_us);
    void fungsi_tombol_close_rate_us();
    VELMORA_METHOD(fungsi_tombol_exit);
    void fungsi_tombol_exit();
    VELMORA_METHOD(fungsi_ganti_level);
    void fungsi_ganti_level();
    VELMORA_METHOD(refresh);
    void refresh();
    // Greys out and disables continue while the stored scenario number is 0. Call it after
    // changing that number.
    void rubah_warna_text_new_dan_continue();
    void ganti_bahasa();

    // The pointers start null and the menu code uses them without checking, so each one it touches
    // must be assigned before start runs.
    VELMORA_FIELD(GameObject*, Panel_tombol2x_1) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_tombol2x_2_new_game) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_tombol2x_3_pilih_bahasa) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_perintilan) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_rate_us) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_rate_us) = nullptr;
    VELMORA_FIELD(GameObject*, panel_donasi) = nullptr;
    VELMORA_FIELD(GameObject*, Text_bonus_ending) = nullptr;
    VELMORA_FIELD(GameObject*, Text_do_like) = nullptr;
    VELMORA_FIELD(Button*, tombol_new_game) = nullptr;
    VELMORA_FIELD(Button*, tombol_continue_game) = nullptr;
    VELMORA_FIELD(Text*, text_new_game) = nullptr;
    VELMORA_FIELD(Text*, text_continue_game) = nullptr;
    VELMORA_FIELD(Text*, text_bahasa) = nullptr;
    VELMORA_FIELD(Text*, text_exit_game) = nullptr;
    VELMORA_FIELD(Text*, Text_judul_game) = nullptr;
    VELMORA_FIELD(Text*, text_coba_game_lain) = nullptr;
    VELMORA_FIELD(Text*, text_ya_new_game) = nullptr;
    VELMORA_FIELD(Text*, text_no_new_game) = nullptr;
    VELMORA_FIELD(Text*, text_are_you_sure) = nullptr;
    VELMORA_FIELD(Text*, text_english) = nullptr;
    VELMORA_FIELD(Text*, text_indonesian) = nullptr;
    VELMORA_FIELD(Text*, text_cancel_bahasa) = nullptr;
    VELMORA_FIELD(Text*, text_pilih_bahasa_apa) = nullptr;
    // Shows the stored scenario number: the bare number at start, with "ID:" before it once a
    // level has been entered.
    VELMORA_FIELD(Text*, Text_skenario_skr) = nullptr;
    VELMORA_FIELD(Animator*, anim_panel_menu_awal) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_musik) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_efek) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;
    VELMORA_FIELD(InputField*, inputField) = nullptr;

private:
    void klik();
    void show_only(GameObject* panel);
    // The argument picks one link field of the settings, so the link buttons share one path for
    // loading, logging and opening.
    void open_setting_link(const std::string GameSettings::*link);
    // Runs over several seconds through its waits, so it has to be handed to start_sequence.
    Sequence proses_menuju_scene_utama();
};

}  // namespace velmora::game
