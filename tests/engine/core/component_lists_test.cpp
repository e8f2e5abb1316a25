// Tests of src/engine/core/component_lists.h: The components of each kind that sit on objects active in...

#include <vector>

#include "engine/components/camera.h"
#include "engine/components/light.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"
#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

// The scene's lists of components by kind: what find_component(s) answer without walking the scene.
namespace velmora::testing {
namespace {

using ComponentListsTest = EngineTest;

// Gives one entry per component, not per object, so an owner with two of the kind appears twice in
// a row. Comparing owners checks both the contents of a list and its order.
template <class T>
std::vector<GameObject*> owners(const Scene& scene) {
    std::vector<GameObject*> objects;
    for (auto* component : scene.find_components<T>())
        objects.push_back(&component->game_object());
    return objects;
}

TEST_F(ComponentListsTest, ComponentsComeInSceneOrderAndAnObjectActivatedAgainTakesItsOwnPlace) {
    auto& scene = new_scene();
    auto& a = scene.create_object("a");
    auto& b = scene.create_object("b");
    auto& c = scene.create_object("c");
    for (auto* object : {&c, &a, &b})  // added out of order on purpose
        object->add_component<Camera>();
    auto& second_on_b = b.add_component<Camera>();
    start();
    using List = std::vector<GameObject*>;
    // The cameras were added to c, a, b and then b again, yet the list follows the order in which
    // the objects were created.
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (List{&a, &b, &b, &c}));
    // Index 0 is a's camera, 1 and 2 are b's two, and 3 is c's, so index 2 must be the one b
    // received last.
    EXPECT_EQ(engine_.scene()->find_components<Camera>()[2], &second_on_b)
        << "an object's components keep the order they were added in";

    a.set_active(false);
    b.set_active(false);
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (List{&c}));
    // b comes back before a on purpose: a list ordered by time of activation would give c, b, b,
    // a.
    b.set_active(true);
    a.set_active(true);
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (List{&a, &b, &b, &c})) << "not at the end of the list";
    // An object made while the scene is running is listed straight away, with no frame in between.
    auto& d = scene.create_object("d");
    d.add_component<Camera>();
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (List{&a, &b, &b, &c, &d}));
}

TEST_F(ComponentListsTest, OnlyObjectsActiveInTheHierarchyAreListedEnabledOrNot) {
    auto& scene = new_scene();
    auto& room = scene.create_object("room");
    auto& lamp = scene.create_object("lamp", 0, &room);
    lamp.add_component<Light>();
    auto& hidden = scene.create_object("hidden");
    // The false makes the object start out inactive, so its light stays off the list until
    // set_active(true) further down.
    hidden.set_initial_state("Untagged", 0, false, {}, {1, 0, 0, 0}, {1, 1, 1});
    hidden.add_component<Light>();
    auto& off = scene.create_object("off");
    // Here the component is disabled but its object stays active, the opposite case to hidden.
    // Code that walks the list has to check enabled() itself if it matters.
    off.add_component<Light>().set_enabled(false);
    start();
    using List = std::vector<GameObject*>;
    EXPECT_EQ(owners<Light>(*engine_.scene()), (List{&lamp, &off})) << "a disabled light is still listed";
    room.set_active(false);
    EXPECT_EQ(owners<Light>(*engine_.scene()), (List{&off})) << "a child of an inactive parent is not active";
    EXPECT_EQ(engine_.scene()->find_component<Light>(), off.get_component<Light>());
    hidden.set_active(true);
    // hidden was switched on first, but lamp still comes ahead of it, as it was created earlier.
    room.set_active(true);
    EXPECT_EQ(owners<Light>(*engine_.scene()), (List{&lamp, &hidden, &off}));
    // Re-parenting under an inactive object takes it out too.
    room.set_active(false);
    // hidden's own flag is still on. It drops out because room, now its parent, is inactive, so a
    // change of parent must update the lists just as set_active does.
    hidden.set_parent(&room);
    EXPECT_EQ(owners<Light>(*engine_.scene()), (List{&off}));
}

TEST_F(ComponentListsTest, AKindIsItsClassOrAnyBaseAndMixedTypesStayInSceneOrder) {
    auto& scene = new_scene();
    auto& wall = scene.create_object("wall");
    wall.add_component<BoxCollider>();
    auto& nurse = scene.create_object("nurse");
    nurse.add_component<CapsuleCollider>();
    nurse.add_component<Probe>();
    auto& door = scene.create_object("door");
    door.add_component<BoxCollider>();
    auto& button = scene.create_object("button");
    button.add_component<Button>();
    start();
    using List = std::vector<GameObject*>;
    EXPECT_EQ(owners<Collider>(*engine_.scene()), (List{&wall, &nurse, &door}));
    EXPECT_EQ(owners<BoxCollider>(*engine_.scene()), (List{&wall, &door}));
    EXPECT_EQ(owners<Behaviour>(*engine_.scene()), (List{&nurse}));
    // Three colliders, one Probe and one Button make five; the nurse counts twice.
    EXPECT_EQ(owners<Component>(*engine_.scene()).size(), 5u);
    EXPECT_EQ(nurse.get_component<Collider>(), nurse.get_component<CapsuleCollider>());
    EXPECT_EQ(nurse.get_component<BoxCollider>(), nullptr);
    // The two are compared as Button pointers because the PointerHandler part of a Button may lie
    // at another address than the Button itself. The cast back is right only if the lookup
    // returned a properly adjusted pointer.
    EXPECT_EQ(static_cast<Button*>(button.get_component<PointerHandler>()), button.get_component<Button>())
        << "an interface beside Component is found on the object too";
    EXPECT_EQ(nurse.get_component<PointerHandler>(), nullptr);
}

TEST_F(ComponentListsTest, AnObjectActivatedMidFrameIsFoundAtOnceAndOneDestroyedGoesAtTheFrameEnd) {
    auto& scene = new_scene();
    auto& ghost = scene.create_object("ghost");
    ghost.set_initial_state("Untagged", 0, false, {}, {1, 0, 0, 0}, {1, 1, 1});
    ghost.add_component<Camera>();
    auto& shadow = scene.create_object("shadow", 0, &ghost);
    shadow.add_component<Camera>();
    auto& watcher = scene.create_object("watcher").add_component<Probe>();
    start();
    std::vector<std::size_t> seen;
    // The lookups run inside an update, in the middle of a frame, because the moment at which a
    // change becomes visible is what is being tested.
    watcher.on_update = [&] {
        if (watcher.updates == 1) {
            ghost.set_active(true);
            // Finds 2 at once: the ghost's camera and that of its child shadow, which was held
            // back just by its inactive parent.
            seen.push_back(engine_.scene()->find_components<Camera>().size());
        } else if (watcher.updates == 2) {
            engine_.scene()->destroy(&ghost);
            // Still 2, as a destroyed object stays listed for the rest of its frame.
            seen.push_back(engine_.scene()->find_components<Camera>().size());
        }
    };
    step();
    step();
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 2})) << "destroying waits for the end of the frame";
    EXPECT_TRUE(engine_.scene()->find_components<Camera>().empty()) << "the children go with it";
    EXPECT_EQ(engine_.scene()->find("ghost"), nullptr);
    ghost.set_active(true);  // a stale reference: allocated, never listed again
    EXPECT_TRUE(engine_.scene()->find_components<Camera>().empty());
}

TEST_F(ComponentListsTest, AComponentAddedDuringAWalkJoinsTheNextLookupInItsObjectsPlace) {
    auto& scene = new_scene();
    auto& a = scene.create_object("a");
    a.add_component<Probe>();
    auto& b = scene.create_object("b");
    b.add_component<Probe>();
    start();
    std::vector<std::string> walked;
    // The loop body adds components of the very kind being walked. If the lookup returned the live
    // list, these additions could invalidate the loop's iterators or make it visit the new probes.
    for (auto* probe : engine_.scene()->find_components<Probe>()) {
        walked.push_back(probe->game_object().name());
        if (&probe->game_object() == &a) {
            // Added before the walk reaches b, and yet b is visited once, with its first probe.
            b.add_component<Probe>();
            a.add_component<Probe>();
            engine_.scene()->create_object("c").add_component<Probe>();
        }
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b"})) << "the walk is over a copy";
    std::vector<std::string> after;
    for (auto* probe : engine_.scene()->find_components<Probe>())
        after.push_back(probe->game_object().name());
    // The additions went to b, a and then c, but each lands with its own object, so a's two probes
    // still lead.
    EXPECT_EQ(after, (std::vector<std::string>{"a", "a", "b", "b", "c"}));
}

TEST_F(ComponentListsTest, AKindFirstAskedForWhileTheSceneLoadsIsKeptRightFromThen) {
    auto& scene = new_scene();
    auto& shown = scene.create_object("shown");
    shown.add_component<Camera>();
    auto& hidden = scene.create_object("hidden");
    hidden.set_initial_state("Untagged", 0, false, {}, {1, 0, 0, 0}, {1, 1, 1});
    hidden.add_component<Camera>();
    // Asking this early is the point of the test: an answer remembered from here would be empty.
    // Loading must then bring in the shown camera, and set_active the hidden one.
    EXPECT_EQ(scene.find_component<Camera>(), nullptr) << "nothing is active before the scene is loaded";
    start();
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (std::vector<GameObject*>{&shown}));
    hidden.set_active(true);
    EXPECT_EQ(owners<Camera>(*engine_.scene()), (std::vector<GameObject*>{&shown, &hidden}));
}

TEST_F(ComponentListsTest, FindByNameSeesObjectsMadeAndDestroyedWhileThePlayGoesOn) {
    auto& scene = new_scene();
    auto& old_lamp = scene.create_object("lamp");
    start();
    auto& new_lamp = engine_.scene()->create_object("lamp");
    // With two objects of the same name, the one created first is found.
    EXPECT_EQ(engine_.scene()->find("lamp"), &old_lamp);
    engine_.scene()->destroy(&old_lamp);
    // Destruction waits for the end of the frame, so a step is needed before the name can pass to
    // the second lamp.
    step();
    EXPECT_EQ(engine_.scene()->find("lamp"), &new_lamp);
    EXPECT_EQ(engine_.scene()->find("Lamp"), nullptr) << "names are compared exactly";
}

}  // namespace
}  // namespace velmora::testing
