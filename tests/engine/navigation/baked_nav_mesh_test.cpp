// Tests of src/engine/navigation/baked_nav_mesh.h: A content scene's navigation mesh, made ahead by the...

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/box_collider.h"
#include "support/content_fixture.h"

// A content scene's navigation mesh comes from content/navigation/<scene>.nav when that file was
// baked from the colliders the scene has; otherwise the load builds it and says so.
namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// An unopened file reads as empty, the same as a file of no bytes.
std::vector<unsigned char> bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log's lines from `first` on that hold the fragment.
int said_since(const Log& log, std::size_t first, const std::string& fragment) {
    // Counts lines, not occurrences: a line that holds the fragment twice still adds one.
    int count = 0;
    for (std::size_t i = first; i < log.recent().size(); ++i)
        count += log.recent()[i].find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// The stream is a temporary, so it is flushed and closed at the end of this statement and the file
// is whole when a scene load reads it next.
void write_bytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Loads each scene of the real content directory in an engine of its own, then builds the tile
// again from the geometry that scene reports and compares it with the stored one. It therefore
// fails when colliders, settings or the build itself change without the files being baked again.
TEST(BakedNavMeshTest, EveryContentSceneLoadsTheMeshItWouldBuildFromItsCommittedFile) {
    int baked = 0;
    for (const auto& entry : fs::directory_iterator(default_content_dir() / "scenes")) {
        const std::string name = entry.path().stem().string();
        // Declared before the engine, so it is destroyed after it and the profile directory
        // outlasts its user.
        TempDir profile;
        EngineOptions options;
        options.profile_dir = profile.path();
        options.seed = 1;
        Engine engine(options);
        ASSERT_TRUE(engine.load_scene_now(name)) << name;
        auto* navigation = engine.scene()->find_system<NavigationWorld>();
        // A scene with no navigation system needs no file and is passed over; the count after the
        // loop keeps the test from passing when that is true of them all.
        if (!navigation)
            continue;
        const auto file = baked_nav_mesh::file_for(engine.content_dir(), name);
        EXPECT_TRUE(navigation->mesh_was_baked())
            << file << " is missing or stale: run `make navigation` (or python3 tools/ward/make_scenes.py) "
            << "and commit content/navigation/";
        EXPECT_FALSE(engine.log().contains("navigation:"));
        // Byte for byte what a build gives now, so a baked ward walks exactly as a built one.
        const auto source = navigation->source();
        std::string error;
        const auto tile = NavMesh::build_tile(source.geometry, source.settings, error);
        std::string why_not;
        // The reader is given the hash of the present colliders and settings, so a stale file
        // yields nothing and leaves its reason in why_not.
        const auto stored = baked_nav_mesh::read(
            file, baked_nav_mesh::source_hash(source.geometry, source.settings), why_not);
        ASSERT_TRUE(stored) << why_not;
        EXPECT_EQ(*stored, tile) << file << " differs from a fresh build: run `make navigation`";
        ++baked;
    }
    EXPECT_GE(baked, 1) << "the ward has navigation";
}

// A floor and a wall with a gap: a route from one side to the other goes through it.
constexpr const char* room = R"({"scene": "kamar", "objects": [
    {"id": 1, "name": "lantai", "components": [{"type": "BoxCollider", "size": [10, 0.2, 8], "center": [0, -0.1, 0], "nav": "walkable"}]},
    {"id": 2, "name": "dinding", "position": [0, 1, 1], "components": [{"type": "BoxCollider", "size": [0.2, 2, 6], "nav": "obstacle"}]}
]})";

// One way a baked file can be bad. The name becomes the end of the test's name, and said is the
// text expected right after "is" in the log line.
struct BadFile {
    const char* name;
    // Turns a good file's bytes into the bad one; an empty result leaves no file at all.
    std::function<std::vector<unsigned char>(std::vector<unsigned char>)> spoil;
    const char* said;
};

// Joins the content fixture, which gives each case a content directory and an engine, with the
// parameter that says how to spoil the file.
class BadBakedFileTest : public ContentTest, public ::testing::WithParamInterface<BadFile> {};

// Bakes a good file, proves that a load uses it, spoils it and loads again. The last load must
// still succeed, with a mesh built on the spot and one line that gives the reason.
TEST_P(BadBakedFileTest, TheLoadBuildsTheMeshAndSaysWhy) {
    write_scene("kamar", room);
    const auto file = baked_nav_mesh::file_for(content_.path(), "kamar");
    {
        // A good file first, from the scene as it is.
        ASSERT_TRUE(engine().load_scene_now("kamar"));
        // The first load supplies the very geometry and settings that the hash is taken from, so
        // the file written below matches the scene.
        const auto source = engine().scene()->find_system<NavigationWorld>()->source();
        std::string error;
        const auto tile = NavMesh::build_tile(source.geometry, source.settings, error);
        ASSERT_TRUE(baked_nav_mesh::write(file, baked_nav_mesh::source_hash(source.geometry, source.settings),
                                          tile, error))
            << error;
        // Without this second load, a file that was refused from the start would make the later
        // check for a built mesh pass for the wrong reason.
        ASSERT_TRUE(engine().load_scene_now("kamar"));
        ASSERT_TRUE(engine().scene()->find_system<NavigationWorld>()->mesh_was_baked());
    }
    const auto spoiled = GetParam().spoil(bytes_of(file));
    // The bytes are read before the file goes. Removing it in each case is what makes an empty
    // result mean a missing file.
    fs::remove(file);
    if (!spoiled.empty())
        write_bytes(file, spoiled);
    // Marked after the good loads: the first of them ran before the file was written and may have
    // logged a line of the same kind, which would spoil the exact counts below.
    const std::size_t before = engine().log().recent().size();
    ASSERT_TRUE(engine().load_scene_now("kamar"));
    auto& navigation = *engine().scene()->find_system<NavigationWorld>();
    EXPECT_FALSE(navigation.mesh_was_baked());
    EXPECT_EQ(said_since(engine().log(), before,
                         std::string("navigation: ") + file.string() + " is " + GetParam().said),
              1)
        << engine().log().recent().back();
    EXPECT_EQ(said_since(engine().log(), before, "`make navigation` bakes it again"), 1);
    // The wall is 6 deep about z = 1, so it spans z -2 to 4, while the floor spans -4 to 4. The
    // way from x = -3 to x = 3 must use the gap from z = -4 to -2.
    EXPECT_TRUE(navigation.is_reachable({-3, 0, 0}, {3, 0, 0})) << "the built mesh works";
}

// The last argument names the tests. GoogleTest wants those names unique and free of spaces, so
// two cases may share the text "damaged" but not a name.
INSTANTIATE_TEST_SUITE_P(
    Files, BadBakedFileTest,
    ::testing::Values(BadFile{"missing", [](auto) { return std::vector<unsigned char>{}; }, "missing"},
                      BadFile{"stale",
                              [](auto bytes) {
                                  // One flipped bit leaves the length and the remaining bytes
                                  // good, so the hash is the sole reason to refuse the file.
                                  bytes[8] ^= 1;  // the hash of the colliders it was made from
                                  return bytes;
                              },
                              "stale"},
                      BadFile{"damaged",
                              [](auto bytes) {
                                  // Changes a byte in the middle and keeps the length, so a check
                                  // of the size alone would not notice it.
                                  bytes[bytes.size() / 2] ^= 0x40;
                                  return bytes;
                              },
                              "damaged"},
                      BadFile{"cut_short",
                              [](auto bytes) {
                                  // Needs a file of more than 100 bytes, since the size is
                                  // unsigned and would wrap around below that.
                                  bytes.resize(bytes.size() - 100);
                                  return bytes;
                              },
                              "damaged"},
                      BadFile{"another_format",
                              [](auto bytes) {
                                  // The bytes before this one stay as they were, which keeps this
                                  // case apart from the file that is no navigation mesh at all.
                                  bytes[4] = 99;
                                  return bytes;
                              },
                              "of another format"},
                      BadFile{"not_one_at_all",
                              [](auto) {
                                  return std::vector<unsigned char>{'{', '}', '\n'};
                              },
                              "not a navigation mesh file"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The scene file changes after the bake while the baked file stays untouched, so it is the scene's
// side of the hash that differs. The second half checks that a scene with no content file stays
// silent.
TEST_F(ContentTest, AFileMadeBeforeAColliderMovedIsStaleAndASceneMadeInCodeNeedsNone) {
    write_scene("kamar", room);
    ASSERT_TRUE(engine().load_scene_now("kamar"));
    const auto source = engine().scene()->find_system<NavigationWorld>()->source();
    std::string error;
    const auto file = baked_nav_mesh::file_for(content_.path(), "kamar");
    ASSERT_TRUE(baked_nav_mesh::write(file, baked_nav_mesh::source_hash(source.geometry, source.settings),
                                      NavMesh::build_tile(source.geometry, source.settings, error), error));
    std::string moved = room;
    // The text replaced is 9 characters long and occurs once in the room, as the wall's position.
    // The wall moves from z = 1 to z = 2, and the baked file no longer matches.
    moved.replace(moved.find("[0, 1, 1]"), 9, "[0, 1, 2]");
    write_scene("kamar", moved);
    std::size_t before = engine().log().recent().size();
    ASSERT_TRUE(engine().load_scene_now("kamar"));
    EXPECT_FALSE(engine().scene()->find_system<NavigationWorld>()->mesh_was_baked());
    EXPECT_EQ(said_since(engine().log(), before, "is stale"), 1);

    // A scene built in code (a test's) has no file to read and no line to write.
    before = engine().log().recent().size();
    auto built = std::make_unique<Scene>(engine(), "made_in_code");
    auto& floor = built->create_object("lantai");
    auto& ground = floor.add_component<BoxCollider>();
    ground.set_size({10, 0.2f, 10});
    // The role is set before the scene is adopted, because the mesh is checked straight afterwards
    // with no frame in between.
    ground.set_nav_role(NavRole::walkable);
    engine().adopt_scene(std::move(built));
    EXPECT_TRUE(engine().scene()->system<NavigationWorld>().has_mesh());
    EXPECT_EQ(said_since(engine().log(), before, "navigation:"), 0) << engine().log().recent().back();
}

}  // namespace
}  // namespace velmora::testing
