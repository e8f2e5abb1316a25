// The empty room's two prepared lightmap sets, from direction and colour arrays already sorted on the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/components/lightmap_set.h"
#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// The empty room's two prepared lightmap sets, from direction and colour arrays already sorted on the
// scene: the room lit with the bathroom lit, and with the bathroom dark.
class br_sc_bake_lampu_mati : public Behaviour {
    VELMORA_TYPE(br_sc_bake_lampu_mati);

public:
    void awake() override;

    // id 1: bathroom lit, id 2: bathroom dark; both show the room's lamp. Other ids do nothing.
    VELMORA_METHOD(menyalakan_lampu_kamar_kosong);
    void menyalakan_lampu_kamar_kosong(int id);
    VELMORA_METHOD(mematikan_lampu_kamar_mandi);
    void mematikan_lampu_kamar_mandi();

    VELMORA_FIELD(std::vector<std::string>, kamar_kosong_nyala_mandi_nyala_dir);
    VELMORA_FIELD(std::vector<std::string>, kamar_kosong_nyala_mandi_nyala_color);
    VELMORA_FIELD(std::vector<std::string>, kamar_kosong_nyala_mandi_mati_dir);
    VELMORA_FIELD(std::vector<std::string>, kamar_kosong_nyala_mandi_mati_color);
    std::vector<LightmapPair> map_kosong_nyala_mandi_nyala;
    std::vector<LightmapPair> map_kosong_nyala_mandi_mati;
    VELMORA_FIELD(GameObject*, lampunya) = nullptr;
};

}  // namespace velmora::game
