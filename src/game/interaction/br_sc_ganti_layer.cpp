// Moves a fixed list of the empty room's objects onto the layer "barang" when the story asks for it.

#include "game/interaction/br_sc_ganti_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"

namespace velmora::game {

void br_sc_ganti_layer::ganti_layernya() {
    // Entries must not be null, because ganti_layer uses the pointer unchecked; an empty list does
    // nothing.
    for (GameObject* barang : barang2x_yg_diganti)
        ganti_layer(1, barang);
}

void br_sc_ganti_layer::ganti_layer(int id_layer, GameObject* gonya) {
    // Any non-zero id_layer, negative ones included, selects the same layer.
    gonya->set_layer(id_layer != 0 ? layers::barang : layers::default_layer);
}

VELMORA_COMPONENT(br_sc_ganti_layer);

}  // namespace velmora::game
