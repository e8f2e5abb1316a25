// Physics and navigation costs in a scene the size of the ward: about 300 colliders, 60 of them
// triggers, a walkable floor with walls and furniture as obstacles, the nurse's controller and one
// navigation agent.
//
//   velmora_bench --benchmark_filter=Physics
//
// Each benchmark reports the median of ten repetitions.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"

namespace velmora {
namespace {

// The one ward all the benchmarks share. The engine holds the scene once it is adopted, so scene,
// nurse and girl are borrowed pointers, not to be used after the engine is gone. The build comes
// to 302 colliders, 64 of them triggers; a trigger counts in both totals.
struct BenchWard {
    std::filesystem::path profile;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    CharacterController* nurse = nullptr;
    NavMeshAgent* girl = nullptr;
    int colliders = 0;
    int triggers = 0;

    BenchWard() {
        // The process id in the name keeps two runs at once out of each other's folder.
        profile = std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(profile);
        EngineOptions options;
        options.profile_dir = profile;
        options.seed = 1;
        engine = std::make_unique<Engine>(options);
        auto built = std::make_unique<Scene>(*engine, "bench_ward");
        build(*built);
        // Moving the unique_ptr leaves the scene object where it was, so the nurse and girl
        // pointers set by build() stay valid. The single step then gets the first frame over with
        // outside the timed loops.
        scene = &engine->adopt_scene(std::move(built));
        engine->step(1.0 / 60.0);
    }
    ~BenchWard() {
        // The engine goes first, while its profile folder still exists; the error code keeps a
        // failed removal from throwing out of the destructor.
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }

    BoxCollider& box(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size, NavRole nav,
                     bool trigger) {
        auto& object = s.create_object(name);
        object.set_local_position(at);
        auto& collider = object.add_component<BoxCollider>();
        collider.set_size(size);
        collider.set_nav_role(nav);
        collider.set_trigger(trigger);
        ++colliders;
        triggers += trigger ? 1 : 0;
        return collider;
    }

    // A 30 by 20 floor; outer walls; six rooms along two sides of a corridor at z = 0, each with
    // beds, chairs and cupboards; trigger boxes at every door and along the corridor.
    void build(Scene& s) {
        // Centred at -0.1 and 0.2 thick, the floor has its top at y = 0, where the walls (centre
        // 1.5, height 3) begin.
        box(s, "lantai", {0, -0.1f, 0}, {30, 0.2f, 20}, NavRole::walkable, false);
        box(s, "dinding_utara", {0, 1.5f, 10}, {30, 3, 0.2f}, NavRole::obstacle, false);
        box(s, "dinding_selatan", {0, 1.5f, -10}, {30, 3, 0.2f}, NavRole::obstacle, false);
        box(s, "dinding_barat", {-15, 1.5f, 0}, {0.2f, 3, 20}, NavRole::obstacle, false);
        box(s, "dinding_timur", {15, 1.5f, 0}, {0.2f, 3, 20}, NavRole::obstacle, false);
        for (int room = 0; room < 6; ++room) {
            // Rooms are 10 wide: x0 is -15, -5 or 5 by room % 3, and side puts rooms 0 to 2 at
            // positive z, 3 to 5 at negative z.
            const float x0 = -15.0f + 5.0f * static_cast<float>(room % 3) * 2.0f;
            const float side = room < 3 ? 1.0f : -1.0f;
            const std::string name = "kamar_" + std::to_string(room);
            // The corridor wall of the room, with a door gap of 1.2.
            box(s, name + "_dinding_a", {x0 + 1.9f, 1.5f, side * 2}, {3.8f, 3, 0.2f}, NavRole::obstacle,
                false);
            box(s, name + "_dinding_b", {x0 + 8.1f, 1.5f, side * 2}, {3.8f, 3, 0.2f}, NavRole::obstacle,
                false);
            box(s, name + "_sekat", {x0 + 10, 1.5f, side * 6}, {0.2f, 3, 8}, NavRole::obstacle, false);
            // The door trigger is centred on x0 + 5, the middle of the opening that the two wall
            // pieces leave between x0 + 3.8 and x0 + 6.2.
            box(s, name + "_pintu", {x0 + 5, 1, side * 2}, {1.2f, 2, 0.4f}, NavRole::none, true);
            for (int i = 0; i < 34; ++i) {
                const float x = x0 + 0.8f + static_cast<float>(i % 6) * 1.5f;
                const float z = side * (3.5f + static_cast<float>(i / 6) * 1.1f);
                // With six items to a row, i % 3 == 2 picks the columns at x0 + 3.8 and x0 + 8.3.
                // Those are solid but not marked as obstacles, which leaves 23 obstacles among the
                // 34.
                const bool furniture = i % 3 != 2;
                box(s, name + "_barang_" + std::to_string(i), {x, 0.4f, z}, {0.6f, 0.8f, 0.5f},
                    furniture ? NavRole::obstacle : NavRole::none, false);
            }
            for (int i = 0; i < 8; ++i) {
                box(s, name + "_pemicu_" + std::to_string(i),
                    {x0 + 1 + static_cast<float>(i), 1, side * (4.5f + static_cast<float>(i % 4))}, {1, 2, 1},
                    NavRole::none, true);
            }
        }
        for (int i = 0; i < 10; ++i) {
            // 2 wide and 3 apart, these leave a gap of 1 between neighbours, so a walk down the
            // corridor keeps entering and leaving triggers.
            box(s, "Cube_lorong_" + std::to_string(i), {-13.5f + 3.0f * static_cast<float>(i), 1, 0},
                {2, 2, 3}, NavRole::none, true);
            auto& pillar = s.create_object("tiang_" + std::to_string(i));
            pillar.set_local_position({-13.5f + 3.0f * static_cast<float>(i), 1, 1.6f});
            pillar.add_component<CapsuleCollider>().set_radius(0.15f);
            ++colliders;
        }
        auto& player = s.create_object("player");
        player.set_local_position({-12, 0, -0.6f});
        nurse = &player.add_component<CharacterController>();
        ++colliders;
        auto& girl_object = s.create_object("cewek_penunggu_nenek");
        girl_object.set_local_position({-12, 0, 0.6f});
        girl = &girl_object.add_component<NavMeshAgent>();
        girl->set_speed(1.5f);
    }
};

// Built on the first call and kept until the program ends. Each benchmark calls it before its
// loop, so the building is not timed, but wherever one leaves the nurse or the girl is where the
// next finds them.
BenchWard& ward() {
    static BenchWard shared;
    return shared;
}

void configure(benchmark::internal::Benchmark* bench) {
    bench->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

// The look ray: 3 m from the nurse's eye, turning a little each time.
void PhysicsLookRay(benchmark::State& state) {
    BenchWard& w = ward();
    PhysicsWorld& physics = w.scene->system<PhysicsWorld>();
    const glm::vec3 eye = w.nurse->game_object().position() + glm::vec3(0, 1.6f, 0);
    float angle = 0.0f;
    int hits = 0;
    for (auto _ : state) {
        // A full turn takes about 628 rays. With the nurse at y = 0 a ray starts at 1.6 and sinks
        // about 0.6 over 3 m, ending above the furniture, whose tops are at 0.8.
        angle += 0.01f;
        const glm::vec3 look(std::cos(angle), -0.2f, std::sin(angle));
        auto hit = physics.raycast(eye, look, 3.0f);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = w.colliders;
    state.counters["triggers"] = w.triggers;
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(PhysicsLookRay)->Apply(configure);

// One frame of the nurse walking the corridor at 4 units/s: the controller's move and the trigger
// overlap update that follows the behaviours' updates.
void PhysicsMoveWithTriggerUpdate(benchmark::State& state) {
    BenchWard& w = ward();
    PhysicsWorld& physics = w.scene->system<PhysicsWorld>();
    GameObject& player = w.nurse->game_object();
    float direction = 1.0f;
    for (auto _ : state) {
        const float x = player.position().x;
        // The turn is tested before the move, so the nurse passes 12 by about one step at most (4
        // / 60, or 0.067). An unhindered crossing takes about 360 frames.
        if (x > 12.0f)
            direction = -1.0f;
        if (x < -12.0f)
            direction = 1.0f;
        w.nurse->move(glm::vec3(direction * 4.0f, -0.3f, 0.3f * std::sin(x)) / 60.0f);
        // The engine is not stepped in this loop, so the trigger update has to be called by hand
        // after the move.
        physics.after_updates(*w.scene);
    }
    state.counters["contacts"] = physics.contact_count();
}
BENCHMARK(PhysicsMoveWithTriggerUpdate)->Apply(configure);

// One frame of the girl walking between the rooms.
void PhysicsAgentStep(benchmark::State& state) {
    BenchWard& w = ward();
    const glm::vec3 ends[2] = {{12, 0, 5}, {-12, 0, -5}};
    int leg = 0;
    w.girl->set_destination(ends[leg]);
    for (auto _ : state) {
        // Without a path, leg flips between 0 and 1 and the girl is sent to the other end; the
        // pause keeps that request out of the step's time.
        if (!w.girl->has_path()) {
            state.PauseTiming();
            leg = 1 - leg;
            w.girl->set_destination(ends[leg]);
            state.ResumeTiming();
        }
        w.girl->step(1.0f / 60.0f);
    }
    state.counters["corners"] = static_cast<double>(w.girl->path_corners().size());
}
BENCHMARK(PhysicsAgentStep)->Apply(configure);

// Building the navigation mesh, as every load of the ward does.
void PhysicsNavMeshBuild(benchmark::State& state) {
    BenchWard& w = ward();
    NavigationWorld& navigation = w.scene->system<NavigationWorld>();
    for (auto _ : state)
        benchmark::DoNotOptimize(navigation.build());
}
BENCHMARK(PhysicsNavMeshBuild)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
