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
public:
    static void describe(TypeBuilder<content_warning>& type);
    void awake() override;
    void start() override;
    void update() override;

    void buka_peringatan();
    void tutup_peringatan();
    void ganti_bahasa_peringatan();

    GameObject* Panel_peringatan = nullptr;
    Text* text_judul_peringatan = nullptr;
    Text* text_isi_peringatan = nullptr;
    Text* text_ket_peka_cahaya = nullptr;
    Text* text_ket_teks_suara = nullptr;
    Text* text_catatan_peringatan = nullptr;
    Text* text_tombol_bahasa_peringatan = nullptr;
    Text* text_tombol_lanjut_peringatan = nullptr;
    Text* text_tombol_buka_peringatan = nullptr;
    br_sc_setting* sc_setting = nullptr;
    AudioSource* audio_klik = nullptr;
    AudioClip* suara_klik = nullptr;

private:
    void relabel();
    void klik();

    int labelled_bahasa_ = -1;
};

}  // namespace velmora::game
