// The empty room's two prepared lightmap sets, from direction and colour arrays already sorted on the scene.

#include "game/lighting/br_sc_bake_lampu_mati.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/lighting/lightmap_folder.h"

namespace velmora::game {

// Builds both lightmap sets once in awake() and keeps them, so a later switch only hands one
// finished set to the scene's LightmapSettings and shows the lamp.
void br_sc_bake_lampu_mati::awake() {
    map_kosong_nyala_mandi_nyala =
        build_lightmap_set(kamar_kosong_nyala_mandi_nyala_dir, kamar_kosong_nyala_mandi_nyala_color);
    map_kosong_nyala_mandi_mati =
        build_lightmap_set(kamar_kosong_nyala_mandi_mati_dir, kamar_kosong_nyala_mandi_mati_color);
}

void br_sc_bake_lampu_mati::menyalakan_lampu_kamar_kosong(int id) {
    if (id != 1 && id != 2)
        return;
    scene().system<LightmapSettings>().set_lightmaps(id == 1 ? map_kosong_nyala_mandi_nyala
                                                             : map_kosong_nyala_mandi_mati);
    lampunya->set_active(true);
}

// Hides the same lamp object that the switch above shows. The lightmaps installed last stay in
// use, so the baked light does not change.
void br_sc_bake_lampu_mati::mematikan_lampu_kamar_mandi() {
    lampunya->set_active(false);
}

VELMORA_COMPONENT(br_sc_bake_lampu_mati);

}  // namespace velmora::game
