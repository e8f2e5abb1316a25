// A Recast navigation mesh (one tile) and the Detour queries on it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace velmora {

class NavGeometry;

// The agents' size and the grid the mesh is built on.
struct NavMeshSettings {
    float agent_radius = 0.3f;
    float agent_height = 1.7f;
    float agent_climb = 0.3f;
    float max_slope = 45.0f;
    float cell_size = 0.1f;
    float cell_height = 0.05f;
};

// A way over the mesh: its corners from the start to the end. A partial route ends at the reachable
// point nearest the wanted end.
struct NavRoute {
    std::vector<glm::vec3> corners;
    bool partial = false;
};

// A Recast navigation mesh (one tile) and the Detour queries on it.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from the geometry; null, with what went wrong, when no mesh comes of it.
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                          std::string& error);
    // The same build, up to Detour's tile data (what a baked file holds); empty, with what went
    // wrong, when no mesh comes of it.
    static std::vector<unsigned char> build_tile(const NavGeometry& geometry, const NavMeshSettings& settings,
                                                 std::string& error);
    // A mesh over tile data that build_tile made, here or when the content was baked; null, with
    // what went wrong, when Detour refuses the data.
    static std::unique_ptr<NavMesh> from_tile(const std::vector<unsigned char>& tile,
                                              const NavMeshSettings& settings, std::string& error);

    // The nearest point of the mesh within `reach` (half sizes of a search box) of the point.
    std::optional<glm::vec3> nearest(const glm::vec3& point, const glm::vec3& reach) const;
    // The route from `from` to `to` (each taken to its nearest point of the mesh within `reach`).
    std::optional<NavRoute> route(const glm::vec3& from, const glm::vec3& to, const glm::vec3& reach) const;
    int polygon_count() const { return polygons_; }
    const NavMeshSettings& settings() const { return settings_; }

private:
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshSettings settings_;
    int polygons_ = 0;
};

}  // namespace velmora
