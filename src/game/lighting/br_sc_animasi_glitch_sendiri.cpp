// The full-screen glitch overlay.

#include "game/lighting/br_sc_animasi_glitch_sendiri.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/lighting/RGBShiftEffect.h"

namespace velmora::game {
namespace {

// Runs the overlay as a chain of timed steps. The start and stop methods switch objects, flags and
// the camera's colour shift; update() sees a raised flag and starts one step, which lowers the
// flag, draws random values, waits, shows a picture and raises the flag again. Both variants share
// the drawn values and one Image, so starting either first stops the other. With the
// photosensitivity setting on, a step only stores a target transparency, and update() fades the
// Image towards it frame by frame.
constexpr float geser_warna_glitch_1 = 0.0125f;
constexpr float geser_warna_biasa = 0.0025f;
constexpr float langkah_terpendek = 0.05f;
constexpr float langkah_terpanjang = 0.25f;
constexpr float alpa_terendah = 0.05f;
constexpr float alpa_tertinggi = 0.9f;

}  // namespace

void br_sc_animasi_glitch_sendiri::awake() {
    canvas_glith->set_active(false);
    Panel_glith_dasar_abu->set_active(false);
    // Even counts mean "aktif", so the first test of each effect switches it on.
    id_test_1 = 2;
    id_test_2 = 2;
    lg_flashback = false;
}

void br_sc_animasi_glitch_sendiri::update() {
    if (alpa_lembut_tujuan_ >= 0.0f && PhotosensitiveSetting::on(prefs()))
        geser_alpa_lembut();
    if (mulai_glith_1)
        start_sequence("mulai_glithnya_1", mulai_glithnya_1());
    // A flashback step that was waiting when the flashback stopped still raises its flag at the
    // end; the second condition keeps that from starting another step.
    if (mulai_glith_flashback && lg_flashback)
        start_sequence("mulai_glithnya_flashback", mulai_glithnya_flashback());
}

void br_sc_animasi_glitch_sendiri::fungsi_mulai_glitch_1() {
    Panel_glith_dasar_abu->set_active(false);
    // Must come before the lines below: this stop hides the canvas and shows the noise panel,
    // which the rest of the start reverses.
    fungsi_hentikan_glitch_flashback();
    RGBShiftEffect->amount = geser_warna_glitch_1;
    canvas_glith->set_active(true);
    Image_glitch_dasar_1->set_active(true);
    Image_glitch_1->set_active(true);
    mulai_glith_1 = true;
    Panel_yellow_noise->set_active(false);
}

// A glitch-1 step that is still waiting re-arms the flag when it ends, so its pictures go on changing
// behind the hidden canvas until the next start; only the flashback is held by `lg_flashback`.
void br_sc_animasi_glitch_sendiri::fungsi_hentikan_glitch_1() {
    Panel_glith_dasar_abu->set_active(false);
    RGBShiftEffect->amount = geser_warna_biasa;
    canvas_glith->set_active(false);
    mulai_glith_1 = false;
    Panel_yellow_noise->set_active(true);
}

void br_sc_animasi_glitch_sendiri::fungsi_mulai_glitch_flashback() {
    // Also puts the colour shift back to 0.0025, so the flashback runs with the ordinary shift. It
    // hides the canvas and the grey base, so both are shown only after it.
    fungsi_hentikan_glitch_1();
    canvas_glith->set_active(true);
    Panel_glith_dasar_abu->set_active(true);
    Image_glitch_dasar_1->set_active(false);
    Image_glitch_1->set_active(true);
    mulai_glith_flashback = true;
    lg_flashback = true;
    Panel_yellow_noise->set_active(false);
}

void br_sc_animasi_glitch_sendiri::fungsi_hentikan_glitch_flashback() {
    canvas_glith->set_active(false);
    Panel_glith_dasar_abu->set_active(false);
    mulai_glith_flashback = false;
    lg_flashback = false;
    Panel_yellow_noise->set_active(true);
}

void br_sc_animasi_glitch_sendiri::undi_langkah(const std::vector<std::string>& gambar) {
    durasi = random().range(langkah_terpendek, langkah_terpanjang);
    // An empty list gives index 0, which is never used on that list because tampilkan_gambar()
    // returns first.
    id_sprite = gambar.empty() ? 0 : random().range(0, static_cast<int>(gambar.size()));
    alpa = random().range(alpa_terendah, alpa_tertinggi);
}

// The drawn values are shared by both variants, so the index may come from the other list; one past
// this list's end shows its first picture.
void br_sc_animasi_glitch_sendiri::tampilkan_gambar(const std::vector<std::string>& gambar) {
    if (gambar.empty())
        return;
    // The sign is tested before the cast, since a negative int would turn into a huge index. With
    // 3 pictures, index 2 shows the last one and index 4 falls back to picture 0.
    const std::size_t nomor = id_sprite >= 0 && static_cast<std::size_t>(id_sprite) < gambar.size()
                                  ? static_cast<std::size_t>(id_sprite)
                                  : 0;
    gambar_efek_glitch->set_sprite(gambar[nomor]);
    if (PhotosensitiveSetting::on(prefs())) {
        // Softer, and faded towards by update() rather than set at once.
        alpa_lembut_tujuan_ = alpa * PhotosensitiveSetting::glitch_alpha_share;
        return;
    }
    // Drops any leftover target, so switching the setting on later fades nothing until the next
    // picture sets a new one.
    alpa_lembut_tujuan_ = -1.0f;
    glm::vec4 warna = gambar_efek_glitch->color();
    warna.a = alpa;
    gambar_efek_glitch->set_color(warna);
}

void br_sc_animasi_glitch_sendiri::geser_alpa_lembut() {
    glm::vec4 warna = gambar_efek_glitch->color();
    // The step grows with the frame time, so the fade speed does not depend on the frame rate. The
    // clamp then moves by one step at most: from 0.2 towards 0.5 with a step of 0.1 gives 0.3, and
    // a target within reach is hit exactly.
    const float langkah = PhotosensitiveSetting::glitch_alpha_per_second * static_cast<float>(time().delta());
    // Never above the softened ceiling, whatever the overlay showed before the setting went on.
    warna.a = std::min(std::clamp(alpa_lembut_tujuan_, warna.a - langkah, warna.a + langkah),
                       alpa_tertinggi * PhotosensitiveSetting::glitch_alpha_share);
    gambar_efek_glitch->set_color(warna);
}

Sequence br_sc_animasi_glitch_sendiri::mulai_glithnya_1() {
    // Lowered before the wait, so update() does not start a new step every frame while this one is
    // waiting.
    mulai_glith_1 = false;
    undi_langkah(glithnya);
    co_await wait(durasi);
    tampilkan_gambar(glithnya);
    mulai_glith_1 = true;
}

Sequence br_sc_animasi_glitch_sendiri::mulai_glithnya_flashback() {
    mulai_glith_flashback = false;
    undi_langkah(glith_flashback);
    co_await wait(durasi);
    tampilkan_gambar(glith_flashback);
    mulai_glith_flashback = true;
}

void br_sc_animasi_glitch_sendiri::tulis_keterangan_test() {
    text_test_glitch_ket->set_text("T1:" + str_test_1 + ",T2:" + str_test_2);
}

void br_sc_animasi_glitch_sendiri::aktifkan_efek_1() {
    // The count changes only when a button is released: 2 gives the strong shift, the release
    // makes it 3, and the next press gives the ordinary one.
    if (id_test_1 % 2 != 0) {
        RGBShiftEffect->amount = geser_warna_biasa;
        str_test_1 = "tidak";
    } else {
        RGBShiftEffect->amount = geser_warna_glitch_1;
        str_test_1 = "aktif";
    }
    tulis_keterangan_test();
}

// Changes only the label; no picture, flag or colour shift depends on this test.
void br_sc_animasi_glitch_sendiri::aktifkan_efek_2() {
    str_test_2 = id_test_2 % 2 != 0 ? "tidak" : "aktif";
    tulis_keterangan_test();
}

void br_sc_animasi_glitch_sendiri::angkat_tombol_test_1() {
    ++id_test_1;
    tulis_keterangan_test();
}

void br_sc_animasi_glitch_sendiri::angkat_tombol_test_2() {
    ++id_test_2;
    tulis_keterangan_test();
}

VELMORA_COMPONENT(br_sc_animasi_glitch_sendiri);

}  // namespace velmora::game
