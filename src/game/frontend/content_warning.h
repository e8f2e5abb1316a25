// The content warning of the start menu.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

class br_sc_setting;

// The content warning of the start menu: a cover over the whole menu that names the story's hard
// themes, with the photosensitivity and caption switches beside a line each on what they change.
// It opens by itself the first time the menu opens on a profile, and from the menu's own button
// after that; closing it stores that it was seen. Its language button is the menu's own language
// choice (the other of the two), so the warning and the menu behind it change together.
class content_warning : public Behaviour {
    VELMORA_TYPE(content_warning);

public:
    void awake() override;
    void start() override;
    void update() override;

    VELMORA_METHOD(buka_peringatan);
    void buka_peringatan();
    VELMORA_METHOD(tutup_peringatan);
    void tutup_peringatan();
    VELMORA_METHOD(ganti_bahasa_peringatan);
    void ganti_bahasa_peringatan();

    VELMORA_FIELD(GameObject*, Panel_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_judul_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_isi_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_ket_peka_cahaya) = nullptr;
    VELMORA_FIELD(Text*, text_ket_teks_suara) = nullptr;
    VELMORA_FIELD(Text*, text_catatan_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_tombol_bahasa_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_tombol_lanjut_peringatan) = nullptr;
    VELMORA_FIELD(Text*, text_tombol_buka_peringatan) = nullptr;
    VELMORA_FIELD(br_sc_setting*, sc_setting) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

private:
    void relabel();
    void klik();

    int labelled_bahasa_ = -1;
};

}  // namespace velmora::game
