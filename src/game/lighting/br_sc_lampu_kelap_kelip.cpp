// A real-time light that flickers at random, with the lamp model that stands for it kept bright.

#include "game/lighting/br_sc_lampu_kelap_kelip.h"

#include <sstream>

#include "engine/components/light.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/common/material_swap.h"

namespace velmora::game {
namespace {

constexpr float langkah_terpendek = 0.06f;
constexpr float langkah_terpanjang = 0.3f;
constexpr float batas_terang = 0.75f;
constexpr float batas_redup = 0.35f;
constexpr float terang_rusak = 0.25f;
constexpr float terang_akhir_rusak = 0.5f;
constexpr float terang_lift_jatuh = 0.5f;

// Stream formatting drops trailing zeros, so 0.5 is logged as "0.5".
std::string angka(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void br_sc_lampu_kelap_kelip::awake() {
    myLight = game_object().get_component<Light>();
    swap_material(*r_ceritanya_lampu_lift, 0, m_terang);
}

void br_sc_lampu_kelap_kelip::lampunya_error() {
    start_sequence("proses_lampunya_error", proses_lampunya_error());
}

void br_sc_lampu_kelap_kelip::lampunya_lift_jatuh() {
    // A stop left true by the faulty-lamp run would end the flicker after a single step.
    stop = false;
    start_sequence("proses_lampunya_lift_jatuh", proses_lampunya_lift_jatuh());
}

void br_sc_lampu_kelap_kelip::ikuti_terang_lampu() {
    const float terang = myLight->intensity();
    // Both limits are inclusive: 0.75 gives m_terang, 0.5 gives m_redup_1 and 0.2 gives m_redup_2.
    Material* bahan = terang >= batas_terang ? m_terang : terang >= batas_redup ? m_redup_1 : m_redup_2;
    swap_material(*r_ceritanya_lampu_lift, 0, bahan);
}

Sequence br_sc_lampu_kelap_kelip::Flicker() {
    double t = 0.0;
    const double d = random().range(langkah_terpendek, langkah_terpanjang);
    const float awal = myLight->intensity();
    // A light above 1 heads for the low end, any other for the high end, each shifted by up to 1
    // either way. With maxIntensity 1, a light at 0.5 gets a target between 0 and 2; with 0.25,
    // between -0.75 and 1.25.
    const float sasaran = (awal > 1.0f ? minIntensity : maxIntensity) + random().range(-1.0f, 1.0f);
    while (t < d) {
        // Since t stays below d here, k never reaches 1: the step ends short of its target, and
        // the next one starts from wherever the light then is.
        const float k = static_cast<float>(t / d);
        myLight->set_intensity(awal + (sasaran - awal) * k);
        t += time().delta();
        co_await next_frame();
        // The lamp model follows the light one frame late.
        ikuti_terang_lampu();
    }
    // The flag is read only when a step ends, so setting it lets the current step finish.
    if (!stop)
        start_sequence("Flicker", Flicker());
}

// The intensity is set again and again after the stop, so the last flicker step (at most 0.3 s) cannot
// leave the lamp anywhere but at half brightness.
void br_sc_lampu_kelap_kelip::tetapkan_setengah_terang() {
    // Compared before the write, so the log prefix tells whether the light had moved away from
    // half brightness.
    const bool sudah_setengah = myLight->intensity() == terang_akhir_rusak;
    myLight->set_intensity(terang_akhir_rusak);
    debug_log((sudah_setengah ? "myeee2 :" : "myeee1 :") + angka(myLight->intensity()));
}

Sequence br_sc_lampu_kelap_kelip::proses_lampunya_error() {
    start_sequence("Flicker", Flicker());
    co_await wait(5.0);
    maxIntensity = terang_rusak;
    co_await wait(7.0);
    stop = true;
    myLight->set_intensity(terang_akhir_rusak);
    co_await wait(0.25);
    tetapkan_setengah_terang();
    swap_material(*r_ceritanya_lampu_lift, 0, m_redup_1);
    // The second wait is needed because a step begun just before the stop can last 0.3 s, longer
    // than the first 0.25 s.
    co_await wait(0.25);
    tetapkan_setengah_terang();
}

Sequence br_sc_lampu_kelap_kelip::proses_lampunya_lift_jatuh() {
    maxIntensity = terang_lift_jatuh;
    start_sequence("Flicker", Flicker());
    co_await wait(4.25);
    // Deactivating its own object also ends every flicker step of this light.
    game_object().set_active(false);
    // No wait may stand between the deactivation and this line, as sequences on this object end
    // with it.
    ceritanya_lampu_lift->set_active(false);
}

VELMORA_COMPONENT(br_sc_lampu_kelap_kelip);

}  // namespace velmora::game
