// The look ray's table of what the nurse can look at and use: which row decides a look and which rows a
// press runs where a name matches several of them, and the export the ward's scene tools check against.

#include "game/interaction/interaction_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/text_file.h"
#include "game/interaction/br_sc_raycast.h"

namespace velmora::game {
namespace {

// The names of the rows a press on `scene_name` runs, in the order it runs them.
std::vector<std::string> presses_of(std::string_view scene_name) {
    std::vector<std::string> out;
    for (const InteractionRow& row : br_sc_raycast::interactions()) {
        if (row.press != nullptr && row.matches(scene_name))
            out.emplace_back(row.name);
    }
    return out;
}

TEST(InteractionTable, TheFirstRowThatMatchesDecidesTheLookAndAPressRunsEveryRowThatMatches) {
    enum class Look { prompt, own, nothing };
    struct Case {
        const char* name;
        Look look;
        std::vector<std::string> presses;
    };
    const Case cases[] = {
        // The boy's spot contains the boy's part of a name: its own row comes first, so a look at it is
        // its sight event and not the boy's prompt, while a press would still talk to the boy.
        {"lokasi_anak_kecil_tag_collider", Look::own, {"anak_kecil"}},
        {"anak_kecil", Look::prompt, {"anak_kecil"}},
        {"muka_anak_kecil", Look::prompt, {"anak_kecil"}},
        // One row with a look of its own and a press.
        {"Cube_kepala_cewek_2", Look::own, {"Cube_kepala_cewek_2"}},
        {"Cube_ngobrol_sama_cewek", Look::own, {"Cube_ngobrol_sama_cewek"}},
        // A contained part matches anywhere in a name; a whole name matches only itself.
        {"gagang_telepon", Look::prompt, {"telepon"}},
        {"Cube_deteksi_ruangan_obat", Look::prompt, {"deteksi_ruangan_obat"}},
        {"lift", Look::prompt, {"lift"}},
        {"pintu_lift", Look::nothing, {}},
        {"Cube_pembuka_lift_setengah", Look::own, {}},
        // Two contained parts in one name: both trays' rows, in the table's order.
        {"nampan_infus_dan_nampan_obat", Look::prompt, {"nampan_obat", "nampan_infus"}},
        {"kursi", Look::nothing, {}},
        {"", Look::nothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InteractionRow* first = first_match(br_sc_raycast::interactions(), c.name);
        const Look look = first == nullptr         ? Look::nothing
                          : first->look != nullptr ? Look::own
                                                   : Look::prompt;
        EXPECT_EQ(look, c.look);
        EXPECT_EQ(presses_of(c.name), c.presses);
    }
}

// The ward's scene tools (tools/ward) check the scene against this file instead of keeping a list of
// their own, so it must say what the game's table says.
TEST(InteractionTable, TheWardToolsExportIsTheTable) {
    const std::string file = VELMORA_CONTENT_DIR "/../tools/ward/interactions.json";
    std::string error;
    const std::string committed = read_text_file(file, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(committed, interactions_json(br_sc_raycast::interactions()))
        << file << " is out of date: build/velmora --dump-interactions > tools/ward/interactions.json";
}

}  // namespace
}  // namespace velmora::game
