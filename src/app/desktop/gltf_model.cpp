// One corner of a model's triangle, in the scene's frame (x right, y up, z forward).

#include "app/desktop/gltf_model.h"

#include <cstring>
#include <limits>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace velmora::desktop {
namespace {

using nlohmann::json;

// Reads a binary glTF file into a model of surfaces, joints and bounds. parse_glb() splits the
// file into its JSON and binary chunks, then walks the scene's nodes from the roots down,
// multiplying their transforms together. A node's mesh goes through add_primitive(), which pulls
// its attributes as floats through Accessors and mirrors them into the scene's frame. Static
// meshes become plain triangle corners with the node transform applied, while a skinned mesh keeps
// indexed vertices and its joints. A problem found on the way is thrown and becomes the error text
// in parse_glb().
constexpr std::uint32_t glb_magic = 0x46546C67;  // "glTF"
constexpr std::uint32_t json_chunk = 0x4E4F534A;
constexpr std::uint32_t binary_chunk = 0x004E4942;

// Thrown by the helpers here and caught in parse_glb(). It does not derive from std::exception, so
// it needs the handler of its own there.
struct Failure {
    std::string what;
};

// Copies the bytes because the offset need not be aligned for a 32-bit read. The caller makes sure
// that four bytes are there.
std::uint32_t read_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The accessors of one file, read into floats.
class Accessors {
public:
    // Keeps references, so the JSON and the buffer must outlive this object; parse_glb() declares
    // both before it.
    Accessors(const json& gltf, const std::vector<std::uint8_t>& buffer) : gltf_(gltf), buffer_(buffer) {}

    // Every element of accessor `index` as `width` floats (normalised integers scaled to 0..1).
    std::vector<float> read(int index, int width) const {
        const json& accessors = gltf_.at("accessors");
        if (index < 0 || index >= static_cast<int>(accessors.size()))
            throw Failure{"accessor " + std::to_string(index) + " does not exist"};
        const json& accessor = accessors[static_cast<std::size_t>(index)];
        const int components = component_count(accessor.at("type").get<std::string>());
        // Callers step through the result in groups of `width`, so an accessor of another shape is
        // refused rather than misread.
        if (components != width)
            throw Failure{"accessor " + std::to_string(index) + " has " + std::to_string(components) +
                          " components where " + std::to_string(width) + " are needed"};
        const int type = accessor.at("componentType").get<int>();
        const std::size_t size = component_size(type);
        const auto count = accessor.at("count").get<std::size_t>();
        const bool normalised = accessor.value("normalized", false);
        std::vector<float> out(count * static_cast<std::size_t>(width), 0.0f);
        // glTF lets an accessor leave out its data, which then counts as zeros.
        if (!accessor.contains("bufferView"))
            return out;
        const json& view = gltf_.at("bufferViews").at(accessor.at("bufferView").get<std::size_t>());
        if (view.value("buffer", 0) != 0)
            throw Failure{"only the file's own binary buffer is read"};
        // The view's offset is into the buffer and the accessor's is into the view; either may be
        // missing and then counts as 0.
        const std::size_t start =
            view.value("byteOffset", std::size_t{0}) + accessor.value("byteOffset", std::size_t{0});
        // Interleaved attributes give a stride wider than one element. Without one the elements
        // are packed end to end.
        const std::size_t stride = view.value("byteStride", size * static_cast<std::size_t>(width));
        const std::size_t element = size * static_cast<std::size_t>(width);
        // The last element needs its own bytes but not a full stride: 3 elements of 12 bytes at a
        // stride of 32 end 2 * 32 + 12 = 76 bytes after the start. The test for a count of 0 keeps
        // count - 1 from wrapping round.
        if (count > 0 && start + (count - 1) * stride + element > buffer_.size())
            throw Failure{"accessor " + std::to_string(index) + " runs past the end of the buffer"};
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* at = buffer_.data() + start + i * stride;
            for (int c = 0; c < width; ++c)
                out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
                    component(at + static_cast<std::size_t>(c) * size, type, normalised);
        }
        return out;
    }

    std::vector<std::uint32_t> indices(int index) const {
        const auto values = read(index, 1);
        std::vector<std::uint32_t> out(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = static_cast<std::uint32_t>(values[i]);
        return out;
    }

private:
    static int component_count(const std::string& type) {
        if (type == "SCALAR")
            return 1;
        if (type == "VEC2")
            return 2;
        if (type == "VEC3")
            return 3;
        if (type == "VEC4" || type == "MAT2")
            return 4;
        if (type == "MAT3")
            return 9;
        if (type == "MAT4")
            return 16;
        throw Failure{"unknown accessor type " + type};
    }
    // These sizes must match the bytes component() copies for the same type. read() calls this
    // first, so an unknown type is refused here and the default branch of component() is reached
    // by 5126 alone.
    static std::size_t component_size(int type) {
        switch (type) {
            case 5120:
            case 5121:
                return 1;
            case 5122:
            case 5123:
                return 2;
            case 5125:
            case 5126:
                return 4;
            default:
                throw Failure{"unknown component type " + std::to_string(type)};
        }
    }
    static float component(const std::uint8_t* at, int type, bool normalised) {
        switch (type) {
            case 5120: {
                // The signed range has one more step below zero than above: -128 / 127 is about
                // -1.008, so it is held at -1. Normalised signed values therefore run from -1 to
                // 1.
                std::int8_t v;
                std::memcpy(&v, at, 1);
                return normalised ? std::max(v / 127.0f, -1.0f) : v;
            }
            case 5121:
                return normalised ? *at / 255.0f : *at;
            case 5122: {
                std::int16_t v;
                std::memcpy(&v, at, 2);
                return normalised ? std::max(v / 32767.0f, -1.0f) : v;
            }
            case 5123: {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                return normalised ? v / 65535.0f : v;
            }
            case 5125: {
                std::uint32_t v;
                std::memcpy(&v, at, 4);
                return static_cast<float>(v);
            }
            default: {
                float v;
                std::memcpy(&v, at, 4);
                return v;
            }
        }
    }

    const json& gltf_;
    const std::vector<std::uint8_t>& buffer_;
};

// The node's transform relative to its parent. A full matrix wins over separate parts; otherwise
// the result is translation * rotation * scale, so a point is scaled first, then turned, then
// moved. A missing part leaves the identity in its place, and a part with too few numbers makes
// at() throw, which fails the parse.
glm::mat4 node_matrix(const json& node) {
    if (node.contains("matrix")) {
        const auto m = node.at("matrix").get<std::vector<float>>();
        if (m.size() != 16)
            throw Failure{"a node's matrix has 16 numbers"};
        return glm::make_mat4(m.data());
    }
    glm::mat4 out(1.0f);
    if (node.contains("translation")) {
        const auto t = node.at("translation").get<std::vector<float>>();
        out = glm::translate(out, glm::vec3(t.at(0), t.at(1), t.at(2)));
    }
    if (node.contains("rotation")) {
        const auto r = node.at("rotation").get<std::vector<float>>();
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
        out *= glm::mat4_cast(glm::quat(r.at(3), r.at(0), r.at(1), r.at(2)));
    }
    if (node.contains("scale")) {
        const auto s = node.at("scale").get<std::vector<float>>();
        out = glm::scale(out, glm::vec3(s.at(0), s.at(1), s.at(2)));
    }
    return out;
}

// Cuts at commas and trims spaces at both ends of a name, keeping those inside it. Blank pieces
// are dropped: "red hat, ,coat" gives "red hat" and "coat".
std::vector<std::string> split_names(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        if (first != std::string::npos)
            out.push_back(name.substr(first, last - first + 1));
    }
    return out;
}

// How a surface wears its material, from the file's material `index`.
void read_material(const json& gltf, int index, ModelSurface& surface) {
    // A primitive without a material arrives here as -1.
    if (index < 0 || !gltf.contains("materials") || index >= static_cast<int>(gltf.at("materials").size()))
        throw Failure{"a primitive has no material"};
    const json& material = gltf.at("materials")[static_cast<std::size_t>(index)];
    const std::string name = material.value("name", "");
    // "slot_3" sets slot 3 and leaves the surface's material name unset. If no number follows the
    // prefix, std::stoi throws and the parse fails.
    if (name.rfind("slot_", 0) == 0) {
        surface.slot = std::stoi(name.substr(5));
    } else if (name.empty()) {
        throw Failure{"material " + std::to_string(index) + " has no name"};
    } else {
        surface.material = name;
    }
    surface.double_sided = material.value("doubleSided", false);
    if (material.contains("extras")) {
        const json& extras = material.at("extras");
        // Read after the name, so a slot given here replaces the one from a "slot_" name, and a
        // surface with a named material can have a slot as well.
        if (extras.contains("slot"))
            surface.slot = extras.at("slot").get<int>();
        surface.own_when_solid = extras.value("own_when_solid", false);
        if (extras.contains("shown_with"))
            surface.shown_with = split_names(extras.at("shown_with").get<std::string>());
    }
}

// The glTF frame is right-handed with +z toward the viewer; the scene's is left-handed with +z
// forward: z turns round, and so does every triangle's winding.
glm::vec3 to_scene(glm::vec3 v) {
    return {v.x, v.y, -v.z};
}

// A transform of the glTF frame as the scene's: mirrored in z on both sides.
glm::mat4 to_scene(const glm::mat4& m) {
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The right-hand mirror takes a scene point back to the glTF frame and the left-hand one
    // returns the result, so transforming and mirroring can be done in either order. A move by (1,
    // 2, 3) becomes a move by (1, 2, -3).
    return mirror * m * mirror;
}

// The skin of a mesh node: its joints by name and their inverse bind matrices.
std::vector<ModelJoint> read_skin(const json& gltf, const Accessors& accessors, std::size_t index) {
    const json& skin = gltf.at("skins").at(index);
    const auto& nodes = gltf.at("nodes");
    std::vector<ModelJoint> joints;
    // The joints stay in the skin's order because the vertices' JOINTS_0 values are positions in
    // this list.
    for (const json& joint : skin.at("joints")) {
        const std::string name = nodes.at(joint.get<std::size_t>()).value("name", "");
        if (name.empty())
            throw Failure{"a joint of the skin has no name"};
        // The identity stands when the skin gives no inverse bind matrices.
        joints.push_back({name, glm::mat4(1.0f)});
    }
    if (skin.contains("inverseBindMatrices")) {
        const auto values = accessors.read(skin.at("inverseBindMatrices").get<int>(), 16);
        if (values.size() != joints.size() * 16)
            throw Failure{"the skin's inverse bind matrices do not match its joints"};
        for (std::size_t i = 0; i < joints.size(); ++i)
            joints[i].inverse_bind = to_scene(glm::make_mat4(values.data() + i * 16));
    }
    return joints;
}

// Appends one surface to the model and widens the model's bounds by it. `place` takes the mesh to
// the root's frame, still in glTF's axes, and the mirroring follows. For a skinned primitive the
// model's joints must already be filled in, since the vertices' joint numbers are checked against
// them.
void add_primitive(const json& gltf, const Accessors& accessors, const json& primitive,
                   const glm::mat4& place, bool skinned, Model& model) {
    if (primitive.value("mode", 4) != 4)
        throw Failure{"only triangle lists are read"};
    const json& attributes = primitive.at("attributes");
    const auto positions = accessors.read(attributes.at("POSITION").get<int>(), 3);
    const std::size_t count = positions.size() / 3;
    // An attribute the primitive lacks gives the fallback, and the empty results are tested for
    // below. One that is present must have a value for each position, because the vertex loop uses
    // the same index for them all.
    auto optional = [&](const char* name, int width, std::vector<float> fallback) {
        if (!attributes.contains(name))
            return fallback;
        auto values = accessors.read(attributes.at(name).get<int>(), width);
        if (values.size() != count * static_cast<std::size_t>(width))
            throw Failure{std::string(name) + " has a different count from POSITION"};
        return values;
    };
    const auto normals = optional("NORMAL", 3, {});
    const auto uvs = optional("TEXCOORD_0", 2, {});
    const auto tangents = optional("TANGENT", 4, {});
    const auto joints = skinned ? optional("JOINTS_0", 4, {}) : std::vector<float>{};
    const auto weights = skinned ? optional("WEIGHTS_0", 4, {}) : std::vector<float>{};
    if (skinned && (joints.empty() || weights.empty()))
        throw Failure{"a skinned mesh's primitive has no JOINTS_0 or WEIGHTS_0"};
    std::vector<std::uint32_t> order;
    if (primitive.contains("indices")) {
        order = accessors.indices(primitive.at("indices").get<int>());
    } else {
        // Without indices the vertices are taken in file order, three to a triangle.
        order.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            order[i] = static_cast<std::uint32_t>(i);
    }
    if (order.size() % 3 != 0)
        throw Failure{"a triangle list's index count is not a multiple of three"};

    ModelSurface surface;
    read_material(gltf, primitive.value("material", -1), surface);
    // Normals need the inverse transpose to stay square to a surface under uneven scaling.
    // Stretching x by 2 turns the edge (1, -1, 0) into (2, -1, 0), and the normal (1, 1, 0) into
    // (0.5, 1, 0), which is still at right angles to it.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    std::vector<ModelVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        ModelVertex& v = vertices[i];
        v.position = to_scene(
            glm::vec3(place * glm::vec4(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2], 1.0f)));
        if (!normals.empty())
            v.normal = to_scene(
                glm::normalize(turn * glm::vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2])));
        if (!uvs.empty())
            v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
        for (int k = 0; k < 4 && skinned; ++k) {
            const float joint = joints[i * 4 + static_cast<std::size_t>(k)];
            // Joint numbers were read as floats, so they are compared as floats with the size of
            // the list read_skin() made.
            if (joint >= static_cast<float>(model.joints.size()))
                throw Failure{"a vertex follows a joint the skin does not have"};
            v.joints[k] = joint;
            v.weights[k] = weights[i * 4 + static_cast<std::size_t>(k)];
        }
        if (!tangents.empty()) {
            // A tangent lies along the surface and so moves with `place` itself, not with the
            // normals' matrix. One of zero length is left as it is, since normalising it would
            // divide by zero.
            const glm::vec3 t =
                glm::mat3(place) * glm::vec3(tangents[i * 4], tangents[i * 4 + 1], tangents[i * 4 + 2]);
            // Mirroring z flips the frame's handedness, and with it the bitangent's sign.
            v.tangent =
                glm::vec4(to_scene(glm::length(t) > 0.0f ? glm::normalize(t) : t), -tangents[i * 4 + 3]);
        }
    }
    for (std::size_t i = 0; i < order.size(); i += 3) {
        // Swapping the last two corners turns the winding round to match the mirrored z: corners
        // 0, 1, 2 are stored as 0, 2, 1.
        for (const std::size_t corner : {i, i + 2, i + 1}) {
            // Checked before the index is stored or used to look up a vertex.
            if (order[corner] >= count)
                throw Failure{"an index points past the vertices"};
            // Skinned surfaces keep shared vertices with indices; static ones get a full copy of
            // the vertex for each corner.
            if (skinned)
                surface.indices.push_back(order[corner]);
            else
                surface.triangles.push_back(vertices[order[corner]]);
        }
    }
    if (skinned)
        surface.vertices = std::move(vertices);
    // Runs after the move above, so skinned vertices are read from the surface. Their bounds are
    // those of the positions as stored, before any joint moves them.
    for (const auto& v : skinned ? surface.vertices : surface.triangles) {
        model.min = glm::min(model.min, v.position);
        model.max = glm::max(model.max, v.position);
    }
    model.surfaces.push_back(std::move(surface));
}

// Adds a node's mesh and then its children, depth first. `parent` is the product of the transforms
// above the node, and the children receive it multiplied by the node's own.
void add_node(const json& gltf, const Accessors& accessors, std::size_t index, const glm::mat4& parent,
              Model& model, int depth) {
    // Also ends the walk when a damaged file lists a node among its own descendants.
    if (depth > 64)
        throw Failure{"the nodes nest too deep"};
    const json& node = gltf.at("nodes").at(index);
    const glm::mat4 place = parent * node_matrix(node);
    if (node.contains("mesh")) {
        const bool skinned = node.contains("skin");
        if (skinned) {
            // Filled joints are the sign that a skinned mesh was read earlier, so a second one is
            // refused even if it uses the same skin. The skin is read before the primitives, which
            // check their joint numbers against it.
            if (!model.joints.empty())
                throw Failure{"only one skinned mesh is read"};
            model.joints = read_skin(gltf, accessors, node.at("skin").get<std::size_t>());
            if (model.joints.empty())
                throw Failure{"a skin has no joints"};
            if (model.joints.size() > max_skin_joints)
                throw Failure{"a skin has more than " + std::to_string(max_skin_joints) + " joints"};
        }
        const json& mesh = gltf.at("meshes").at(node.at("mesh").get<std::size_t>());
        // In glTF the joints place a skinned mesh and its node's own transform is ignored, hence
        // the identity. The node's children still get `place`.
        for (const json& primitive : mesh.at("primitives"))
            add_primitive(gltf, accessors, primitive, skinned ? glm::mat4(1.0f) : place, skinned, model);
    }
    if (node.contains("children")) {
        for (const json& child : node.at("children"))
            add_node(gltf, accessors, child.get<std::size_t>(), place, model, depth + 1);
    }
}

}  // namespace

// Returns the model, or nothing with the reason in `error`; on success `error` is left untouched.
std::optional<Model> parse_glb(const std::vector<std::uint8_t>& bytes, std::string& error) {
    try {
        // 20 bytes are the 12-byte file header and one 8-byte chunk header. The size is tested
        // first so that the reads have bytes to read.
        if (bytes.size() < 20 || read_u32(bytes, 0) != glb_magic)
            throw Failure{"not a binary glTF file"};
        if (read_u32(bytes, 4) != 2)
            throw Failure{"not glTF version 2"};
        // The smaller of the stated and the actual length, so bytes after the stated end are
        // ignored and the chunk checks never look past the data.
        const std::size_t total = std::min<std::size_t>(read_u32(bytes, 8), bytes.size());
        json gltf;
        std::vector<std::uint8_t> buffer;
        bool have_json = false;
        for (std::size_t at = 12; at + 8 <= total;) {
            const std::size_t length = read_u32(bytes, at);
            const std::uint32_t kind = read_u32(bytes, at + 4);
            if (at + 8 + length > total)
                throw Failure{"a chunk runs past the end of the file"};
            const auto* data = bytes.data() + at + 8;
            // Chunks of other kinds are stepped over, and once the buffer has data a further
            // binary chunk is ignored.
            if (kind == json_chunk) {
                gltf = json::parse(data, data + length);
                have_json = true;
            } else if (kind == binary_chunk && buffer.empty()) {
                buffer.assign(data, data + length);
            }
            // Chunks start on multiples of four, so the length is rounded up: a chunk at 12 with
            // 13 bytes of data takes 8 + 16, and the next begins at 36.
            at += 8 + ((length + 3) & ~std::size_t{3});
        }
        if (!have_json)
            throw Failure{"the file has no JSON chunk"};
        const Accessors accessors(gltf, buffer);
        Model model;
        // The bounds start inside out, so the first vertex sets both. lowest() is used because
        // min() of a float is the smallest positive value.
        model.min = glm::vec3(std::numeric_limits<float>::max());
        model.max = glm::vec3(std::numeric_limits<float>::lowest());
        // The file's default scene, or the first when it names none. Nodes that this scene does
        // not reach are not read.
        const std::size_t scene = gltf.value("scene", std::size_t{0});
        if (gltf.contains("scenes")) {
            for (const json& root : gltf.at("scenes").at(scene).value("nodes", json::array()))
                add_node(gltf, accessors, root.get<std::size_t>(), glm::mat4(1.0f), model, 0);
        }
        // Also the outcome for a file with no scenes, or whose scene lists no nodes.
        if (model.surfaces.empty())
            throw Failure{"the file has no mesh"};
        return model;
    } catch (const Failure& failure) {
        error = failure.what;
    } catch (const std::exception& e) {
        // Malformed JSON, missing keys, wrong value types and failed number conversions end up
        // here, with the library's own message.
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace velmora::desktop
