// Tests of src/game/lighting/lightmap_folder.h: The textures of one prepared lighting combination, as the...

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_loader.h"
#include "game/lighting/lightmap_folder.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::build_lightmap_set;
using game::LightmapFolder;
using game::sort_lightmaps;

// The parent directories are made first, because an ofstream does not create them and would fail
// silently. The file holds the text "png" rather than image data, so the tests that use it rest on
// file names alone.
void touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "png";
}

// A name with both words fills both arrays, one with neither is skipped; the arrays have 12 slots and
// the set one entry per direction slot, the trailing ones empty.
TEST(LightmapSorting, FillsBothArraysByTheNamingRule) {
    // Entry 2 carries both words and entry 3 neither, so the direction maps are entries 0 and 2
    // and the colour maps are entries 1, 2 and 4. The expectations below follow from that, in
    // folder order.
    const std::vector<std::string> folder = {
        "lightmaps/x/Lightmap-0_comp_dir.png", "lightmaps/x/Lightmap-0_comp_light.png",
        "lightmaps/x/Lightmap-1_dir_light.png", "lightmaps/x/Lightmap-2_shadowmask.png",
        "lightmaps/x/Lightmap-3_comp_light.png"};
    const auto sorted = sort_lightmaps(folder);
    // The two counts cover the filled slots only, while the arrays keep their 12 slots however few
    // maps there are.
    EXPECT_EQ(sorted.jml_dir, 2);
    EXPECT_EQ(sorted.jml_col, 3);
    // The size checks are assertions so that the test stops here instead of indexing past the end
    // of a shorter array.
    ASSERT_EQ(sorted.dir.size(), 12u);
    ASSERT_EQ(sorted.color.size(), 12u);
    EXPECT_EQ(sorted.dir[0], folder[0]);
    EXPECT_EQ(sorted.dir[1], folder[2]);
    EXPECT_EQ(sorted.dir[2], "");
    EXPECT_EQ(sorted.color[0], folder[1]);
    EXPECT_EQ(sorted.color[1], folder[2]);
    EXPECT_EQ(sorted.color[2], folder[4]);

    // Pairing goes by slot and not by the number in the file name: slot 2 holds the colour map of
    // Lightmap-3 with no direction map beside it.
    const auto set = build_lightmap_set(sorted.dir, sorted.color);
    ASSERT_EQ(set.size(), 12u);
    EXPECT_EQ(set[0], (LightmapPair{folder[0], folder[1]}));
    EXPECT_EQ(set[1], (LightmapPair{folder[2], folder[2]}));
    EXPECT_EQ(set[2], (LightmapPair{"", folder[4]}));
    // Slot 2 is the last one filled, by the third colour map, so the empty pairs begin at 3.
    for (std::size_t i = 3; i < set.size(); ++i)
        EXPECT_EQ(set[i], LightmapPair{}) << "entry " << i;
}

// The rule reads the texture's own name; a folder named after lights does not make its maps colour maps.
TEST(LightmapSorting, TheFolderNameDoesNotCount) {
    // The folder name holds both words and the file name neither, so a rule that searched the
    // whole path would count one map of each kind. The capital "Light" in the file name does not
    // count as the word either.
    const auto sorted = sort_lightmaps({"lightmaps/kosong_dir_light/Lightmap-0_comp_shadow.png"});
    EXPECT_EQ(sorted.jml_dir, 0);
    EXPECT_EQ(sorted.jml_col, 0);
}

TEST(LightmapFolderRead, ReadsPngTexturesInNaturalOrder) {
    TempDir content;
    const auto folder = content.path() / "lightmaps" / "kosong_mati_kamar_mandi_hidup";
    // The files are created out of order, and 10 is among them because plain string order would
    // put it before 2.
    for (int i : {10, 2, 0, 1})
        touch(folder / ("Lightmap-" + std::to_string(i) + "_comp_dir.png"));
    // This name holds the word "light" but is no PNG, so it must be missing from the list: the
    // extension decides here, not the name.
    touch(folder / "readme_light.txt");
    std::vector<std::string> textures;
    // An empty return value means success. The paths come back relative to the content directory,
    // with forward slashes, in the form sort_lightmaps is given above.
    EXPECT_EQ(LightmapFolder::read(content.path(), "kosong_mati_kamar_mandi_hidup", textures), "");
    EXPECT_EQ(textures, (std::vector<std::string>{
                            "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-0_comp_dir.png",
                            "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-1_comp_dir.png",
                            "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-2_comp_dir.png",
                            "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-10_comp_dir.png",
                        }));
}

TEST(LightmapFolderRead, RefusesFoldersThatBreakTheRule) {
    TempDir content;
    // Folder "penuh" ends up exactly at both limits, with 12 direction and 12 colour maps. The
    // other two get 12 of one kind here and their thirteenth after the loop.
    for (int i = 0; i < 12; ++i) {
        touch(content.path() / "lightmaps" / "penuh" / ("Lightmap-" + std::to_string(i) + "_comp_dir.png"));
        touch(content.path() / "lightmaps" / "penuh" / ("Lightmap-" + std::to_string(i) + "_comp_light.png"));
        touch(content.path() / "lightmaps" / "arah_lebih" /
              ("Lightmap-" + std::to_string(i) + "_comp_dir.png"));
        touch(content.path() / "lightmaps" / "warna_lebih" /
              ("Lightmap-" + std::to_string(i) + "_comp_light.png"));
    }
    touch(content.path() / "lightmaps" / "arah_lebih" / "Lightmap-12_comp_dir.png");
    touch(content.path() / "lightmaps" / "warna_lebih" / "Lightmap-12_comp_light.png");
    // This folder really exists beside "lightmaps", so "../rahasia" would lead to a readable map.
    // The refusal expected below must therefore come from the form of the name and not from a
    // missing folder.
    touch(content.path() / "rahasia" / "Lightmap-0_comp_dir.png");

    struct Case {
        std::string folder;
        std::string message_part;  // empty: accepted
    };
    // The accepted case shows that 12 of each kind is still allowed; the two after it are one map
    // over in a single kind.
    for (const Case& c :
         {Case{"penuh", ""}, Case{"arah_lebih", "13 direction maps"}, Case{"warna_lebih", "13 colour maps"},
          Case{"tidak_ada", "does not exist"}, Case{"../rahasia", "not a lightmap folder name"},
          Case{"", "not a lightmap folder name"}}) {
        SCOPED_TRACE(c.folder);
        std::vector<std::string> textures;
        const std::string error = LightmapFolder::read(content.path(), c.folder, textures);
        if (c.message_part.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(textures.size(), 24u);
        } else {
            // Only a part of the message is compared, so its wording can change around the count
            // or the reason.
            EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
        }
    }
}

// The ward's scene names each set's folder; a folder with more maps than a set holds stops the load with
// a message that names the object and the field.
TEST(LightmapFolderRead, TheSceneIsRefusedAtLoad) {
    TempDir content;
    // The temporary directory takes the place of the default content, so these two files are
    // copied over from it.
    std::filesystem::copy_file(default_content_dir() / "materials.json", content.path() / "materials.json");
    std::filesystem::copy_file(default_content_dir() / "sounds.json", content.path() / "sounds.json");
    for (int i = 0; i < 13; ++i)
        touch(content.path() / "lightmaps" / "rusak" / ("Lightmap-" + std::to_string(i) + "_comp_light.png"));
    TempDir profile;
    EngineOptions options;
    options.content_dir = content.path();
    options.profile_dir = profile.path();
    Engine engine(options);
    // One object with one component is enough: its field names the folder with 13 colour maps, one
    // more than a set holds.
    const std::string scene =
        R"({"scene": "uji", "objects": [{"id": 1, "name": "pengatur_lampu", "components": [
        {"type": "br_sc_lampu_mati", "fields": {"folder_kosong_mati_kamar_mandi_hidup": "rusak"}}]}]})";
    std::string error;
    // The refusal shows as a null scene, and the reason comes back through the error argument,
    // which the checks below search for object, field and count.
    EXPECT_EQ(load_scene_text(engine, scene, "uji.json", error), nullptr);
    EXPECT_NE(error.find("pengatur_lampu"), std::string::npos) << error;
    EXPECT_NE(error.find("folder_kosong_mati_kamar_mandi_hidup"), std::string::npos) << error;
    EXPECT_NE(error.find("13 colour maps"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::testing
