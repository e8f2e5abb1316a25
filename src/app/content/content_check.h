// The rate the clips' sounds are made at, as the window's sound output makes them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::app {

struct ContentCheckOptions {
    // The rate the clips' sounds are made at, as the window's sound output makes them.
    int sample_rate = 44100;
};

// Loads every content file the game or the autopilot reads, the way they read it: the scenes (with
// the materials and the clips they bind), the dialogue, every clip's sound (recipes made, OGG files
// decoded), the fonts through FreeType, the baked light's layout and maps, the surfaces' textures,
// the models the renderers name, the sprites, the game's settings and the autopilot's routes. Returns what is
// wrong, one line for each problem, naming the file under the content folder, the place in it and the reason;
// nothing when all is well. Writes nothing: the stored progress the scenes use lives in memory only.
std::vector<std::string> find_content_problems(const std::filesystem::path& content_dir,
                                               const ContentCheckOptions& options = {});

}  // namespace velmora::app
