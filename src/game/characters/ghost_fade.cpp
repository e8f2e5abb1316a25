// What the mother's and her son's ghosts do alike.

#include "game/characters/ghost_fade.h"

#include "engine/core/game_object.h"

namespace velmora::game::ghost_fade {

void ganti_layer_semua(GameObject& objek, int layer) {
    objek.set_layer(layer);
    for (GameObject* anak : objek.children())
        ganti_layer_semua(*anak, layer);
}

}  // namespace velmora::game::ghost_fade
