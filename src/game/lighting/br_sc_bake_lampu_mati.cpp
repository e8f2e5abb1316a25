/*
 * Prepares two lightmap sets when the scene wakes and installs one of them on request, together
 * with the lamp object. The sets are built once from the bound name lists, so those must be filled
 * before awake(), and later changes to them have no effect.
 */
#include "game/lighting/br_sc_bake_lampu_mati.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/lighting/lightmap_folder.h"

namespace velmora::game {

void br_sc_bake_lampu_mati::describe(TypeBuilder<br_sc_bake_lampu_mati>& t) {
    using T = br_sc_bake_lampu_mati;
    t.field("kamar_kosong_nyala_mandi_nyala_dir", &T::kamar_kosong_nyala_mandi_nyala_dir)
        .field("kamar_kosong_nyala_mandi_nyala_color", &T::kamar_kosong_nyala_mandi_nyala_color)
        .field("kamar_kosong_nyala_mandi_mati_dir", &T::kamar_kosong_nyala_mandi_mati_dir)
        .field("kamar_kosong_nyala_mandi_mati_color", &T::kamar_kosong_nyala_mandi_mati_color)
        .field("lampunya", &T::lampunya)
        .method("menyalakan_lampu_kamar_kosong", &T::menyalakan_lampu_kamar_kosong)
        .method("mematikan_lampu_kamar_mandi", &T::mematikan_lampu_kamar_mandi);
}

void br_sc_bake_lampu_mati::awake() {
    map_kosong_nyala_mandi_nyala =
        build_lightmap_set(kamar_kosong_nyala_mandi_nyala_dir, kamar_kosong_nyala_mandi_nyala_color);
    map_kosong_nyala_mandi_mati =
        build_lightmap_set(kamar_kosong_nyala_mandi_mati_dir, kamar_kosong_nyala_mandi_mati_color);
}

void br_sc_bake_lampu_mati::menyalakan_lampu_kamar_kosong(int id) {
    // Rejecting other ids here leaves both the installed lightmaps and the lamp untouched, and
    // lets the choice below treat anything but 1 as 2.
    if (id != 1 && id != 2)
        return;
    scene().system<LightmapSettings>().set_lightmaps(id == 1 ? map_kosong_nyala_mandi_nyala
                                                             : map_kosong_nyala_mandi_mati);
    lampunya->set_active(true);
}

// Hides the same object that the method above shows; the installed lightmap set stays as it was.
void br_sc_bake_lampu_mati::mematikan_lampu_kamar_mandi() {
    lampunya->set_active(false);
}

VELMORA_COMPONENT(br_sc_bake_lampu_mati);

}  // namespace velmora::game
