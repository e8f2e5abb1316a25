/*
 * Declares the start menu component, whose public fields point at the scene's panels, texts,
 * sounds and animators and whose public methods are mostly button handlers. The handlers share the
 * private helpers for the click sound, panel switching, links and the move to the main scene.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
// Forward declarations are enough, as the members are only pointers to these types.
class Animator;
class AudioSource;
class Button;
class InputField;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// Declared only, because open_setting_link() needs just the type's name for its member pointer.
struct GameSettings;

// The start menu: new game, continue, language, level field, links, rate panel and exit. Every label is
// set here in the stored language and changes at once when the language is switched.
class br_sc_setting : public Behaviour {
public:
    static void describe(TypeBuilder<br_sc_setting>& type);
    void start() override;

    void fungsi_tombol_new_game();
    void fungsi_tombol_ya_new_game();
    void fungsi_tombol_kembali();
    void fungsi_tombol_continue_game();
    void fungsi_tombol_pilih_bahasa();
    void fungsi_tombol_bahasa_inggris();
    void fungsi_tombol_bahasa_indo();
    void fungsi_tombol_coba_game_lain();
    void OpenURL(int id);
    void fungsi_tombol_rate_us();
    void fungsi_tombol_close_rate_us();
    void fungsi_tombol_exit();
    // Stores the number typed in inputField as the scenario, then schedules refresh().
    void fungsi_ganti_level();
    void refresh();
    void rubah_warna_text_new_dan_continue();
    void ganti_bahasa();

    // The pointers start null and start() uses many of them without a check, so they must be set
    // before it runs.
    GameObject* Panel_tombol2x_1 = nullptr;
    GameObject* Panel_tombol2x_2_new_game = nullptr;
    GameObject* Panel_tombol2x_3_pilih_bahasa = nullptr;
    GameObject* Panel_perintilan = nullptr;
    GameObject* Panel_rate_us = nullptr;
    Animator* anim_cc_rate_us = nullptr;
    GameObject* panel_donasi = nullptr;
    GameObject* Text_bonus_ending = nullptr;
    GameObject* Text_do_like = nullptr;
    Button* tombol_new_game = nullptr;
    Button* tombol_continue_game = nullptr;
    Text* text_new_game = nullptr;
    Text* text_continue_game = nullptr;
    Text* text_bahasa = nullptr;
    Text* text_exit_game = nullptr;
    Text* Text_judul_game = nullptr;
    Text* text_coba_game_lain = nullptr;
    Text* text_ya_new_game = nullptr;
    Text* text_no_new_game = nullptr;
    Text* text_are_you_sure = nullptr;
    Text* text_english = nullptr;
    Text* text_indonesian = nullptr;
    Text* text_cancel_bahasa = nullptr;
    Text* text_pilih_bahasa_apa = nullptr;
    Text* Text_skenario_skr = nullptr;
    Animator* anim_panel_menu_awal = nullptr;
    AudioSource* audio_musik = nullptr;
    AudioSource* audio_efek = nullptr;
    AudioClip* suara_klik = nullptr;
    InputField* inputField = nullptr;

private:
    void klik();
    // Takes one of the three Panel_tombol2x panels.
    void show_only(GameObject* panel);
    void open_setting_link(const std::string GameSettings::*link);
    // A coroutine that goes on across its waits, so the component has to outlive them.
    Sequence proses_menuju_scene_utama();
};

}  // namespace velmora::game
