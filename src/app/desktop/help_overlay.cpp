// The key-and-button help that F1 shows over the game and hides again, in the player's language.

#include "app/desktop/help_overlay.h"

namespace velmora::desktop {
namespace {

// Supplies the help's title and its rows of control and action, in Indonesian for id 1 and in
// English for any other id, 0 and negative numbers included. Title and rows go through the same
// test, so for one id they cannot disagree on the language. The texts live in statics inside the
// functions and are handed out by reference, while whether the help is shown is kept apart from
// them, in each HelpOverlay object.
bool indonesian(int id_bahasa) {
    return id_bahasa == 1;
}

}  // namespace

const std::string& HelpOverlay::title(int id_bahasa) {
    // Both languages are built on the first call, whichever is asked for; later calls only choose
    // between them.
    static const std::string english = "Keys and buttons (F1 closes)";
    static const std::string bahasa = "Tombol dan kendali (F1 menutup)";
    return indonesian(id_bahasa) ? bahasa : english;
}

const std::vector<HelpOverlay::Line>& HelpOverlay::lines(int id_bahasa) {
    // The two tables match row for row, and nothing checks this: a row added, moved or removed
    // here needs the same change in the other.
    static const std::vector<Line> english = {
        {"W A S D / arrows / left stick", "walk"},
        {"mouse (held during the night; Esc lets go) / right stick", "look around"},
        {"E / left click / gamepad A", "interact"},
        {"Space / Enter / gamepad B", "next line"},
        {"Tab", "skip the conversation"},
        {"Esc / gamepad Start", "pause and resume"},
        {"Enter / Space / gamepad A on a panel", "its main button"},
        {"F11 / Alt+Enter", "full screen"},
        {"F3", "frame rate and other diagnostics"},
        {"Settings (start menu, pause panel)", "sound, brightness, captions, invert look, graphics"},
        {"F12", "a picture of the window, kept beside the saved game"},
        {"F1", "this help"},
    };
    static const std::vector<Line> bahasa = {
        {"W A S D / panah / stik kiri", "berjalan"},
        {"mouse (dipegang selama malam; Esc melepas) / stik kanan", "melihat sekeliling"},
        {"E / klik kiri / tombol A gamepad", "berinteraksi"},
        {"Spasi / Enter / tombol B gamepad", "kalimat berikutnya"},
        {"Tab", "lewati percakapan"},
        {"Esc / tombol Start gamepad", "jeda dan lanjut"},
        {"Enter / Spasi / tombol A gamepad di panel", "tombol utamanya"},
        {"F11 / Alt+Enter", "layar penuh"},
        {"F3", "laju bingkai dan diagnostik lain"},
        {"Pengaturan (menu awal, panel jeda)", "suara, kecerahan, teks suara, balik arah lihat, grafis"},
        {"F12", "gambar jendela, disimpan di samping simpanan permainan"},
        {"F1", "bantuan ini"},
    };
    // Both operands are static vectors of one type, so this yields a reference to one of them and
    // copies nothing.
    return indonesian(id_bahasa) ? bahasa : english;
}

}  // namespace velmora::desktop
