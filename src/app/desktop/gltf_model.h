// One corner of a model's triangle, in the scene's frame (x right, y up, z forward).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora::desktop {

// One corner of a model's triangle, in the scene's frame (x right, y up, z forward).
struct ModelVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // xyz along the texture's u, w the handedness of the texture's v (the bitangent's sign).
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, 1.0f};
    // A skinned model's corner follows up to four of its joints (indices into Model::joints), by
    // weights that sum to 1; other models leave them at 0.
    glm::vec4 joints{0.0f};
    glm::vec4 weights{0.0f};
};

// A part of a model drawn with one material: either its own (a material of content/materials.json,
// the steel of a bed's frame) or the one the game puts into a slot of the object's renderer (the
// sheet of the bed, which turns bloody). A part that keeps its own while the look is solid takes the
// slot's while it is see-through; a part shown with some materials is drawn only while its slot holds
// one of them.
struct ModelSurface {
    std::string material;  // the own material, or "" when it always wears its slot's
    int slot = -1;         // the renderer's slot it wears (-1: always its own)
    bool own_when_solid = false;
    std::vector<std::string> shown_with;
    // Seen from both sides (cloth); a closed part's back faces are never seen from outside it.
    bool double_sided = false;
    // Triangles, three corners each, wound counter-clockwise round their outward normals.
    std::vector<ModelVertex> triangles;
    // A skinned surface instead keeps each vertex once and its triangles as indices into them, three
    // a triangle, wound the same way: its vertices are the costly ones to move and light.
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A joint of a skinned model: the scene object that moves it, found by name beside the renderer,
// and what takes a point of the model's bind pose into the joint's own frame.
struct ModelJoint {
    std::string name;
    glm::mat4 inverse_bind{1.0f};
};

// The most joints one skinned model may have: the renderer moves that many at a time.
constexpr std::size_t max_skin_joints = 16;

struct Model {
    std::vector<ModelSurface> surfaces;
    glm::vec3 min{0.0f}, max{0.0f};
    // Empty unless the model is skinned; then its vertices are in the bind pose, in the frame of the
    // object that holds the renderer's object.
    std::vector<ModelJoint> joints;
};

// Reads a binary glTF 2.0 file (.glb) as the art tools write it: every mesh of the default scene's
// nodes, placed by the node's transform, converted from glTF's right-handed frame to the scene's
// left-handed one. Material names follow the art tools' rule: "slot_N" wears the renderer's slot N,
// any other name is a material of the game's own; a material's extras may add "slot",
// "own_when_solid" and "shown_with" (names separated by commas). A mesh with a skin keeps its vertices
// in the bind pose (the node's own transform does not apply, as glTF says) with the joints and
// weights of each, and the skin's joints by name. Returns nothing and sets error on a file it cannot
// read.
std::optional<Model> parse_glb(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace velmora::desktop
