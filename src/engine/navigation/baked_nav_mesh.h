// A content scene's navigation mesh, made ahead by the navigation baker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class NavGeometry;
struct NavMeshSettings;

// A content scene's navigation mesh, made ahead by the navigation baker (`make navigation`) so that
// loading the scene does not build it: content/navigation/<scene>.nav holds a small header (what it
// is, its format, the hash of the geometry and settings it was built from, a checksum of the data)
// and then Detour's tile data as NavMesh::build_tile made it.
namespace baked_nav_mesh {

// The hash of what a mesh is built from: every triangle the colliders give (to a tenth of a
// millimetre, which float rounding on another machine does not change) and the agents' settings.
std::uint64_t source_hash(const NavGeometry& geometry, const NavMeshSettings& settings);

std::filesystem::path file_for(const std::filesystem::path& content_dir, const std::string& scene);

// The tile data of the file when it was made from geometry with this hash; otherwise nothing, and
// `why_not` says what is wrong with it (missing, made from other colliders, damaged).
std::optional<std::vector<unsigned char>> read(const std::filesystem::path& file, std::uint64_t hash,
                                               std::string& why_not);
// Writes the file through a temporary one; false, with the reason, when it cannot.
bool write(const std::filesystem::path& file, std::uint64_t hash, const std::vector<unsigned char>& tile,
           std::string& error);

}  // namespace baked_nav_mesh
}  // namespace velmora
