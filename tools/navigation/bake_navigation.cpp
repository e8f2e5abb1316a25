// Bakes the navigation mesh of every scene of the game's content that has one into
// content/navigation/<scene>.nav (engine/navigation/baked_nav_mesh.h), so that loading the scene
// reads it instead of building it. The same scenes give the same files, byte for byte.
//
//   velmora_bake_navigation [CONTENT_DIR]     (`make navigation` runs it on the game's content)

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora;

// A profile of its own, so that loading a scene (the splash writes the first launch's keys) never
// touches the player's.
class ScratchProfile {
public:
    ScratchProfile()
        : path_(fs::temp_directory_path() / ("velmora-bake-navigation-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchProfile() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

int bake(const fs::path& content) {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(content / "scenes")) {
        if (entry.path().extension() == ".json")
            scenes.push_back(entry.path().stem().string());
    }
    std::sort(scenes.begin(), scenes.end());
    ScratchProfile profile;
    for (const auto& name : scenes) {
        EngineOptions options;
        options.content_dir = content;
        options.profile_dir = profile.path();
        options.seed = 1;
        Engine engine(options);
        std::string error;
        if (!engine.load_scene_now(name, &error)) {
            std::cerr << "bake_navigation: " << error << "\n";
            return 1;
        }
        const auto* navigation = engine.scene()->find_system<NavigationWorld>();
        const auto file = baked_nav_mesh::file_for(content, name);
        if (!navigation) {
            std::error_code ignored;
            if (fs::remove(file, ignored))
                std::cout << "removed " << file.string() << ": the scene has no navigation now\n";
            continue;
        }
        const auto source = navigation->source();
        const auto tile = NavMesh::build_tile(source.geometry, source.settings, error);
        if (tile.empty()) {
            std::cerr << "bake_navigation: no mesh in scene '" << name << "': " << error << "\n";
            return 1;
        }
        const auto hash = baked_nav_mesh::source_hash(source.geometry, source.settings);
        if (!baked_nav_mesh::write(file, hash, tile, error)) {
            std::cerr << "bake_navigation: " << error << "\n";
            return 1;
        }
        std::cout << "wrote " << file.string() << " (" << tile.size() << " bytes, "
                  << source.geometry.triangle_count() << " triangles of colliders)\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path content = argc > 1 ? fs::path(argv[1]) : default_content_dir();
    return bake(content);
}
