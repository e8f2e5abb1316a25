// Draws a primitive or a named model with a list of material slots.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

struct Material;

// Draws a primitive or a named model with a list of material slots. The list is read as a copy and
// written back whole, as the game swaps looks.
class MeshRenderer : public Component {
public:
    static void describe(TypeBuilder<MeshRenderer>& type);

    std::vector<Material*> materials() const { return materials_; }
    // The same list without the copy, for the engine's and the front end's reading.
    const std::vector<Material*>& material_slots() const { return materials_; }
    void set_materials(const std::vector<Material*>& materials);
    Material* material(int slot) const;

    const std::string& mesh() const { return mesh_; }
    const glm::vec3& size() const { return size_; }
    bool skinned() const { return skinned_; }
    bool is_static() const { return static_; }

private:
    std::string mesh_ = "cube";
    glm::vec3 size_{1.0f};
    std::vector<Material*> materials_;
    bool skinned_ = false;
    bool static_ = false;
};

}  // namespace velmora
