// What the nurse can look at and use in the ward, as one table.

#include "game/interaction/interaction_table.h"

#include <nlohmann/json.hpp>

namespace velmora::game {

bool InteractionRow::matches(std::string_view scene_name) const {
    if (match == NameMatch::exact)
        return scene_name == name;
    // The row's name is sought inside the scene name, not the reverse: "nampan_obat" matches
    // "nampan_obat_2" but not "nampan". Case counts.
    return scene_name.find(name) != std::string_view::npos;
}

// The result points into the caller's rows, so it is valid only as long as they are.
const InteractionRow* first_match(std::span<const InteractionRow> rows, std::string_view scene_name) {
    for (const InteractionRow& row : rows) {
        if (row.matches(scene_name))
            return &row;
    }
    return nullptr;
}

std::string interactions_json(std::span<const InteractionRow> rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InteractionRow& row = rows[i];
        // ordered_json keeps the keys as written here; plain json would sort them and put "look"
        // first.
        const nlohmann::ordered_json line = {
            {"match", row.match == NameMatch::exact ? "exact" : "contains"},
            {"name", std::string(row.name)},
            {"look", row.look != nullptr ? "own" : "prompt"},
            {"press", row.press != nullptr},
        };
        // No comma follows the last row, and an empty table still gives a valid empty array.
        out += "  " + line.dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

}  // namespace velmora::game
