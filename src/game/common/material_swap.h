// The game changes a look by reading a renderer's material list.
#pragma once

#include <vector>

#include "engine/components/mesh_renderer.h"

namespace velmora::game {

// The game changes a look by reading a renderer's material list, replacing one entry and writing the
// list back whole. A slot past the end of the list is left alone.
inline void swap_material(MeshRenderer& renderer, int slot, Material* material) {
    std::vector<Material*> mats = renderer.materials();
    if (slot < 0 || slot >= static_cast<int>(mats.size()))
        return;
    mats[static_cast<std::size_t>(slot)] = material;
    renderer.set_materials(mats);
}

// Slot 0 the body or face, slot 1 the eyes.
inline void swap_look(MeshRenderer& renderer, Material* body, Material* eyes) {
    std::vector<Material*> mats = renderer.materials();
    if (mats.size() < 2)
        mats.resize(2, nullptr);
    mats[0] = body;
    mats[1] = eyes;
    renderer.set_materials(mats);
}

}  // namespace velmora::game
