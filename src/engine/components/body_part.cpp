// A piece of a character's figure (a limb, the head, the eyes.

#include "engine/components/body_part.h"

#include <algorithm>

#include "engine/components/body_part_system.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace velmora {

// Dresses the part's own renderer from one material slot of a source renderer. Loading saves the
// own material list, enabling enters the part in the BodyPartSystem, and that system's frame pass
// calls refresh() until disabling takes the part out. refresh() compares before it writes, so an
// unchanged look causes no set_materials() call and no trace line.
void BodyPart::describe(TypeBuilder<BodyPart>& type) {
    type.field("source", &BodyPart::source_)
        .field("slot", &BodyPart::slot_)
        .field("keep_own_when_solid", &BodyPart::keep_own_when_solid_)
        .field("shown_with", &BodyPart::shown_with_);
}

void BodyPart::on_loaded() {
    renderer_ = game_object().get_component<MeshRenderer>();
    if (renderer_)
        own_ = renderer_->materials();
}

void BodyPart::on_enable() {
    scene().system<BodyPartSystem>().add(*this);
    refresh();
}

void BodyPart::on_disable() {
    scene().system<BodyPartSystem>().remove(*this);
}

void BodyPart::refresh() {
    if (!renderer_)
        renderer_ = game_object().get_component<MeshRenderer>();
    MeshRenderer* mine = renderer_;
    if (!mine || !source_)
        return;
    // Null for an empty slot or one outside the source's list; the part then goes back to its own
    // materials.
    Material* worn = source_->material(slot_);
    // Alpha counts as well as the flag: 0.99 is already see-through, so even a keep_own_when_solid
    // part takes the worn material.
    const bool see_through = worn && (worn->transparent || worn->color.a < 1.0f);
    const bool wears_source = worn && (!keep_own_when_solid_ || see_through);
    const auto& current = mine->material_slots();
    if (wears_source) {
        if (current.size() != 1 || current.front() != worn)
            mine->set_materials({worn});
    } else if (current != own_) {
        mine->set_materials(own_);
    }
    if (!shown_with_.empty()) {
        const bool shown = std::find(shown_with_.begin(), shown_with_.end(), worn) != shown_with_.end();
        if (mine->enabled() != shown)
            mine->set_enabled(shown);
    }
}

VELMORA_COMPONENT(BodyPart);

}  // namespace velmora
