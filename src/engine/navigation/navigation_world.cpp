// The scene's navigation.

#include "engine/navigation/navigation_world.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace velmora {

using physics_detail::to_glm;

namespace {
// How far from the mesh a point may be and still be taken to its nearest point of the mesh.
constexpr glm::vec3 reach{2.0f, 2.0f, 2.0f};

// Adds boxes and capsules; a collider of another shape adds nothing. The shape type is tested
// before each cast, as static_cast does not check it.
void add_collider(NavGeometry& geometry, const Collider& collider) {
    const btConvexShape* shape = collider.bullet_shape();
    const btTransform& placement = collider.bullet_object()->getWorldTransform();
    const glm::vec3 center = to_glm(placement.getOrigin());
    const glm::quat rotation = to_glm(placement.getRotation());
    // Any other role counts as an obstacle here; source() has already left out NavRole::none.
    const bool walkable = collider.nav_role() == NavRole::walkable;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(*shape);
        // Bullet keeps a box's half sizes less its collision margin; this call adds the margin
        // back, giving the full box.
        geometry.add_box(center, rotation, to_glm(box.getHalfExtentsWithMargin()), walkable);
    } else if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(*shape);
        geometry.add_capsule(center, rotation, capsule.getRadius(), capsule.getHalfHeight(), walkable);
    }
}
}  // namespace

NavigationWorld::NavigationWorld(Scene& scene) : scene_(&scene) {}

NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::after_load(Scene&) {
    build();
}

NavMeshSettings NavigationWorld::settings_for_agents() const {
    NavMeshSettings settings;
    // Every agent of the scene, hidden ones too: a character that shows up later walks this mesh.
    std::vector<const NavMeshAgent*> agents;
    for (const auto* object : scene_->objects()) {
        for (const auto* agent : object->get_components<NavMeshAgent>())
            agents.push_back(agent);
    }
    if (!agents.empty()) {
        // Starts from zero so that agents smaller than the defaults get a mesh of their own size.
        settings.agent_radius = 0.0f;
        settings.agent_height = 0.0f;
        for (const auto* agent : agents) {
            settings.agent_radius = std::max(settings.agent_radius, agent->radius());
            settings.agent_height = std::max(settings.agent_height, agent->height());
        }
    }
    // Three cells across the radius keeps the eroded border within a few centimetres of it.
    settings.cell_size = std::clamp(settings.agent_radius / 3.0f, 0.05f, 0.15f);
    // Recast puts the surface one cell height above the floor: a fine cell keeps agents' feet on it.
    settings.cell_height = 0.01f;
    return settings;
}

NavigationWorld::Source NavigationWorld::source() const {
    // Has to come before the loop, which reads the colliders' placements from their Bullet
    // objects.
    if (auto* physics = scene_->find_system<PhysicsWorld>())
        physics->sync();
    Source source;
    for (const auto* collider : scene_->find_components<Collider>()) {
        if (collider->nav_role() == NavRole::none || collider->is_trigger() || !collider->in_world() ||
            !collider->placed()) {
            continue;
        }
        add_collider(source.geometry, *collider);
    }
    source.settings = settings_for_agents();
    return source;
}

// Drops the old mesh first, so a failed build leaves none. Agents are not told: they keep the
// corners they hold until they plan again.
bool NavigationWorld::build() {
    // Set whatever the outcome, so that has_mesh does not repeat a failed build at each query.
    built_ = true;
    mesh_.reset();
    baked_ = false;
    const Source from = source();
    Engine& engine = scene_->engine();
    std::string error;
    // A scene of the game's content has its mesh baked beside it; a scene made in code has none.
    if (engine.scene_exists(scene_->name()) && !from.geometry.empty()) {
        const auto file = baked_nav_mesh::file_for(engine.content_dir(), scene_->name());
        std::string why_not;
        // The hash covers both geometry and settings, so a moved collider or a larger agent calls
        // for another bake.
        if (const auto tile = baked_nav_mesh::read(
                file, baked_nav_mesh::source_hash(from.geometry, from.settings), why_not)) {
            // Null when the data is refused; the mesh is then built below, like that of a scene
            // with no usable file.
            mesh_ = NavMesh::from_tile(*tile, from.settings, why_not);
            baked_ = mesh_ != nullptr;
        }
        if (!baked_) {
            engine.log().write("navigation: " + file.string() + " is " + why_not +
                               "; building the mesh of scene '" + scene_->name() +
                               "' as it loads (`make navigation` bakes it again)");
        }
    }
    if (!mesh_)
        mesh_ = NavMesh::build(from.geometry, from.settings, error);
    if (!mesh_)
        engine.log().write("navigation: no mesh in scene '" + scene_->name() + "': " + error);
    return mesh_ != nullptr;
}

// Builds on the first query when the system was made after the scene had loaded. Before loading
// ends it answers false without building, leaving that to after_load.
bool NavigationWorld::has_mesh() {
    if (!built_ && scene_->loaded())
        build();
    return mesh_ != nullptr;
}

// The search box reaches 2 units from the point along each axis; beyond that there is no answer.
std::optional<glm::vec3> NavigationWorld::nearest_point(const glm::vec3& point) {
    if (!has_mesh() || !physics_detail::finite(point))
        return std::nullopt;
    return mesh_->nearest(point, reach);
}

std::optional<NavRoute> NavigationWorld::route(const glm::vec3& from, const glm::vec3& to) {
    if (!has_mesh() || !physics_detail::finite(from) || !physics_detail::finite(to))
        return std::nullopt;
    return mesh_->route(from, to, reach);
}

// A partial way looks like a full one here; route and is_reachable tell them apart.
std::vector<glm::vec3> NavigationWorld::find_path(const glm::vec3& from, const glm::vec3& to) {
    auto found = route(from, to);
    return found ? std::move(found->corners) : std::vector<glm::vec3>{};
}

// Also false when there is no mesh or either end is too far from it.
bool NavigationWorld::is_reachable(const glm::vec3& from, const glm::vec3& to) {
    const auto found = route(from, to);
    return found && !found->partial;
}

void NavigationWorld::after_updates(Scene& scene) {
    const float dt = static_cast<float>(scene.time().delta());
    // Walks a copy, so that an agent added or removed during a step does not invalidate the loop's
    // iterators. Each agent's state is tested just before its turn, as an earlier step may have
    // changed it.
    const std::vector<NavMeshAgent*> agents = agents_;
    for (auto* agent : agents) {
        if (agent->is_active_and_enabled())
            agent->step(dt);
    }
}

// Keeps one entry per agent; a second would walk it twice a frame.
void NavigationWorld::add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void NavigationWorld::remove(NavMeshAgent& agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

// insert reports whether the line was new. The lines stay for the life of this system, so building
// the mesh again does not repeat them.
void NavigationWorld::report_once(const std::string& line) {
    if (reported_.insert(line).second)
        scene_->engine().log().write(line);
}

}  // namespace velmora
