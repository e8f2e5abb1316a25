// The textures of one prepared lighting combination, as the bake leaves them in content/lightmaps/<folder>/.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/components/lightmap_set.h"

namespace velmora::game {

// A baked lightmap set holds at most this many direction maps and as many colour maps.
inline constexpr std::size_t kapasitas_lightmap = 12;

// The textures of one prepared lighting combination, as the bake leaves them in
// content/lightmaps/<folder>/. A texture is a PNG file; its name says what it is: "dir" a direction map,
// "light" a colour map (case-sensitive).
struct LightmapFolder {
    // Reads the folder's PNG textures in natural name order ("Lightmap-10" after "Lightmap-9") as paths
    // relative to the content folder. Returns "" or what is wrong: a folder name that is not one plain
    // name, a missing folder, or more maps of one kind than a set holds.
    static std::string read(const std::filesystem::path& content_dir, const std::string& folder,
                            std::vector<std::string>& textures);
    // Natural order of two texture names: runs of digits compare by value.
    static bool natural_less(const std::string& a, const std::string& b);
};

// The direction and colour maps sorted out of one folder, each array of `kapasitas_lightmap` slots.
struct SortedLightmaps {
    std::vector<std::string> dir;
    std::vector<std::string> color;
    int jml_dir = 0;
    int jml_col = 0;
};

// Sorts a folder by the naming rule: a name with "dir" fills the next direction slot, one with "light"
// the next colour slot, one with both goes into both and one with neither is skipped. Maps past the
// capacity are dropped (a folder read by LightmapFolder never has them).
SortedLightmaps sort_lightmaps(const std::vector<std::string>& folder);

// One entry per slot of the direction array: entry i pairs direction map i with colour map i; a slot
// without a texture gives an empty name.
std::vector<LightmapPair> build_lightmap_set(const std::vector<std::string>& dir,
                                             const std::vector<std::string>& color);

}  // namespace velmora::game
