// The typewriter of the dialogue box.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Text;
}  // namespace velmora

namespace velmora::game {

// The typewriter of the dialogue box: types the line it was last given into `text_dialog`, at most one
// character a frame, one every `time_perkata` seconds. Every conversation (ward, curtain, telephone)
// drives the same one. Callers enable typing by setting `ada_dialog` when they start a line; nothing
// ever clears it. `timer` is never reset, so what is left of it carries over into the next line.
//
// Lengths are counted in 16-bit code units, the way the dialogue box measures a line everywhere (the
// prompt's delay too), so an accented letter is one character and a character beyond the basic plane
// two. The shown text never ends in half of such a pair.
class br_sc_anim_text_dialog : public Behaviour {
    VELMORA_TYPE(br_sc_anim_text_dialog);

public:
    void update() override;

    // Starts a new line: clears the text element and types `textnya` from its first character at
    // `durasi_perkatanya` seconds a character. Does not enable typing.
    void ketik_per_kata(const std::string& textnya, float durasi_perkatanya);
    // Stops typing at once and shows the skip notice instead of the line.
    VELMORA_METHOD(skip_animasi_text);
    void skip_animasi_text();

    // Length of a line as the dialogue box counts it (16-bit code units of its text).
    static int panjang_teks(const std::string& textnya);
    // The first `jumlah` characters of a line, counted as panjang_teks counts them.
    static std::string potong_teks(const std::string& textnya, int jumlah);

    VELMORA_FIELD(Text*, text_dialog) = nullptr;
    VELMORA_FIELD(std::string, textToWrite);
    VELMORA_FIELD(int, jumlah_kata) = 0;  // characters of textToWrite shown so far
    VELMORA_FIELD(float, time_perkata) = 0.0f;
    VELMORA_FIELD(float, timer) = 0.0f;
    VELMORA_FIELD(bool, ada_dialog) = false;
};

}  // namespace velmora::game
