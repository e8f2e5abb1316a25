#include "game/lighting/br_sc_lampu_emergency_nyala.h"

#include <vector>

#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "game/common/material_swap.h"

namespace velmora::game {
namespace {

constexpr double setengah_kedip = 0.25;
constexpr int lensa_1 = 1;
constexpr int lensa_2 = 2;

}  // namespace

void br_sc_lampu_emergency_nyala::describe(TypeBuilder<br_sc_lampu_emergency_nyala>& t) {
    t.field("lampu_emergency_nyala", &br_sc_lampu_emergency_nyala::lampu_emergency_nyala)
        .field("emergency_lamp", &br_sc_lampu_emergency_nyala::emergency_lamp)
        .field("m_lampu_mati", &br_sc_lampu_emergency_nyala::m_lampu_mati)
        .field("m_lampu_nyala", &br_sc_lampu_emergency_nyala::m_lampu_nyala)
        .field("ada_panggilan_darurat", &br_sc_lampu_emergency_nyala::ada_panggilan_darurat)
        .field("id_lampu_emergency_nyala", &br_sc_lampu_emergency_nyala::id_lampu_emergency_nyala)
        .method("mematikan_alarm", &br_sc_lampu_emergency_nyala::mematikan_alarm);
}

void br_sc_lampu_emergency_nyala::awake() {
    sekali = false;
    swap_material(*emergency_lamp, lensa_1, m_lampu_mati);
    lampu_emergency_nyala->set_active(false);
}

void br_sc_lampu_emergency_nyala::update() {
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

void br_sc_lampu_emergency_nyala::mematikan_alarm() {
    ada_panggilan_darurat = false;
    padamkan_lensa();
}

VELMORA_COMPONENT(br_sc_lampu_emergency_nyala);

}  // namespace velmora::game
