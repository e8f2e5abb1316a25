// Moves a fixed list of the empty room's objects onto the layer "barang" when the story asks for it.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// Moves a fixed list of the empty room's objects onto the layer "barang" when the story asks for it.
class br_sc_ganti_layer : public Behaviour {
    VELMORA_TYPE(br_sc_ganti_layer);

public:
    VELMORA_METHOD(ganti_layernya);
    void ganti_layernya();
    // `gonya` onto "barang" when `id_layer` is non-zero, back onto "Default" when it is 0.
    void ganti_layer(int id_layer, GameObject* gonya);

    VELMORA_FIELD(std::vector<GameObject*>, barang2x_yg_diganti);
};

}  // namespace velmora::game
