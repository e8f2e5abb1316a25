// The art the scenes name is there and fits them: every model a renderer of a scene names is a file of
// content/models that reads, wears only materials the game has and slots its renderer holds, and
// stays near the box the renderer stretches it over (which the renderer culls it by); every slot past
// the first a renderer holds is worn by a part of its model, so a material the game puts there shows;
// no model file is left that no scene names. Every person the game addresses draws a skinned model
// whose joints are the scene objects its poses turn, built in the bind pose those objects stand in.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/content/content_check.h"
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
    bool skinned;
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
                         component.value("materials", nlohmann::json::array()).size(),
                         component.value("skinned", false)});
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
        // A person's model stands in the person's frame instead.
        if (uses[0].skinned)
            continue;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(model->min, glm::vec3(-0.75f))) &&
                    glm::all(glm::lessThanEqual(model->max, glm::vec3(0.75f))))
            << name << " reaches far outside the box it is stretched over";
    }
}

// The ward's objects by id, and each one's children in order.
struct Ward {
    std::map<int, nlohmann::json> objects;
    std::map<int, std::vector<int>> children;
    int find(const std::string& name, int parent = 0) const {
        for (const auto& [id, object] : objects) {
            if (object.at("name") == name && object.value("parent", 0) == parent)
                return id;
        }
        return 0;
    }
    // The object named `name` somewhere under `root`.
    int below(int root, const std::string& name) const {
        const auto found = children.find(root);
        if (found == children.end())
            return 0;
        for (const int child : found->second) {
            if (objects.at(child).at("name") == name)
                return child;
            if (const int deeper = below(child, name))
                return deeper;
        }
        return 0;
    }
    glm::vec3 position(int id) const {
        const auto p = objects.at(id).at("position");
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
};

Ward read_ward() {
    Ward ward;
    const auto scene = read_json(content / "scenes" / "Scene_fps_fix.json");
    for (const auto& object : scene.at("objects")) {
        const int id = object.at("id").get<int>();
        ward.objects[id] = object;
        ward.children[object.value("parent", 0)].push_back(id);
    }
    return ward;
}

TEST(PersonContent, EveryPersonTheGameAddressesDrawsASkinnedModelMovedByTheJointsItsPosesTurn) {
    // The person, the renderer the game writes the looks into, and the child index the telephone's
    // staging finds it at (-1: the game holds it by reference).
    struct Person {
        const char* root;
        const char* renderer;
        int child;
    } people[] = {
        {"ibu", "mesh_ibu", 3},
        {"anak_kecil", "muka_anak_kecil", 1},
        {"bapak_1", "mesh_bapak", 1},
        {"cewek_2", "mesh_cewek_2", 0},
        {"cewek", "mesh_cewek_penunggu_nenek", -1},
        {"nenek", "mesh_nenek", -1},
    };
    const Ward ward = read_ward();
    for (const auto& person : people) {
        SCOPED_TRACE(person.root);
        const int root = ward.find(person.root);
        ASSERT_NE(root, 0);
        const int holder = ward.find(person.renderer, root);
        ASSERT_NE(holder, 0) << person.renderer << " is not a child of " << person.root;
        if (person.child >= 0) {
            EXPECT_EQ(ward.children.at(root).at(static_cast<std::size_t>(person.child)), holder);
        }
        nlohmann::json renderer;
        for (const auto& component : ward.objects.at(holder).at("components")) {
            if (component.at("type") == "MeshRenderer")
                renderer = component;
        }
        ASSERT_TRUE(renderer.value("skinned", false));
        EXPECT_EQ(renderer.at("materials").size(), 2u) << "body or face in slot 0, eyes in slot 1";
        std::ifstream in(content / "models" / (renderer.at("mesh").get<std::string>() + ".glb"),
                         std::ios::binary);
        ASSERT_TRUE(in);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string error;
        const auto model = velmora::desktop::parse_glb(bytes, error);
        ASSERT_TRUE(model) << error;
        ASSERT_FALSE(model->joints.empty()) << "the model has no skin";
        // Both slots show on the person: the look swapped into slot 0 and the eyes of slot 1.
        std::set<int> slots;
        for (const auto& surface : model->surfaces)
            slots.insert(surface.slot);
        EXPECT_TRUE(slots.count(0) && slots.count(1));
        // Each joint is a scene object of the person, and where a joint hangs from another its place
        // under it is the one the model was built for (the bind pose has every joint unturned).
        std::map<int, glm::vec3> bind;
        for (const auto& joint : model->joints) {
            const int id = joint.name == person.renderer ? holder : ward.below(root, joint.name);
            ASSERT_NE(id, 0) << "no scene object for the joint " << joint.name;
            bind[id] = glm::vec3(glm::inverse(joint.inverse_bind)[3]);
        }
        for (const auto& [id, place] : bind) {
            const int parent = ward.objects.at(id).value("parent", 0);
            if (!bind.count(parent))
                continue;
            const glm::vec3 expected = place - bind.at(parent);
            EXPECT_LT(glm::distance(ward.position(id), expected), 1e-3f)
                << ward.objects.at(id).at("name") << " stands off the model's bind pose (make art people)";
        }
    }
}

std::optional<velmora::desktop::Model> model_named(const std::string& name) {
    std::ifstream in(content / "models" / (name + ".glb"), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    return velmora::desktop::parse_glb(bytes, error);
}

// A slot no part of a model wears is never drawn, as the emergency lamp's lenses and the banner's words
// were not while they were slots of a plain box, lit and swapped with nothing to show for it. Slot 0
// may go unworn, by a model dressed wholly in its own materials (the desk's wood and steel); a hand's
// slot 1 is what she holds, drawn by objects of its own.
TEST(ModelContent, EverySlotPastTheFirstARendererHoldsIsWornByAPartOfItsModel) {
    const std::set<std::string> holding = {"tangan_obat", "tangan_hp"};
    std::map<std::string, std::set<int>> worn;
    for (const auto& [name, uses] : models_named()) {
        const auto model = model_named(name);
        ASSERT_TRUE(model) << name;
        for (const auto& surface : model->surfaces)
            worn[name].insert(surface.slot);
        for (const auto& use : uses) {
            for (int slot = 1; slot < static_cast<int>(use.slots); ++slot) {
                EXPECT_TRUE(worn[name].contains(slot) || holding.contains(name))
                    << use.where << " holds slot " << slot << ", which no part of " << name << " wears";
            }
        }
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
    EXPECT_LE(bytes, velmora::app::texture_budget_bytes) << "the texture set is " << bytes << " bytes";
}

}  // namespace
