// The art the scenes name is there and fits them: every model a renderer of a scene names is a file of
// content/models that reads, wears only materials the game has and slots its renderer holds, and
// stays near the box the renderer stretches it over (which the renderer culls it by); no model file
// is left that no scene names.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/desktop/gltf_model.h"
#include "app/desktop/primitive_meshes.h"

namespace {

const std::filesystem::path content = VELMORA_CONTENT_DIR;

nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

struct Use {
    std::string where;
    std::size_t slots;
};

// model name -> every renderer that names it
std::map<std::string, std::vector<Use>> models_named() {
    std::map<std::string, std::vector<Use>> out;
    for (const auto& entry : std::filesystem::directory_iterator(content / "scenes")) {
        if (entry.path().extension() != ".json")
            continue;
        const auto scene = read_json(entry.path());
        for (const auto& object : scene.at("objects")) {
            for (const auto& component : object.at("components")) {
                if (component.at("type") != "MeshRenderer")
                    continue;
                const std::string mesh = component.value("mesh", "cube");
                if (!velmora::desktop::is_primitive(mesh))
                    out[mesh].push_back(
                        {scene.at("scene").get<std::string>() + "/" + object.at("name").get<std::string>(),
                         component.value("materials", nlohmann::json::array()).size()});
            }
        }
    }
    return out;
}

TEST(ModelContent, EveryModelTheScenesNameReadsAndWearsOnlyWhatTheGameHas) {
    const auto materials = read_json(content / "materials.json");
    const auto named = models_named();
    ASSERT_FALSE(named.empty()) << "no scene names a model";
    for (const auto& [name, uses] : named) {
        std::ifstream in(content / "models" / (name + ".glb"), std::ios::binary);
        ASSERT_TRUE(in) << name << ".glb is missing (make art), named by " << uses[0].where;
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string error;
        const auto model = velmora::desktop::parse_glb(bytes, error);
        ASSERT_TRUE(model) << name << ": " << error;
        for (const auto& surface : model->surfaces) {
            if (!surface.material.empty()) {
                EXPECT_TRUE(materials.contains(surface.material))
                    << name << " wears " << surface.material << ", which is not in materials.json";
            }
            for (const auto& shown : surface.shown_with)
                EXPECT_TRUE(materials.contains(shown)) << name << " is shown with the unknown " << shown;
            for (const auto& use : uses) {
                EXPECT_LT(surface.slot, static_cast<int>(use.slots))
                    << use.where << " has no slot " << surface.slot << " for " << name;
            }
        }
        // Culled by the renderer's box: a part may reach a little past it (a pillow on a bed), no more.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(model->min, glm::vec3(-0.75f))) &&
                    glm::all(glm::lessThanEqual(model->max, glm::vec3(0.75f))))
            << name << " reaches far outside the box it is stretched over";
    }
}

TEST(ModelContent, NoModelFileIsLeftThatNoSceneNames) {
    const auto named = models_named();
    for (const auto& entry : std::filesystem::directory_iterator(content / "models"))
        EXPECT_TRUE(named.count(entry.path().stem().string()))
            << entry.path().filename() << " is named by no scene";
}

}  // namespace

namespace {

TEST(TextureContent, EveryTextureAMaterialNamesIsThereAndTheSetFitsAPhone) {
    const auto materials = read_json(content / "materials.json");
    std::set<std::string> named;
    for (const auto& [name, material] : materials.items()) {
        const std::string texture = material.value("texture", "");
        if (texture.empty())
            continue;
        named.insert(texture);
        for (const char* map : {"_colour.png", "_normal.png"})
            EXPECT_TRUE(std::filesystem::is_regular_file(content / "textures" / (texture + map)))
                << name << " names the texture " << texture << ", which has no " << map << " (make art)";
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content / "textures")) {
        bytes += entry.file_size();
        const std::string file = entry.path().filename().string();
        const std::string stem = file.substr(0, file.rfind('_'));
        EXPECT_TRUE(named.count(stem)) << file << " belongs to no material's texture";
    }
    EXPECT_LT(bytes, 24u * 1024 * 1024) << "the texture set is " << bytes << " bytes";
}

}  // namespace
