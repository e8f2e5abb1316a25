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
public:
    static void describe(TypeBuilder<br_sc_bake_lampu_mati>& t);

    void awake() override;

    // id 1: bathroom lit, id 2: bathroom dark; both show the room's lamp. Other ids do nothing.
    void menyalakan_lampu_kamar_kosong(int id);
    void mematikan_lampu_kamar_mandi();

    std::vector<std::string> kamar_kosong_nyala_mandi_nyala_dir;
    std::vector<std::string> kamar_kosong_nyala_mandi_nyala_color;
    std::vector<std::string> kamar_kosong_nyala_mandi_mati_dir;
    std::vector<std::string> kamar_kosong_nyala_mandi_mati_color;
    std::vector<LightmapPair> map_kosong_nyala_mandi_nyala;
    std::vector<LightmapPair> map_kosong_nyala_mandi_mati;
    GameObject* lampunya = nullptr;
};

}  // namespace velmora::game
