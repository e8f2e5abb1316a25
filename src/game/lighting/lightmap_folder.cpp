// The textures of one prepared lighting combination, as the bake leaves them in content/lightmaps/<folder>/.

#include "game/lighting/lightmap_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace velmora::game {
namespace {

// Gathers the PNG files of one lightmap folder, splits them into direction and colour slots by
// name, and pairs the slots by index. LightmapFolder::read checks the folder name before it
// touches the disk and hands back paths in natural order. sort_lightmaps keeps the order it is
// given, so the numbering in the file names decides which direction map meets which colour map.
// Both steps use the same two name tests, which keeps the capacity check in line with the sorting.
constexpr const char* folder_lightmap = "lightmaps";

bool peta_arah(const std::string& name) {
    return name.find("dir") != std::string::npos;
}
bool peta_warna(const std::string& name) {
    return name.find("light") != std::string::npos;
}

// One plain folder name: no separators, no parent steps, nothing that leaves content/lightmaps/.
bool nama_polos(const std::string& folder) {
    // The empty name needs its own test: std::all_of is true for an empty range, and the path
    // would then be the lightmaps folder itself.
    if (folder.empty() || folder == "." || folder == "..")
        return false;
    return std::all_of(folder.begin(), folder.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

// Walks both names with separate indexes, because runs of equal value can differ in length, as
// "01" and "1" do.
bool LightmapFolder::natural_less(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digit_a = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool digit_b = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (digit_a && digit_b) {
            std::size_t end_a = i;
            std::size_t end_b = j;
            while (end_a < a.size() && std::isdigit(static_cast<unsigned char>(a[end_a])))
                ++end_a;
            while (end_b < b.size() && std::isdigit(static_cast<unsigned char>(b[end_b])))
                ++end_b;
            std::string run_a = a.substr(i, end_a - i);
            std::string run_b = b.substr(j, end_b - j);
            // Strips leading zeros but keeps the last digit: "007" becomes "7", and "000", where
            // the search finds nothing, becomes "0".
            run_a.erase(0, std::min(run_a.find_first_not_of('0'), run_a.size() - 1));
            run_b.erase(0, std::min(run_b.find_first_not_of('0'), run_b.size() - 1));
            // Without leading zeros the longer run is the larger number, so "9" sorts before "10".
            // Comparing text also means a long run cannot overflow an integer.
            if (run_a.size() != run_b.size())
                return run_a.size() < run_b.size();
            if (run_a != run_b)
                return run_a < run_b;
            i = end_a;
            j = end_b;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one name is used up here, so the one with nothing left comes first.
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Reached when only leading zeros can differ: "map-01" goes before "map-1", which gives the
    // sort a definite order.
    return a < b;
}

std::string LightmapFolder::read(const std::filesystem::path& content_dir, const std::string& folder,
                                 std::vector<std::string>& textures) {
    if (!nama_polos(folder))
        return "'" + folder + "' is not a lightmap folder name (letters, digits, '_' and '-' only)";
    const auto path = content_dir / folder_lightmap / folder;
    std::error_code code;
    if (!std::filesystem::is_directory(path, code))
        return "lightmap folder " + path.string() + " does not exist";

    std::vector<std::string> names;
    // If the folder cannot be opened, the iterator equals the end iterator, the body is skipped
    // and the error stays in code for the check below.
    for (const auto& entry : std::filesystem::directory_iterator(path, code)) {
        if (entry.is_regular_file(code) && entry.path().extension() == ".png")
            names.push_back(entry.path().filename().string());
    }
    if (code)
        return "lightmap folder " + path.string() + " cannot be read: " + code.message();
    std::sort(names.begin(), names.end(), natural_less);

    // A name with both words counts in both totals, just as it takes a slot of each kind later.
    // Twelve of a kind pass, thirteen are refused.
    const auto arah = std::count_if(names.begin(), names.end(), peta_arah);
    const auto warna = std::count_if(names.begin(), names.end(), peta_warna);
    if (arah > static_cast<long>(kapasitas_lightmap) || warna > static_cast<long>(kapasitas_lightmap)) {
        return "lightmap folder " + path.string() + " has " + std::to_string(arah) + " direction maps and " +
               std::to_string(warna) + " colour maps; a set holds at most " +
               std::to_string(kapasitas_lightmap) + " of each";
    }
    // The caller's list is changed only after the checks above, so an error return leaves it as it
    // was.
    textures.clear();
    for (const auto& name : names)
        textures.push_back((std::filesystem::path(folder_lightmap) / folder / name).generic_string());
    return {};
}

SortedLightmaps sort_lightmaps(const std::vector<std::string>& folder) {
    SortedLightmaps sorted;
    // Both arrays get their full length at once; slots that no texture fills stay empty strings,
    // and the counters tell how many are used.
    sorted.dir.assign(kapasitas_lightmap, {});
    sorted.color.assign(kapasitas_lightmap, {});
    for (const auto& texture : folder) {
        // The rule reads the texture's own name, not the folder it sits in.
        const auto slash = texture.find_last_of('/');
        // Testing the whole path would make every texture from read a colour map, since
        // "lightmaps" itself contains "light".
        const std::string name = slash == std::string::npos ? texture : texture.substr(slash + 1);
        if (peta_arah(name) && sorted.jml_dir < static_cast<int>(kapasitas_lightmap))
            sorted.dir[static_cast<std::size_t>(sorted.jml_dir++)] = texture;
        if (peta_warna(name) && sorted.jml_col < static_cast<int>(kapasitas_lightmap))
            sorted.color[static_cast<std::size_t>(sorted.jml_col++)] = texture;
    }
    return sorted;
}

std::vector<LightmapPair> build_lightmap_set(const std::vector<std::string>& dir,
                                             const std::vector<std::string>& color) {
    // The direction array sets the length: surplus colours are ignored, and missing ones leave the
    // entry's colour at its default.
    std::vector<LightmapPair> set(dir.size());
    for (std::size_t i = 0; i < dir.size(); ++i) {
        set[i].direction = dir[i];
        if (i < color.size())
            set[i].color = color[i];
    }
    return set;
}

}  // namespace velmora::game
