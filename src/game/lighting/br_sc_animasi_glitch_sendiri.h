// The full-screen glitch overlay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Image;
class Text;
}  // namespace velmora

namespace velmora::game {

class RGBShiftEffect;

// The full-screen glitch overlay: a random picture at a random transparency, changed every 0.05 to
// 0.25 s. Glitch 1 (the laughing glitch) has its own base image and a stronger colour shift on the
// camera; the flashback glitch has its own pictures on a grey base. The yellow noise panel is hidden
// while either runs.
class br_sc_animasi_glitch_sendiri : public Behaviour {
    VELMORA_TYPE(br_sc_animasi_glitch_sendiri);

public:
    void awake() override;
    void update() override;

    VELMORA_METHOD(fungsi_mulai_glitch_1);
    void fungsi_mulai_glitch_1();
    VELMORA_METHOD(fungsi_hentikan_glitch_1);
    void fungsi_hentikan_glitch_1();
    VELMORA_METHOD(fungsi_mulai_glitch_flashback);
    void fungsi_mulai_glitch_flashback();
    VELMORA_METHOD(fungsi_hentikan_glitch_flashback);
    void fungsi_hentikan_glitch_flashback();

    // The developer panel's buttons.
    VELMORA_METHOD(aktifkan_efek_1);
    void aktifkan_efek_1();
    VELMORA_METHOD(aktifkan_efek_2);
    void aktifkan_efek_2();
    VELMORA_METHOD(angkat_tombol_test_1);
    void angkat_tombol_test_1();
    VELMORA_METHOD(angkat_tombol_test_2);
    void angkat_tombol_test_2();

    // One step of each variant: draw the step, wait it out, then show its picture.
    Sequence mulai_glithnya_1();
    Sequence mulai_glithnya_flashback();

    VELMORA_FIELD(GameObject*, canvas_glith) = nullptr;
    VELMORA_FIELD(GameObject*, Image_glitch_dasar_1) = nullptr;
    VELMORA_FIELD(GameObject*, Image_glitch_1) = nullptr;
    VELMORA_FIELD(Image*, gambar_efek_glitch) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_glith_dasar_abu) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_yellow_noise) = nullptr;
    VELMORA_FIELD(std::vector<std::string>, glithnya);
    VELMORA_FIELD(std::vector<std::string>, glith_flashback);
    VELMORA_FIELD(::velmora::game::RGBShiftEffect*, RGBShiftEffect) = nullptr;

    bool mulai_glith_1 = false;
    bool mulai_glith_flashback = false;
    bool lg_flashback = false;
    float durasi = 0.0f;
    int id_sprite = 0;
    float alpa = 0.0f;

    VELMORA_FIELD(Text*, text_test_glitch_ket) = nullptr;
    int id_test_1 = 2;
    int id_test_2 = 2;
    std::string str_test_1;
    std::string str_test_2;

private:
    void undi_langkah(const std::vector<std::string>& gambar);
    void tampilkan_gambar(const std::vector<std::string>& gambar);
    void tulis_keterangan_test();
    void geser_alpa_lembut();

    // With the photosensitivity setting on: the transparency the overlay fades towards (below 0: none).
    float alpa_lembut_tujuan_ = -1.0f;
};

}  // namespace velmora::game
