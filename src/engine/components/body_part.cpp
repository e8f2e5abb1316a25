/*
 * Copies one material slot of a source renderer onto this object's renderer, or puts back the
 * materials saved at load. Enabling refreshes at once, and BodyPartSystem repeats it after updates
 * to follow later changes.
 */
#include "engine/components/body_part.h"

#include <algorithm>

#include "engine/components/body_part_system.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace velmora {

void BodyPart::describe(TypeBuilder<BodyPart>& type) {
    type.field("source", &BodyPart::source_)
        .field("slot", &BodyPart::slot_)
        .field("keep_own_when_solid", &BodyPart::keep_own_when_solid_)
        .field("shown_with", &BodyPart::shown_with_);
}

// This copy has to be taken before the first refresh() replaces the renderer's materials.
void BodyPart::on_loaded() {
    if (auto* own = game_object().get_component<MeshRenderer>())
        own_ = own->materials();
}

void BodyPart::on_enable() {
    scene().system<BodyPartSystem>().add(*this);
    refresh();
}

void BodyPart::on_disable() {
    scene().system<BodyPartSystem>().remove(*this);
}

void BodyPart::refresh() {
    auto* mine = game_object().get_component<MeshRenderer>();
    if (!mine || !source_)
        return;
    Material* worn = source_->material(slot_);
    const bool see_through = worn && (worn->transparent || worn->color.a < 1.0f);
    // The part's own look is the starting point and also stays when the source's slot yields no
    // material.
    std::vector<Material*> wanted = own_;
    if (worn && (!keep_own_when_solid_ || see_through))
        wanted.assign(1, worn);
    // Runs every frame, so the renderer is touched only when something differs.
    if (wanted != mine->materials())
        mine->set_materials(wanted);
    if (!shown_with_.empty()) {
        const bool shown = std::find(shown_with_.begin(), shown_with_.end(), worn) != shown_with_.end();
        if (mine->enabled() != shown)
            mine->set_enabled(shown);
    }
}

VELMORA_COMPONENT(BodyPart);

}  // namespace velmora
