// The rate the clips' sounds are made at, as the window's sound output makes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::app {

// What the game's download (the whole content folder) and its texture set may weigh, in bytes (a
// megabyte is a million): what a phone's store and memory take without complaint.
inline constexpr std::uintmax_t content_budget_bytes = 60'000'000;
inline constexpr std::uintmax_t texture_budget_bytes = 24'000'000;

struct ContentCheckOptions {
    // The rate the clips' sounds are made at, as the window's sound output makes them.
    int sample_rate = 44100;
};

// Loads every content file the game or the autopilot reads, the way they read it: the scenes (with
// the materials and the clips they bind), the dialogue, every clip's sound (recipes made, OGG files
// decoded), the fonts through FreeType, the baked light's layout and maps, the surfaces' textures,
// the models the renderers name, the sprites, the game's settings and the autopilot's routes, and weighs
// the folder and its textures against their budgets. Returns what is wrong, one line for each problem,
// naming the file under the content folder, the place in it and the reason; nothing when all is well.
// Writes nothing: the stored progress the scenes use lives in memory only.
std::vector<std::string> find_content_problems(const std::filesystem::path& content_dir,
                                               const ContentCheckOptions& options = {});

}  // namespace velmora::app
