// Layers are named.

#include "engine/core/layers.h"

#include <array>
#include <utility>

namespace velmora {
namespace {
// Translates between layer names and indices and recognizes tags, by searching two small fixed
// tables from the front. An index without a name still gets a printable one, while an unknown name
// gives no value.
constexpr std::array<std::pair<std::string_view, int>, 6> layer_table{{
    {"Default", layers::default_layer},
    {"Ignore Raycast", layers::ignore_raycast},
    {"UI", layers::ui},
    {"tangan", layers::tangan},
    {"barang", layers::barang},
    {"hantu", layers::hantu},
}};

constexpr std::array<std::string_view, 9> tag_table{"Untagged", "benda", "orang",  "Finish",    "pintu",
                                                    "lampu",    "batas", "Player", "MainCamera"};
}  // namespace

// The match is exact, including case: "UI" gives 5, "ui" gives nothing.
std::optional<int> layer_from_name(std::string_view name) {
    for (const auto& [layer_name_text, index] : layer_table) {
        if (layer_name_text == name)
            return index;
    }
    return std::nullopt;
}

std::string layer_name(int layer) {
    for (const auto& [layer_name_text, index] : layer_table) {
        if (index == layer)
            return std::string(layer_name_text);
    }
    // Index 3 gives "Layer 3", which layer_from_name does not turn back into 3.
    return "Layer " + std::to_string(layer);
}

// Also an exact match; "Untagged" counts as known, an empty tag does not.
bool is_known_tag(std::string_view tag) {
    for (auto known : tag_table) {
        if (known == tag)
            return true;
    }
    return false;
}

}  // namespace velmora
