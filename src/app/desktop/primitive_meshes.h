// How finely a round primitive (sphere, capsule, cylinder) is cut into triangles.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora::desktop {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// How finely a round primitive (sphere, capsule, cylinder) is cut into triangles. A software
// renderer pays for every triangle it sets up, and a figure of a dozen round parts a few pixels
// across looks the same with a tenth of the triangles, so what is small on screen gets fewer.
enum class MeshDetail { fine, medium, coarse };

// The detail for a round primitive whose radius across its axis spans `radius_pixels` on screen:
// each keeps the outline within about a pixel of the true curve.
MeshDetail detail_for(float radius_pixels);

// Whether the name is one of the engine's primitives; any other names a model (content/models/).
bool is_primitive(const std::string& mesh);

// Whether the primitive is cut differently at each detail; the flat ones are the same at all.
bool has_detail_levels(const std::string& mesh);

// Whether the primitive encloses a volume, so that from outside it only its front faces show; a
// plane and a quad are open and seen from both sides.
bool is_closed(const std::string& mesh);

// The scene's primitive meshes, each fitting a unit box centred on the origin so that a renderer's
// size scales it to its extent in metres. A plane lies in x-z, a quad in x-y facing -z. Each
// triangle's corners run counter-clockwise round its outward normal (cross(b - a, c - a) points out).
std::vector<MeshVertex> primitive_triangles(const std::string& mesh, MeshDetail detail = MeshDetail::fine);

// A run of a primitive's triangle corners that wears one material slot of its renderer.
struct MeshPart {
    int first = 0;
    int count = 0;
};

// The parts of a primitive, one after another in its triangles: part i wears material slot i (or slot
// 0 when the renderer has fewer). Most primitives are one part. A "screen_box" (a monitor, the heart
// monitor) is a cube whose front face, the +z face it looks towards, is a second part, so that the
// screen's material lights that face alone.
std::vector<MeshPart> primitive_parts(const std::string& mesh, MeshDetail detail = MeshDetail::fine);

}  // namespace velmora::desktop
