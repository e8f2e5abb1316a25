// The start menu's endings page.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// The start menu's endings page: a cover over the menu listing the story's ten endings, each one
// reached with its caption and the night it closes, the others locked, and how many are reached.
// It is written afresh each time it opens, from what the store remembers (EndingsReached).
class endings_page : public Behaviour {
    VELMORA_TYPE(endings_page);

public:
    void start() override;
    void update() override;

    VELMORA_METHOD(buka_halaman_ending);
    void buka_halaman_ending();
    VELMORA_METHOD(tutup_halaman_ending);
    void tutup_halaman_ending();

    VELMORA_FIELD(GameObject*, Panel_halaman_ending) = nullptr;
    VELMORA_FIELD(Text*, text_judul_halaman_ending) = nullptr;
    VELMORA_FIELD(Text*, text_jumlah_ending) = nullptr;
    VELMORA_FIELD(std::vector<Text*>, text_daftar_ending);  // the ten endings in their order, the bonus last
    VELMORA_FIELD(Text*, text_tutup_halaman_ending) = nullptr;
    VELMORA_FIELD(Text*, text_tombol_halaman_ending) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

private:
    void write();
    void klik();

    int written_bahasa_ = -1;
};

}  // namespace velmora::game
