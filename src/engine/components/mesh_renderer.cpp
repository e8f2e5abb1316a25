// Draws a primitive or a named model with a list of material slots.

#include "engine/components/mesh_renderer.h"

#include "engine/components/material.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Holds the material slots of a mesh and reports every whole-list swap to the trace, even one that
// changes nothing.
void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.field("mesh", &MeshRenderer::mesh_)
        .field("size", &MeshRenderer::size_)
        .field("materials", &MeshRenderer::materials_)
        .field("skinned", &MeshRenderer::skinned_)
        .field("static", &MeshRenderer::static_);
}

void MeshRenderer::set_materials(const std::vector<Material*>& materials) {
    materials_ = materials;
    auto& trace = scene().engine().trace();
    if (!trace.enabled())
        return;
    // A null slot is written as "", so the names keep their slot positions: {a, null, b} gives
    // three entries.
    nlohmann::json names = nlohmann::json::array();
    for (const auto* material : materials_)
        names.push_back(material ? material->name : "");
    trace.emit("materials", &game_object(), {{"materials", names}});
}

Material* MeshRenderer::material(int slot) const {
    // With two materials, slots 0 and 1 are valid. The negative test must precede the cast, which
    // would turn -1 into a huge index.
    if (slot < 0 || slot >= static_cast<int>(materials_.size()))
        return nullptr;
    return materials_[static_cast<std::size_t>(slot)];
}

VELMORA_COMPONENT(MeshRenderer);

}  // namespace velmora
