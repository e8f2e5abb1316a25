// The models' reader: a binary glTF file as the art tools write it comes out in the scene's frame,
// wound outward, placed by its nodes, its materials read by the slot rule; a damaged file is refused
// with a reason instead of read past its end.
#include "app/desktop/gltf_model.h"

#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using velmora::desktop::parse_glb;

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put_floats(std::vector<std::uint8_t>& out, std::initializer_list<float> values) {
    for (float v : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put_u32(out, bits);
    }
}

// A .glb of one triangle in the glTF frame (x right, y up, +z toward the viewer), facing +z, with
// indices as unsigned shorts, under a node moved 2 m along x.
std::vector<std::uint8_t> triangle_file(const nlohmann::json& material, bool short_buffer = false) {
    std::vector<std::uint8_t> buffer;
    put_floats(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});  // positions
    put_floats(buffer, {0, 0, 1, 0, 0, 1, 0, 0, 1});  // normals
    put_floats(buffer, {0, 0, 1, 0, 0, 1});           // uvs
    for (std::uint16_t i : {0, 1, 2}) {
        buffer.push_back(static_cast<std::uint8_t>(i));
        buffer.push_back(0);
    }
    buffer.resize(buffer.size() + 2);  // to four bytes
    nlohmann::json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"mesh", 0}, {"translation", {2.0, 0.0, 0.0}}}}},
        {"meshes",
         {{{"primitives",
            {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}},
              {"indices", 3},
              {"material", 0}}}}}}},
        {"materials", {material}},
        {"buffers", {{{"byteLength", buffer.size()}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 72}, {"byteLength", 24}},
          {{"buffer", 0}, {"byteOffset", 96}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC2"}},
          {{"bufferView", 3}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
    };
    std::string text = gltf.dump();
    while (text.size() % 4)
        text += ' ';
    if (short_buffer)
        buffer.resize(40);
    std::vector<std::uint8_t> out;
    put_u32(out, 0x46546C67);
    put_u32(out, 2);
    put_u32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + buffer.size()));
    put_u32(out, static_cast<std::uint32_t>(text.size()));
    put_u32(out, 0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    put_u32(out, static_cast<std::uint32_t>(buffer.size()));
    put_u32(out, 0x004E4942);
    out.insert(out.end(), buffer.begin(), buffer.end());
    return out;
}

TEST(GltfModel, ATriangleComesOutInTheScenesFrameWoundRoundItsOutwardNormalAndPlacedByItsNode) {
    std::string error;
    const auto model = parse_glb(triangle_file({{"name", "slot_1"}}), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->surfaces.size(), 1u);
    const auto& surface = model->surfaces[0];
    EXPECT_EQ(surface.slot, 1);
    EXPECT_EQ(surface.material, "");
    ASSERT_EQ(surface.triangles.size(), 3u);
    // glTF's +z toward the viewer is the scene's -z: the normal turns round, and the triangle stays
    // counter-clockwise round it.
    const glm::vec3 a = surface.triangles[0].position, b = surface.triangles[1].position,
                    c = surface.triangles[2].position;
    EXPECT_EQ(surface.triangles[0].normal, glm::vec3(0, 0, -1));
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), surface.triangles[0].normal), 0.0f);
    EXPECT_EQ(model->min, glm::vec3(2, 0, 0));
    EXPECT_EQ(model->max, glm::vec3(3, 1, 0));
    // Every corner keeps its own texture coordinate.
    for (const auto& v : surface.triangles)
        EXPECT_EQ(v.uv, glm::vec2(v.position.x - 2.0f, v.position.y));
}

TEST(GltfModel, MaterialsFollowTheSlotRuleAndTheirExtras) {
    struct Case {
        nlohmann::json material;
        std::string own;
        int slot;
        bool own_when_solid;
        std::vector<std::string> shown_with;
    } cases[] = {
        {{{"name", "m_logam_sikat"}}, "m_logam_sikat", -1, false, {}},
        {{{"name", "slot_0"}}, "", 0, false, {}},
        {{{"name", "m_rambut_hitam"}, {"extras", {{"slot", 0}, {"own_when_solid", true}}}},
         "m_rambut_hitam",
         0,
         true,
         {}},
        {{{"name", "m_mulut_dalam"}, {"extras", {{"slot", 0}, {"shown_with", "m_a, m_b"}}}},
         "m_mulut_dalam",
         0,
         false,
         {"m_a", "m_b"}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto model = parse_glb(triangle_file(c.material), error);
        ASSERT_TRUE(model) << error;
        const auto& surface = model->surfaces[0];
        EXPECT_EQ(surface.material, c.own) << c.material.dump();
        EXPECT_EQ(surface.slot, c.slot) << c.material.dump();
        EXPECT_EQ(surface.own_when_solid, c.own_when_solid) << c.material.dump();
        EXPECT_EQ(surface.shown_with, c.shown_with) << c.material.dump();
    }
}

TEST(GltfModel, ADamagedFileIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(parse_glb({}, error));
    EXPECT_NE(error, "");
    error.clear();
    auto file = triangle_file({{"name", "slot_0"}});
    file[0] = 'x';
    EXPECT_FALSE(parse_glb(file, error));
    EXPECT_NE(error.find("glTF"), std::string::npos) << error;
    error.clear();
    // The buffer cut short: the accessors would read past its end.
    EXPECT_FALSE(parse_glb(triangle_file({{"name", "slot_0"}}, true), error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;
    error.clear();
    // Cut in the middle of the JSON chunk.
    file = triangle_file({{"name", "slot_0"}});
    file.resize(60);
    EXPECT_FALSE(parse_glb(file, error));
    EXPECT_NE(error, "");
}

}  // namespace
