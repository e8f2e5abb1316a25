// The start menu's endings page.

#include "game/frontend/endings_page.h"

#include <string>

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/scenario/endings_reached.h"

namespace velmora::game {
namespace {

// Shows and hides a cover page that lists the endings, with labels in the stored language. Opening
// the page and a change of language both lead to write(), which reads the reached endings from the
// prefs again and sets each label, so nothing about them is cached here except the language last
// written.
constexpr Bilingual title{"Endings", "Daftar ending"};
constexpr Bilingual back{"Back", "Kembali"};
constexpr Bilingual locked{"? ? ?\nLocked", "? ? ?\nTerkunci"};
const glm::vec4 reached_colour{1.0f};
const glm::vec4 locked_colour{0.5f, 0.5f, 0.5f, 1.0f};

std::string closes_night(const Prefs& prefs, int night) {
    return choose(prefs, "Closes night " + std::to_string(night),
                  "Menutup malam ke-" + std::to_string(night));
}

}  // namespace

void endings_page::start() {
    Panel_halaman_ending->set_active(false);
    write();
}

// Runs the check whether or not the page is open, because write() also labels
// text_tombol_halaman_ending.
void endings_page::update() {
    if (written_bahasa_ != prefs().get_int(keys::id_bahasa))
        write();
}

void endings_page::buka_halaman_ending() {
    klik();
    write();
    Panel_halaman_ending->set_active(true);
}

void endings_page::tutup_halaman_ending() {
    klik();
    Panel_halaman_ending->set_active(false);
}

void endings_page::write() {
    // Remembered so that update() rewrites the labels once for each language change and not in
    // each frame.
    written_bahasa_ = prefs().get_int(keys::id_bahasa);
    text_judul_halaman_ending->set_text(choose(prefs(), title));
    text_tutup_halaman_ending->set_text(choose(prefs(), back));
    text_tombol_halaman_ending->set_text(choose(prefs(), title));
    const std::string reached = std::to_string(EndingsReached::how_many(prefs()));
    const std::string all = std::to_string(EndingsReached::count);
    text_jumlah_ending->set_text(
        choose(prefs(), "Reached: " + reached + " of " + all, "Tercapai: " + reached + " dari " + all));
    for (std::size_t i = 0; i < text_daftar_ending.size(); ++i) {
        // Rows count from 0 and endings from 1, so row 0 shows ending 1.
        const int ending = static_cast<int>(i) + 1;
        Text* row = text_daftar_ending[i];
        if (EndingsReached::reached(prefs(), ending)) {
            row->set_text(EndingsReached::caption(ending) + "\n" +
                          closes_night(prefs(), EndingsReached::night_closed(ending)));
            row->set_color(reached_colour);
        } else {
            row->set_text(choose(prefs(), locked));
            // Both branches set the colour, because a row keeps the one from the previous write.
            row->set_color(locked_colour);
        }
    }
}

void endings_page::klik() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(endings_page);

}  // namespace velmora::game
