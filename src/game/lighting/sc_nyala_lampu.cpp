// A wall light switch.

#include "game/lighting/sc_nyala_lampu.h"

#include <glm/glm.hpp>

#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_ibu.h"
#include "game/common/material_swap.h"
#include "game/common/stored_keys.h"

namespace velmora::game {
namespace {

// Runs a light switch: it swaps the lamp's material, turns the lever, changes the tag and shows or
// hides the bathroom props. Switching on or off sets sekali, and both calls are ignored until the
// delayed sekali_ke_false clears it. The separate prop and lever methods skip that lock and leave
// nyala and the lamp's material alone.
constexpr double lama_kunci = 1.0;
const glm::vec3 tuas_nyala{-97.0f, 0.0f, 0.0f};
const glm::vec3 tuas_mati{-83.0f, 0.0f, 0.0f};
// The last scenario in which the bathroom switch offers itself again after a use.
constexpr int skenario_terakhir_saklar_kamar_mandi = 8;
// The mother's layer once the blood trail shows.
constexpr int layer_ibu_jejak_darah = 1;

bool nama_kamar_mandi(const GameObject& object) {
    return object.name().find("mandi") != std::string::npos;
}

}  // namespace

// tombolnya must be set first, since both paths below turn its lever. The starting state goes
// through a normal use, so the switch begins locked and untagged.
void sc_nyala_lampu::awake() {
    tombolnya = &game_object();
    if (nyala)
        menyalakan_lampu();
    else
        mematikan_lampu();
    // Comes after the switching, which may have set finishing and shown the blood trail on a lit
    // switch tagged "Finish".
    finishing = false;
    jejak_darah_kamar_mandi->set_active(false);
}

bool sc_nyala_lampu::lampu_kamar_mandi() const {
    return nama_kamar_mandi(*lampunya);
}

void sc_nyala_lampu::tampilkan_benda_kamar_mandi(bool terlihat) {
    // The blackout object is the opposite of the props: active when they are hidden.
    penghitam_di_kamar_mandi->set_active(!terlihat);
    for (GameObject* benda : {lantai_lubang_kamar_mandi, kloset, wastafel, keran, ember, ciduk})
        benda->set_active(terlihat);
}

void sc_nyala_lampu::menyalakan_lampu() {
    if (sekali)
        return;
    swap_material(*r_lampu_atasnya, 0, m_lampu_nyala_terang);
    nyala = true;
    sekali = true;
    // The tag has to be read before it is overwritten with "Untagged" below.
    if (game_object().compare_tag("Finish")) {
        finishing = true;
        jejak_darah_kamar_mandi->set_active(true);
        if (br_Sc_Ibu)
            br_Sc_Ibu->ganti_layer(layer_ibu_jejak_darah);
        else
            debug_log("sc_nyala_lampu: " + game_object().name() + " has no mother to move to her layer");
    }
    game_object().set_tag("Untagged");
    tombolnya->set_local_euler(tuas_nyala);
    invoke(&sc_nyala_lampu::sekali_ke_false, lama_kunci);
    if (lampu_kamar_mandi())
        tampilkan_benda_kamar_mandi(true);
}

void sc_nyala_lampu::mematikan_lampu() {
    if (sekali)
        return;
    swap_material(*r_lampu_atasnya, 0, m_putih);
    nyala = false;
    sekali = true;
    game_object().set_tag("Untagged");
    tombolnya->set_local_euler(tuas_mati);
    invoke(&sc_nyala_lampu::sekali_ke_false, lama_kunci);
    if (lampu_kamar_mandi())
        tampilkan_benda_kamar_mandi(false);
}

// Ends the lock for any switch, but gives the "lampu" tag back only to one whose own name has
// "mandi"; the props go by the lamp's name instead. Scenario 8 still restores the tag, 9 does not,
// and a switch with finishing set stays untagged.
void sc_nyala_lampu::sekali_ke_false() {
    if (nama_kamar_mandi(game_object()) && !finishing &&
        prefs().get_int(keys::id_skenario) <= skenario_terakhir_saklar_kamar_mandi) {
        game_object().set_tag("lampu");
    }
    sekali = false;
}

void sc_nyala_lampu::munculkan_benda_di_kamar_mandi() {
    tampilkan_benda_kamar_mandi(true);
    tombolnya->set_local_euler(tuas_nyala);
}

void sc_nyala_lampu::hilangkan_benda_di_kamar_mandi() {
    tampilkan_benda_kamar_mandi(false);
    tombolnya->set_local_euler(tuas_mati);
}

void sc_nyala_lampu::tombol_gerak_dinyalakan() {
    tombolnya->set_local_euler(tuas_nyala);
}

void sc_nyala_lampu::tombol_gerak_dimatikan() {
    tombolnya->set_local_euler(tuas_mati);
}

VELMORA_COMPONENT(sc_nyala_lampu);

}  // namespace velmora::game
