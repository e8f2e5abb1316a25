// A stale reference stays safe to use.

#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

using SceneObjectsTest = EngineTest;

// Runs small scenes through the engine to pin down how objects and their components behave: lookup
// by name, activity through parents, deferred destruction, lifecycle order, transforms and traced
// changes. Objects and probes are made before start(), which wakes the active ones, and step()
// then runs frames. An object's effective activity depends on its own flag and those of its
// parents, and lookup and lifecycle both follow that combined state.
TEST_F(SceneObjectsTest, FindReturnsTheFirstActiveObjectOfThatNameInSceneOrder) {
    auto& scene = new_scene();
    auto& first = scene.create_object("lamp");
    auto& second = scene.create_object("lamp");
    auto& room = scene.create_object("room");
    auto& third = scene.create_object("lamp", 0, &room);
    start();
    EXPECT_EQ(engine_.scene()->find("lamp"), &first);
    first.set_active(false);
    EXPECT_EQ(engine_.scene()->find("lamp"), &second);
    second.set_active(false);
    room.set_active(false);
    EXPECT_EQ(engine_.scene()->find("lamp"), nullptr) << "a child of an inactive parent is not active";
    // The two earlier lamps are still off, so the one in the room is now the first active match.
    room.set_active(true);
    EXPECT_EQ(engine_.scene()->find("lamp"), &third);
    EXPECT_EQ(engine_.scene()->find("nothing"), nullptr);
}

TEST_F(SceneObjectsTest, ActiveInHierarchyNeedsEveryParentActive) {
    auto& scene = new_scene();
    auto& a = scene.create_object("a");
    auto& b = scene.create_object("b", 0, &a);
    auto& c = scene.create_object("c", 0, &b);
    start();
    b.set_active(false);
    EXPECT_TRUE(a.active_in_hierarchy());
    EXPECT_FALSE(c.active_in_hierarchy());
    // The object's own flag is untouched by its parent, which is why c comes back below without
    // being set itself.
    EXPECT_TRUE(c.active_self());
    b.set_active(true);
    EXPECT_TRUE(c.active_in_hierarchy());
}

TEST_F(SceneObjectsTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    auto& scene = new_scene();
    auto& parent = scene.create_object("parent");
    auto& child = scene.create_object("child", 0, &parent);
    auto& watcher = scene.create_object("watcher").add_component<Probe>();
    start();
    bool seen_during_frame = false;
    // Runs inside the frame. The child is looked up right after its parent's destroy call and must
    // still be found, because removal waits for the end of the frame.
    watcher.on_update = [&] {
        if (engine_.scene()->find("parent")) {
            engine_.scene()->destroy(&parent);
            seen_during_frame = engine_.scene()->find("child") != nullptr;
        }
    };
    step();
    EXPECT_TRUE(seen_during_frame);
    EXPECT_EQ(engine_.scene()->find("parent"), nullptr);
    EXPECT_EQ(engine_.scene()->find("child"), nullptr);
    // The reference is still readable after the object has left the scene; the object only reports
    // itself destroyed, and switching it on does not bring it back.
    EXPECT_TRUE(child.is_destroyed());
    // A stale reference stays safe to use.
    child.set_active(true);
    EXPECT_FALSE(child.active_in_hierarchy());
}

TEST_F(SceneObjectsTest, LifecycleIsAwakeOnLoadThenStartBeforeTheFirstUpdate) {
    auto& scene = new_scene();
    auto& shown = scene.create_object("shown").add_component<Probe>();
    auto& hidden_object = scene.create_object("hidden");
    // The false makes this object inactive before the scene starts, so its probe has not been
    // awake yet when start() returns.
    hidden_object.set_initial_state("Untagged", 0, false, {}, {1, 0, 0, 0}, {1, 1, 1});
    auto& hidden = hidden_object.add_component<Probe>();
    auto& disabled = scene.create_object("disabled").add_component<Probe>();
    disabled.set_enabled(false);
    start();
    EXPECT_EQ(shown.events, (std::vector<std::string>{"awake", "enable"}));
    EXPECT_TRUE(hidden.events.empty()) << "awake waits until the object is first active";
    // A disabled behaviour on an active object still gets awake, but neither enable nor start
    // until it is enabled.
    EXPECT_EQ(disabled.events, (std::vector<std::string>{"awake"}));
    step();
    EXPECT_EQ(shown.events.back(), "start");
    EXPECT_EQ(shown.updates, 1);
    EXPECT_EQ(disabled.updates, 0);
    // Activation delivers awake and enable within the call; the first update waits for the next
    // step.
    hidden_object.set_active(true);
    EXPECT_EQ(hidden.events, (std::vector<std::string>{"awake", "enable"}));
    step();
    EXPECT_EQ(hidden.updates, 1);
    disabled.set_enabled(true);
    step();
    EXPECT_EQ(disabled.events, (std::vector<std::string>{"awake", "enable", "start"}));
}

TEST_F(SceneObjectsTest, UpdatesRunInSceneOrder) {
    auto& scene = new_scene();
    std::vector<std::string> order;
    for (const char* name : {"first", "second", "third"}) {
        auto& probe = scene.create_object(name).add_component<Probe>();
        // name is captured by value because the loop variable changes, order by reference because
        // the callbacks all append to the same list.
        probe.on_update = [&order, name] {
            order.push_back(name);
        };
    }
    start();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(SceneObjectsTest, WorldTransformFollowsParentsAndRejectsNonFiniteValues) {
    auto& scene = new_scene();
    auto& parent = scene.create_object("parent");
    auto& child = scene.create_object("child", 0, &parent);
    start();
    // Scale, then rotation, then translation: the child's (0,0,1) doubles to (0,0,2), turns 90
    // degrees about y to (2,0,0), and the parent's offset makes it (3,0,0).
    parent.set_local_position({1, 0, 0});
    parent.set_local_euler({0, 90, 0});
    parent.set_local_scale({2, 2, 2});
    child.set_local_position({0, 0, 1});
    const glm::vec3 world = child.position();
    EXPECT_NEAR(world.x, 3.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    // Sets a world position under a rotated and scaled parent, so it must be converted to a local
    // one for the read-back to agree.
    child.set_position({5, 1, 5});
    EXPECT_NEAR(child.position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(child.position().y, 1.0f, 1e-5f);
    const auto serial = child.transform_serial();
    // A NaN position is refused with a log entry, and the unchanged serial shows that the old
    // transform was kept.
    child.set_local_position({NAN, 0, 0});
    EXPECT_EQ(child.transform_serial(), serial);
    EXPECT_TRUE(engine_.log().contains("non-finite position"));
    parent.set_local_position({0, 0, 0});
    EXPECT_NE(child.transform_serial(), serial) << "a parent's move changes the child's world transform";
}

TEST_F(SceneObjectsTest, EulerAnglesRoundTrip) {
    for (glm::vec3 degrees : {glm::vec3(0, 180, 0), glm::vec3(10, 20, 30), glm::vec3(-2.483f, 268.43f, 0)}) {
        const glm::quat q = quat_from_euler_degrees(degrees);
        const glm::quat back = quat_from_euler_degrees(euler_degrees_from_quat(q));
        // Different angles can describe the same rotation, so the quaternions are compared. q and
        // -q are also the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

TEST_F(SceneObjectsTest, TagLayerAndActivityChangesAreTraced) {
    auto& scene = new_scene();
    auto& telepon = scene.create_object("telepon", 7);
    start();
    telepon.set_tag("benda");
    telepon.set_layer(layers::hantu);
    telepon.set_active(false);
    const auto& events = engine_.trace().recorded();
    // Guards the index arithmetic below: size() is unsigned, and subtracting 3 from less would
    // wrap around.
    ASSERT_GE(events.size(), 3u);
    // Counted from the end, since starting the scene may have recorded events of its own. The
    // three calls leave tag, layer and deactivated in that order.
    const auto& tag = events[events.size() - 3];
    EXPECT_EQ(tag.kind, "tag");
    EXPECT_EQ(tag.object, "telepon");
    EXPECT_EQ(tag.id, 7);
    EXPECT_EQ(tag.detail["tag"], "benda");
    // The layer is set through a constant but traced by its name.
    EXPECT_EQ(events[events.size() - 2].detail["layer"], "hantu");
    EXPECT_EQ(events.back().kind, "deactivated");
}

}  // namespace
}  // namespace velmora::testing
