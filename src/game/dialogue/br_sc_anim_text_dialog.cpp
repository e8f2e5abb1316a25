// The typewriter of the dialogue box.

#include "game/dialogue/br_sc_anim_text_dialog.h"

#include <cstddef>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/dialogue/dialogue_box.h"

namespace velmora::game {

namespace {

// One character of a UTF-8 text from byte `at`: how many bytes it takes and how many 16-bit code
// units it counts for. A malformed byte counts as one character of its own, as the replacement
// character it would be shown as.
struct Karakter {
    std::size_t bytes;
    int units;
};

Karakter karakter_di(const std::string& teks, std::size_t at) {
    const auto lead = static_cast<unsigned char>(teks[at]);
    std::size_t panjang = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        panjang = 4;
    else if (lead >= 0xE0)
        panjang = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        panjang = 2;
    if (at + panjang > teks.size())
        return {1, 1};
    for (std::size_t i = 1; i < panjang; ++i) {
        if ((static_cast<unsigned char>(teks[at + i]) & 0xC0) != 0x80)
            return {1, 1};
    }
    return {panjang, panjang == 4 ? 2 : 1};
}

}  // namespace

int br_sc_anim_text_dialog::panjang_teks(const std::string& textnya) {
    int units = 0;
    for (std::size_t at = 0; at < textnya.size();) {
        const Karakter k = karakter_di(textnya, at);
        units += k.units;
        at += k.bytes;
    }
    return units;
}

std::string br_sc_anim_text_dialog::potong_teks(const std::string& textnya, int jumlah) {
    int units = 0;
    std::size_t at = 0;
    while (at < textnya.size()) {
        const Karakter k = karakter_di(textnya, at);
        // A pair is shown whole or not at all.
        if (units + k.units > jumlah)
            break;
        units += k.units;
        at += k.bytes;
    }
    return textnya.substr(0, at);
}

void br_sc_anim_text_dialog::update() {
    if (!ada_dialog || jumlah_kata >= panjang_teks(textToWrite))
        return;
    timer -= static_cast<float>(time().delta());
    if (timer > 0.0f)
        return;
    // However long the frame was, one character at most.
    timer += time_perkata;
    jumlah_kata += 1;
    text_dialog->set_text(potong_teks(textToWrite, jumlah_kata));
}

void br_sc_anim_text_dialog::ketik_per_kata(const std::string& textnya, float durasi_perkatanya) {
    text_dialog->set_text("");
    textToWrite = textnya;
    time_perkata = durasi_perkatanya;
    jumlah_kata = 0;
}

void br_sc_anim_text_dialog::skip_animasi_text() {
    jumlah_kata = panjang_teks(textToWrite);
    text_dialog->set_text(dialogue_box::skip_notice);
}

VELMORA_COMPONENT(br_sc_anim_text_dialog);

}  // namespace velmora::game
