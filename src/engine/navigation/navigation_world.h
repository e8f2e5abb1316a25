// The scene's navigation.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/scene_system.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace velmora {

class NavMeshAgent;
class Scene;

// The scene's navigation: a Recast mesh built when the scene loads from the solid, enabled box and
// capsule colliders marked "walkable" (floors) or "obstacle", and the agents that walk on it each
// frame. The mesh is made for the largest agent of the scene.
class NavigationWorld : public SceneSystem {
public:
    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    int order() const override { return system_order::navigation; }
    void after_load(Scene& scene) override;
    // Moves every enabled agent along its path.
    void after_updates(Scene& scene) override;

    // What the mesh is made from: the colliders as they stand now and the agents' settings.
    struct Source {
        NavGeometry geometry;
        NavMeshSettings settings;
    };
    Source source() const;
    // Makes the mesh for the colliders as they stand now (the scene's load does this): a content
    // scene takes its baked mesh when it was made from the same source, and otherwise builds it
    // with a line in the log.
    bool build();
    bool has_mesh();
    // Whether the mesh came from the baked file.
    bool mesh_was_baked() const { return baked_; }

    // The point of the mesh nearest `point`, if any is near it.
    std::optional<glm::vec3> nearest_point(const glm::vec3& point);
    // The corners of the way from `from` to `to`, both ends included; it stops at the nearest
    // reachable point when `to` cannot be reached, and is empty when either end is off the mesh.
    std::vector<glm::vec3> find_path(const glm::vec3& from, const glm::vec3& to);
    // Whether an agent at `from` can walk all the way to `to`.
    bool is_reachable(const glm::vec3& from, const glm::vec3& to);
    std::optional<NavRoute> route(const glm::vec3& from, const glm::vec3& to);

    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    // Writes a problem to the log the first time it is seen.
    void report_once(const std::string& line);
    Scene& scene() const { return *scene_; }

private:
    NavMeshSettings settings_for_agents() const;

    Scene* scene_;
    std::unique_ptr<NavMesh> mesh_;
    bool built_ = false;
    bool baked_ = false;
    std::vector<NavMeshAgent*> agents_;
    std::set<std::string> reported_;
};

}  // namespace velmora
