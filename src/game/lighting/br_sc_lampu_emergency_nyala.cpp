// The red emergency lamp.

#include "game/lighting/br_sc_lampu_emergency_nyala.h"

#include <algorithm>
#include <vector>

#include "engine/components/light.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/common/material_swap.h"
#include "game/frontend/photosensitive_setting.h"

namespace velmora::game {
namespace {

constexpr double setengah_kedip = 0.25;
constexpr int lensa_1 = 1;
constexpr int lensa_2 = 2;
// With the photosensitivity setting on, the glow rises over this long each time it comes on.
constexpr double naik_cahaya_lembut = 0.12;

}  // namespace

void br_sc_lampu_emergency_nyala::awake() {
    sekali = false;
    swap_material(*emergency_lamp, lensa_1, m_lampu_mati);
    lampu_emergency_nyala->set_active(false);
    cahaya_ = lampu_emergency_nyala->get_component<Light>();
    if (cahaya_)
        intensitas_penuh_ = cahaya_->intensity();
}

void br_sc_lampu_emergency_nyala::update() {
    atur_cahaya();
    if (!sekali && ada_panggilan_darurat) {
        sekali = true;
        start_sequence("lampu_kelap_kelip", lampu_kelap_kelip(id_lampu_emergency_nyala));
    }
}

// Both lenses off in one write of the material list, and the glow hidden.
void br_sc_lampu_emergency_nyala::padamkan_lensa() {
    std::vector<Material*> bahan = emergency_lamp->materials();
    if (bahan.size() > static_cast<std::size_t>(lensa_2)) {
        bahan[lensa_1] = m_lampu_mati;
        bahan[lensa_2] = m_lampu_mati;
        emergency_lamp->set_materials(bahan);
    }
    lampu_emergency_nyala->set_active(false);
}

Sequence br_sc_lampu_emergency_nyala::lampu_kelap_kelip(int id) {
    padamkan_lensa();
    co_await wait(setengah_kedip);
    if (ada_panggilan_darurat) {
        swap_material(*emergency_lamp, id, m_lampu_nyala);
        lampu_emergency_nyala->set_active(true);
    }
    co_await wait(setengah_kedip);
    sekali = false;
}

// Only how bright the glow is drawn: when it shows and hides is the blink's alone. Hidden, it waits at
// the start of its rise, so the frame it is shown in never flashes at full strength.
void br_sc_lampu_emergency_nyala::atur_cahaya() {
    if (!cahaya_)
        return;
    if (!PhotosensitiveSetting::on(prefs())) {
        cahaya_->set_intensity(intensitas_penuh_);
        return;
    }
    lama_menyala_ = lampu_emergency_nyala->active_self() ? lama_menyala_ + time().delta() : 0.0;
    const double naik = std::min(1.0, lama_menyala_ / naik_cahaya_lembut);
    cahaya_->set_intensity(intensitas_penuh_ * PhotosensitiveSetting::emergency_glow_share *
                           static_cast<float>(naik));
}

void br_sc_lampu_emergency_nyala::mematikan_alarm() {
    ada_panggilan_darurat = false;
    padamkan_lensa();
}

VELMORA_COMPONENT(br_sc_lampu_emergency_nyala);

}  // namespace velmora::game
