// The scene's named models (content/models/NAME.glb), read and uploaded the first time one is drawn.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"
#include "app/desktop/gltf_model.h"

namespace velmora::desktop {

// A model's surfaces uploaded for drawing, each with how it wears its materials.
struct UploadedModel {
    struct Surface {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        // Corners drawn; by index when the surface is indexed (a skinned one).
        GLsizei count = 0;
        bool indexed = false;
        std::string material;
        int slot = -1;
        bool own_when_solid = false;
        std::vector<std::string> shown_with;
        bool double_sided = false;
    };
    std::vector<Surface> surfaces;
    // The box round every vertex, in the unit box's measures the renderer's size stretches.
    glm::vec3 min{0.0f}, max{0.0f};
    // A skinned model's joints (see Model::joints); empty for the others.
    std::vector<ModelJoint> joints;
};

// The scene's named models (content/models/NAME.glb), read and uploaded the first time one is drawn,
// so a scene's download holds only what it shows. A model that cannot be read is reported and drawn
// as its box until forget_missing().
class ModelLibrary {
public:
    ModelLibrary() = default;
    ModelLibrary(const ModelLibrary&) = delete;
    ModelLibrary& operator=(const ModelLibrary&) = delete;
    ~ModelLibrary();

    // The model, or nullptr when the file is missing or unreadable.
    const UploadedModel* find(const std::filesystem::path& content_dir, const std::string& name);
    // Lets the models that could not be read be tried again: content may have come since (the
    // browser's page fetches the ward's while the start menu shows).
    void forget_missing() { failed_.clear(); }

private:
    std::map<std::string, UploadedModel> models_;
    std::map<std::string, bool> failed_;
};

// The vertex layout every mesh the renderer draws shares: position, normal, texture uv and tangent
// in attributes 0 to 3 (a primitive leaves 2 and 3 to their defaults and maps its texture in the
// vertex stage), a skinned model's joints and weights in 4 and 5.
void describe_model_vertex();

}  // namespace velmora::desktop
