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

std::vector<std::uint8_t> glb(const nlohmann::json& gltf, const std::vector<std::uint8_t>& buffer);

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
    if (short_buffer)
        buffer.resize(40);
    return glb(gltf, buffer);
}

// A skinned triangle of `joint_count` joints named j0, j1...: its corners follow joint 0 and
// `second_joint` half and half. Joint i's bind place is i metres up and 1 m toward the viewer; the
// mesh's node is moved 5 m along x, which a skinned mesh ignores.
std::vector<std::uint8_t> skinned_triangle_file(int joint_count, std::uint8_t second_joint) {
    std::vector<std::uint8_t> buffer;
    put_floats(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});  // positions
    put_floats(buffer, {0, 0, 1, 0, 0, 1, 0, 0, 1});  // normals
    for (int corner = 0; corner < 3; ++corner) {      // joints, four bytes a corner
        for (std::uint8_t j : {std::uint8_t{0}, second_joint, std::uint8_t{0}, std::uint8_t{0}})
            buffer.push_back(j);
    }
    for (int corner = 0; corner < 3; ++corner)  // weights
        put_floats(buffer, {0.5f, 0.5f, 0.0f, 0.0f});
    nlohmann::json nodes = nlohmann::json::array();
    nlohmann::json joints = nlohmann::json::array();
    for (int i = 0; i < joint_count; ++i) {
        // The inverse of the bind place, column-major.
        put_floats(buffer, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, static_cast<float>(-i), -1, 1});
        nodes.push_back({{"name", "j" + std::to_string(i)}, {"translation", {0.0, i, 1.0}}});
        joints.push_back(i);
    }
    nodes.push_back({{"mesh", 0}, {"skin", 0}, {"translation", {5.0, 0.0, 0.0}}});
    const auto count = static_cast<std::size_t>(joint_count);
    nlohmann::json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {count}}}}},
        {"nodes", nodes},
        {"skins", {{{"joints", joints}, {"inverseBindMatrices", 4}}}},
        {"meshes",
         {{{"primitives",
            {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"JOINTS_0", 2}, {"WEIGHTS_0", 3}}},
              {"material", 0}}}}}}},
        {"materials", {{{"name", "slot_0"}}}},
        {"buffers", {{{"byteLength", buffer.size()}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 72}, {"byteLength", 12}},
          {{"buffer", 0}, {"byteOffset", 84}, {"byteLength", 48}},
          {{"buffer", 0}, {"byteOffset", 132}, {"byteLength", 64 * count}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 2}, {"componentType", 5121}, {"count", 3}, {"type", "VEC4"}},
          {{"bufferView", 3}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}},
          {{"bufferView", 4}, {"componentType", 5126}, {"count", count}, {"type", "MAT4"}}}},
    };
    return glb(gltf, buffer);
}

std::vector<std::uint8_t> glb(const nlohmann::json& gltf, const std::vector<std::uint8_t>& buffer) {
    std::string text = gltf.dump();
    while (text.size() % 4)
        text += ' ';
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

TEST(GltfModel, ASkinnedMeshKeepsItsBindPoseAndEachCornerFollowsItsJointsNamedInTheScenesFrame) {
    std::string error;
    const auto model = parse_glb(skinned_triangle_file(3, 2), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->joints.size(), 3u);
    EXPECT_EQ(model->joints[2].name, "j2");
    // The node's own move does not apply: the vertices are the bind pose.
    EXPECT_EQ(model->min, glm::vec3(0, 0, 0));
    EXPECT_EQ(model->max, glm::vec3(1, 1, 0));
    // Each vertex is kept once, its triangle as indices wound as the unskinned ones are.
    const auto& surface = model->surfaces.at(0);
    ASSERT_EQ(surface.vertices.size(), 3u);
    EXPECT_TRUE(surface.triangles.empty());
    ASSERT_EQ(surface.indices, (std::vector<std::uint32_t>{0, 2, 1}));
    for (const auto& v : surface.vertices) {
        EXPECT_EQ(v.joints, glm::vec4(0, 2, 0, 0));
        EXPECT_EQ(v.weights, glm::vec4(0.5f, 0.5f, 0, 0));
    }
    // The bind place of joint 2, 2 m up and 1 m toward glTF's viewer, is 1 m behind in the scene: its
    // inverse takes that point to the joint's origin.
    const glm::vec4 at_joint = model->joints[2].inverse_bind * glm::vec4(0, 2, -1, 1);
    EXPECT_NEAR(glm::length(glm::vec3(at_joint)), 0.0f, 1e-6f);
}

TEST(GltfModel, ASkinTheRendererCannotMoveIsRefused) {
    struct Case {
        int joints;
        std::uint8_t second_joint;
        const char* reason;
    } cases[] = {
        {2, 2, "a joint the skin does not have"},
        {static_cast<int>(velmora::desktop::max_skin_joints) + 1, 1, "more than"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_glb(skinned_triangle_file(c.joints, c.second_joint), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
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
