// A Recast navigation mesh (one tile) and the Detour queries on it.

#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/navigation/nav_geometry.h"

namespace velmora {
namespace {

// Builds a walkable mesh from triangles and answers nearest-point and route queries on it. The
// work is split in two: build_tile runs Recast's steps from height field to polygons and packs the
// result into plain bytes, and from_tile hands such bytes to Detour and starts a query object.
// build chains the two, while bytes kept from an earlier build can go straight to from_tile.
// Failures in building come back as an empty result with the reason in `error`; the queries answer
// with nothing instead.
constexpr int max_polygons_in_path = 1024;
constexpr int max_corners = 256;
constexpr int query_nodes = 4096;
// Detour's default filter passes only polygons that have at least one flag set, so floor needs
// some non-zero flag to be found at all.
constexpr unsigned short walk_flag = 1;

// Keeps Recast's first error for the build's message.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) {}
    std::string first_error;

protected:
    // Recast calls this for progress and warnings too, so the category is checked. The text ends
    // up behind the failed step's name, after a colon.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR && first_error.empty())
            first_error.assign(message, static_cast<std::size_t>(length));
    }
};

// Owns Recast's intermediate results, so that every early return in build_tile releases whatever
// was made so far. Recast's free functions accept null, which covers the steps not reached.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polygons = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast and Detour take points as three floats in a row, which is how glm lays out x, y and z.
// The pointer is good only as long as the vector it came from.
const float* xyz(const glm::vec3& v) {
    return &v.x;
}

}  // namespace

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it is released first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                        std::string& error) {
    const auto tile = build_tile(geometry, settings, error);
    // An empty tile means build_tile failed and has already filled in `error`.
    return tile.empty() ? nullptr : from_tile(tile, settings, error);
}

std::vector<unsigned char> NavMesh::build_tile(const NavGeometry& geometry, const NavMeshSettings& s,
                                               std::string& error) {
    if (geometry.empty()) {
        error = "no walkable or obstacle colliders";
        return {};
    }
    RecastLog log;
    // Names the step that failed and adds Recast's own message when there is one.
    const auto fail = [&](const std::string& step) -> std::vector<unsigned char> {
        error = step + (log.first_error.empty() ? std::string() : ": " + log.first_error);
        return {};
    };

    // Leaves one cell of margin at the sides and below, and an agent's height above the highest
    // point.
    const glm::vec3 low = geometry.lowest() - glm::vec3(s.cell_size);
    const glm::vec3 high = geometry.highest() + glm::vec3(s.cell_size, s.agent_height, s.cell_size);
    rcConfig config{};
    config.cs = s.cell_size;
    // A span's height has 13 bits: coarser cells for a scene taller than they can hold.
    config.ch = std::max(s.cell_height, (high.y - low.y) / static_cast<float>(RC_SPAN_MAX_HEIGHT - 1));
    config.walkableSlopeAngle = s.max_slope;
    // These are whole cells, rounded against the agent: height and radius up, climb down. With
    // cells 0.3 wide and 0.2 high, a height of 1.7 becomes 9, a climb of 0.5 becomes 2 and a
    // radius of 0.5 becomes 2. The heights divide by config.ch, not s.cell_height, because it may
    // have been raised just above.
    config.walkableHeight = static_cast<int>(std::ceil(s.agent_height / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.agent_climb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / s.cell_size));
    // Edge length is counted in cells: 12 world units at a cell size of 0.25 make 48.
    config.maxEdgeLen = static_cast<int>(12.0f / s.cell_size);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells, so their size in the world shrinks with the cell size. Isolated
    // regions under 64 cells are dropped, and those under 400 are merged into neighbours where
    // possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour refuses a tile whose polygons may have more corners than this.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = s.cell_size * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, xyz(low));
    rcVcopy(config.bmax, xyz(high));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    const int vertex_count = geometry.vertex_count();
    const int triangle_count = geometry.triangle_count();
    const float* vertices = geometry.vertices().data();
    const int* triangles = geometry.triangles().data();

    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid || !rcCreateHeightfield(&log, *parts.solid, config.width, config.height, config.bmin,
                                             config.bmax, config.cs, config.ch)) {
        return fail("cannot make the height field");
    }
    // Walkable colliders give floor where they face up gently enough; obstacles only take room.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangle_count), RC_NULL_AREA);
    // Judges slope alone, from the triangle's winding, so the outward facing set by NavGeometry
    // matters: a box's top counts as floor and its underside does not. The loop after it takes the
    // mark back from obstacles.
    rcMarkWalkableTriangles(&log, config.walkableSlopeAngle, vertices, vertex_count, triangles,
                            triangle_count, areas.data());
    for (int i = 0; i < triangle_count; ++i) {
        if (!geometry.walkable()[static_cast<std::size_t>(i)])
            areas[static_cast<std::size_t>(i)] = RC_NULL_AREA;
    }
    // Triangles with the null area are rasterised as well, which is how obstacles fill space. The
    // climb is the height within which merged spans keep the walkable area.
    if (!rcRasterizeTriangles(&log, vertices, vertex_count, triangles, areas.data(), triangle_count,
                              *parts.solid, config.walkableClimb)) {
        return fail("cannot rasterise the colliders");
    }
    // The filters change the solid field, so they must run before it is compacted. The first can
    // make a low span walkable when it can be stepped onto from floor below it; the next two then
    // remove ledges and places with too little headroom, including among those.
    rcFilterLowHangingWalkableObstacles(&log, config.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&log, config.walkableHeight, config.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&log, config.walkableHeight, *parts.solid);

    parts.compact = rcAllocCompactHeightfield();
    if (!parts.compact || !rcBuildCompactHeightfield(&log, config.walkableHeight, config.walkableClimb,
                                                     *parts.solid, *parts.compact)) {
        return fail("cannot compact the height field");
    }
    // Pulls the floor back from walls and edges by the agent's radius, so that later queries can
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&log, config.walkableRadius, *parts.compact))
        return fail("cannot erode the floor");
    // rcBuildRegions grows its regions from this field, so it has to come first.
    if (!rcBuildDistanceField(&log, *parts.compact))
        return fail("cannot build the distance field");
    // The border size is 0 because this single tile has no neighbours to join.
    if (!rcBuildRegions(&log, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return fail("cannot build regions");
    }
    parts.contours = rcAllocContourSet();
    if (!parts.contours || !rcBuildContours(&log, *parts.compact, config.maxSimplificationError,
                                            config.maxEdgeLen, *parts.contours)) {
        return fail("cannot trace contours");
    }
    parts.polygons = rcAllocPolyMesh();
    if (!parts.polygons || !rcBuildPolyMesh(&log, *parts.contours, config.maxVertsPerPoly, *parts.polygons)) {
        return fail("cannot build polygons");
    }
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.detail ||
        !rcBuildPolyMeshDetail(&log, *parts.polygons, *parts.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *parts.detail)) {
        return fail("cannot build the detail mesh");
    }
    rcPolyMesh& polygons = *parts.polygons;
    // Recast counts an empty mesh as success, so the case is caught here, before Detour is asked
    // to pack nothing.
    if (polygons.npolys == 0) {
        error = "no floor is left where an agent of radius " + std::to_string(s.agent_radius) +
                " and height " + std::to_string(s.agent_height) + " fits";
        return {};
    }
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? walk_flag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour wants the agent's measures in world units, unlike the cell counts given to Recast.
    params.walkableHeight = s.agent_height;
    params.walkableRadius = s.agent_radius;
    params.walkableClimb = s.agent_climb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Polygon vertices are stored as cell numbers from bmin, and Detour scales them back with
    // these sizes. They must be the ones Recast used: with s.cell_height, a tall scene whose cells
    // were made coarser would come out squashed.
    params.cs = config.cs;
    params.ch = config.ch;
    // Builds the tree of bounds that lets nearest-polygon searches skip most of the tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int data_size = 0;
    if (!dtCreateNavMeshData(&params, &data, &data_size))
        return fail("cannot pack the navigation mesh");
    // The buffer comes from Detour's allocator, so it is copied out and given back with dtFree.
    std::vector<unsigned char> tile(data, data + data_size);
    dtFree(data);
    return tile;
}

std::unique_ptr<NavMesh> NavMesh::from_tile(const std::vector<unsigned char>& tile, const NavMeshSettings& s,
                                            std::string& error) {
    // Detour reads the header from the front of the data before checking anything in it, so there
    // must be at least that many bytes.
    if (tile.size() < sizeof(dtMeshHeader)) {
        error = "the navigation mesh's data is too short";
        return nullptr;
    }
    // Detour keeps and frees the data it is given: a copy in its own memory.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) {
        error = "no memory for the navigation mesh";
        return nullptr;
    }
    std::copy(tile.begin(), tile.end(), data);
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = s;
    mesh->mesh_ = dtAllocNavMesh();
    if (!mesh->mesh_ ||
        dtStatusFailed(mesh->mesh_->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        // Detour takes over the buffer only when init succeeds; until then it has to be freed
        // here. After this point the mesh owns it, and later failures release it along with the
        // mesh.
        dtFree(data);
        error = "Detour refused the navigation mesh's data";
        return nullptr;
    }
    // The cast selects the public const getTile, as the non-const overload is private. A mesh
    // started from one block of data has just tile 0.
    const dtMeshTile* only = static_cast<const dtNavMesh*>(mesh->mesh_)->getTile(0);
    mesh->polygons_ = only && only->header ? only->header->polyCount : 0;
    mesh->query_ = dtAllocNavMeshQuery();
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_, query_nodes))) {
        error = "cannot start the path queries";
        return nullptr;
    }
    return mesh;
}

std::optional<glm::vec3> NavMesh::nearest(const glm::vec3& point, const glm::vec3& reach) const {
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 found(0.0f);
    // `reach` is the half size of the search box around the point. Finding nothing in it is still
    // a success for Detour, with ref left at 0, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(xyz(point), xyz(reach), &filter, &ref, &found.x)) ||
        ref == 0) {
        return std::nullopt;
    }
    return found;
}

std::optional<NavRoute> NavMesh::route(const glm::vec3& from, const glm::vec3& to,
                                       const glm::vec3& reach) const {
    dtQueryFilter filter;
    dtPolyRef start_ref = 0;
    dtPolyRef end_ref = 0;
    glm::vec3 start(0.0f);
    glm::vec3 end(0.0f);
    // Both ends are first moved onto the mesh, and the route runs between those points rather than
    // the ones passed in. If either has no floor within `reach`, there is no route.
    if (dtStatusFailed(query_->findNearestPoly(xyz(from), xyz(reach), &filter, &start_ref, &start.x)) ||
        start_ref == 0) {
        return std::nullopt;
    }
    if (dtStatusFailed(query_->findNearestPoly(xyz(to), xyz(reach), &filter, &end_ref, &end.x)) ||
        end_ref == 0) {
        return std::nullopt;
    }
    std::vector<dtPolyRef> path(max_polygons_in_path);
    int path_count = 0;
    // Gives the polygons to cross, not yet the points to walk through.
    const dtStatus status = query_->findPath(start_ref, end_ref, &start.x, &end.x, &filter, path.data(),
                                             &path_count, max_polygons_in_path);
    if (dtStatusFailed(status) || path_count == 0)
        return std::nullopt;
    NavRoute route;
    // An unreachable goal is not a failure to Detour: it returns the corridor to the closest
    // polygon it reached. The same happens when the search runs out of nodes or the corridor
    // outgrows the buffer, so the last polygon is compared with the goal's.
    route.partial = path[static_cast<std::size_t>(path_count - 1)] != end_ref;
    if (route.partial) {
        // Detour's corridor ends in the polygon nearest the goal; aim at its point nearest the goal.
        bool over = false;
        query_->closestPointOnPoly(path[static_cast<std::size_t>(path_count - 1)], &end.x, &end.x, &over);
    }
    std::vector<float> corners(max_corners * 3);
    int corner_count = 0;
    // Pulls the corridor tight into the points where the route turns, with both ends included. It
    // needs an end point inside the last polygon, which is why a partial route moved `end` first.
    // The two nulls decline the optional flags and polygon references.
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, path.data(), path_count, corners.data(),
                                                nullptr, nullptr, &corner_count, max_corners))) {
        return std::nullopt;
    }
    route.corners.reserve(static_cast<std::size_t>(corner_count));
    // Corners come packed as x, y, z: corner 2 is at floats 6, 7 and 8.
    for (int i = 0; i < corner_count; ++i) {
        route.corners.emplace_back(corners[static_cast<std::size_t>(i) * 3],
                                   corners[static_cast<std::size_t>(i) * 3 + 1],
                                   corners[static_cast<std::size_t>(i) * 3 + 2]);
    }
    return route;
}

}  // namespace velmora
