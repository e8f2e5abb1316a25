// A piece of a character's figure (a limb, the head, the eyes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

class MeshRenderer;
struct Material;

// A piece of a character's figure (a limb, the head, the eyes, the hair) that wears the look the game
// gives the character: the game swaps materials on one renderer per character, and every part takes
// the material in `slot` of that renderer (`source`). A part that keeps its own look while the
// character is solid (hair, the skin of a clothed figure) still takes the source's material while it
// is see-through, so the whole figure fades as one. A part with `shown_with` is drawn only while the
// source's slot holds one of those materials (a gaping mouth, closed eyelids).
class BodyPart : public Component {
public:
    static void describe(TypeBuilder<BodyPart>& type);

    void on_loaded() override;
    void on_enable() override;
    void on_disable() override;

    // Brings the part's renderer in line with the source's look.
    void refresh();

private:
    MeshRenderer* source_ = nullptr;
    int slot_ = 0;
    bool keep_own_when_solid_ = false;
    std::vector<Material*> shown_with_;
    std::vector<Material*> own_;
    MeshRenderer* renderer_ = nullptr;  // its own, found once: components stay on their object
};

}  // namespace velmora
