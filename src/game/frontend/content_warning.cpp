// The content warning of the start menu.

#include "game/frontend/content_warning.h"

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/frontend/br_sc_setting.h"
#include "game/frontend/switch_settings.h"

namespace velmora::game {
namespace {

// Puts the content warning over the start menu until the profile has seen it, and lets the player
// open it again later. Awake decides whether the panel is up, and closing it stores the mark that
// awake reads next time. The texts are pairs of English and Indonesian, written by relabel, which
// also remembers the language number it used. Update compares that number with the stored one, so
// a language change made in the menu reaches the warning too.
constexpr Bilingual title{"Content warning", "Peringatan konten"};
constexpr Bilingual themes{
    "This is a horror story. It shows the death of a child, suicide and blood, it has sudden scares, "
    "and it has flashing lights and flickering pictures.",
    "Ini cerita horor. Di dalamnya ada kematian seorang anak, bunuh diri, dan darah, ada kejutan yang "
    "tiba-tiba, serta cahaya yang berkedip dan gambar yang berkelip."};
constexpr Bilingual photosensitive_line{
    "Softens the flickering pictures, the blinking emergency lamp and the lightning. The story stays "
    "the same.",
    "Melembutkan gambar yang berkelip, lampu darurat yang berkedip, dan kilat. Ceritanya tetap sama."};
constexpr Bilingual captions_line{"Shows the story's sounds as short words at the edge of the screen.",
                                  "Menampilkan suara-suara cerita sebagai kata singkat di tepi layar."};
constexpr Bilingual later_line{
    "You can change both later in Settings, and open this warning again from the menu.",
    "Keduanya bisa diubah nanti di Pengaturan, dan peringatan ini bisa dibuka lagi dari menu."};
// The button names the other language, in that language.
constexpr Bilingual other_language{"Bahasa Indonesia", "English"};
constexpr Bilingual go_on{"Continue", "Lanjut"};

}  // namespace

// Up from the scene's first frame on a profile that has not seen it, so that no touch reaches the
// menu beneath before it is read.
void content_warning::awake() {
    Panel_peringatan->set_active(!setting_on(prefs(), setting_keys::content_warning_shown));
}

void content_warning::start() {
    relabel();
}

void content_warning::update() {
    // Compares on every frame but rewrites the eight texts only when the stored language differs
    // from the one last used.
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa))
        relabel();
}

void content_warning::buka_peringatan() {
    klik();
    Panel_peringatan->set_active(true);
}

void content_warning::tutup_peringatan() {
    klik();
    Panel_peringatan->set_active(false);
    // Written on closing, not on showing: a game that quits with the panel still up shows it again
    // next time. Closing a reopened warning finds the mark set and writes nothing.
    if (!setting_on(prefs(), setting_keys::content_warning_shown))
        prefs().set_int(setting_keys::content_warning_shown, 1);
}

// Goes through the menu's own handlers, so the stored language, the menu's labels and this panel
// change together. The relabel here updates the panel at once, without waiting for the next
// update.
void content_warning::ganti_bahasa_peringatan() {
    if (indonesian(prefs()))
        sc_setting->fungsi_tombol_bahasa_inggris();
    else
        sc_setting->fungsi_tombol_bahasa_indo();
    relabel();
}

void content_warning::relabel() {
    // Remembered with the texts it belongs to. Without this, update would relabel on every frame
    // after a language change.
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    text_judul_peringatan->set_text(choose(prefs(), title));
    text_isi_peringatan->set_text(choose(prefs(), themes));
    text_ket_peka_cahaya->set_text(choose(prefs(), photosensitive_line));
    text_ket_teks_suara->set_text(choose(prefs(), captions_line));
    text_catatan_peringatan->set_text(choose(prefs(), later_line));
    text_tombol_bahasa_peringatan->set_text(choose(prefs(), other_language));
    text_tombol_lanjut_peringatan->set_text(choose(prefs(), go_on));
    // The menu button that reopens the warning carries the same words as the panel's heading.
    text_tombol_buka_peringatan->set_text(choose(prefs(), title));
}

void content_warning::klik() {
    // The source and the clip are both optional here; with either one unassigned the buttons work
    // silently.
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(content_warning);

}  // namespace velmora::game
