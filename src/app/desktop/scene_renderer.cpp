// Draws the scene's mesh renderers from its camera.

#include "app/desktop/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/camera_shake.h"
#include "app/desktop/primitive_meshes.h"
#include "app/desktop/view_culling.h"
#include "engine/components/camera.h"
#include "engine/components/light.h"
#include "engine/components/lightmap_set.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"

namespace velmora::desktop {
namespace {

// The night's darkness: the colour of the far fog and of the frame behind everything.
const glm::vec3 fog_color(0.01f, 0.012f, 0.02f);

// The lights one mesh is shaded with, and the lights one frame considers.
constexpr int max_lights_per_mesh = 16;
constexpr std::size_t max_frame_lights = 64;

// What every vertex stage takes: a vertex and where the object stands. A model's vertex brings its
// texture's uv and tangent; a primitive's texture is laid on it from the world, on the plane its face
// looks along most (walls upright, the floor from above), so that neighbouring boxes meet seamlessly.
const char* vertex_inputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_tangent;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform vec3 u_surface;   // x: 1 a model's own uv, 0 a primitive's from the world; yz: repeats a metre
invariant gl_Position;
out vec2 v_uv;
out vec4 v_tangent;
void lay_texture(vec3 world, vec3 normal) {
    vec3 a = abs(normal);
    vec2 planar;
    vec3 along;
    if (a.x >= a.y && a.x >= a.z) {
        planar = vec2(normal.x > 0.0 ? world.z : -world.z, -world.y);
        along = vec3(0.0, 0.0, normal.x > 0.0 ? 1.0 : -1.0);
    } else if (a.y >= a.z) {
        planar = vec2(world.x, -world.z);
        along = vec3(1.0, 0.0, 0.0);
    } else {
        planar = vec2(normal.z > 0.0 ? -world.x : world.x, -world.y);
        along = vec3(normal.z > 0.0 ? -1.0 : 1.0, 0.0, 0.0);
    }
    vec3 model_along = mat3(u_model) * a_tangent.xyz;
    v_uv = mix(planar, a_uv, u_surface.x) * u_surface.yz;
    v_tangent = mix(vec4(along, -1.0), vec4(model_along, a_tangent.w), u_surface.x);
}
)";

// The depth pass and the shading pass share this vertex stage, so both put every vertex at exactly
// the same depth and the shading pass can test for equality. A static surface of the bake finds its
// lightmap texel here: the atlas chart of the face of its box its normal points along most, which is
// linear across each of its triangles.
const char* vertex_shader = R"(
uniform vec4 u_lightmap_faces[6];   // per face (axis * 2 + side): uv offset, uv scale
out vec3 v_world;
out vec3 v_normal;
out vec2 v_lightmap_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    lay_texture(world.xyz, normalize(v_normal));
    vec3 a = abs(a_normal);
    vec3 p = clamp(a_position + 0.5, 0.0, 1.0);
    vec4 face;
    vec2 along;
    if (a.x >= a.y && a.x >= a.z) {
        face = a_normal.x > 0.0 ? u_lightmap_faces[1] : u_lightmap_faces[0];
        along = p.yz;
    } else if (a.y >= a.z) {
        face = a_normal.y > 0.0 ? u_lightmap_faces[3] : u_lightmap_faces[2];
        along = p.zx;
    } else {
        face = a_normal.z > 0.0 ? u_lightmap_faces[5] : u_lightmap_faces[4];
        along = p.xy;
    }
    v_lightmap_uv = face.xy + along * face.zw;
    gl_Position = u_view_projection * world;
}
)";

const char* depth_fragment_shader = R"(
out vec4 o_color;
void main() {
    o_color = vec4(0.0);
}
)";

// The real-time lights at a point of a surface. A software renderer runs both sides of a branch for
// every pixel, so the cone is worked out for point lights too: their edge of -2 lies below any cosine,
// which leaves them a full cone of 1.
const char* light_loop = R"(
uniform int u_light_count;
uniform vec4 u_light_position[16];   // xyz, 1 / range^2
uniform vec4 u_light_color[16];      // rgb * intensity, cos of the spot's half angle (-2: point)
uniform vec3 u_light_direction[16];
vec3 light_at(vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < 16; ++i) {
        if (i >= u_light_count) break;
        vec3 to_light = u_light_position[i].xyz - world;
        float d2 = dot(to_light, to_light);
        float k = clamp(1.0 - d2 * u_light_position[i].w, 0.0, 1.0);
        vec3 l = to_light * inversesqrt(max(d2, 1e-8));
        float edge = u_light_color[i].w;
        float cone = smoothstep(edge, mix(edge, 1.0, 0.3), dot(-l, u_light_direction[i]));
        float diffuse = max(dot(n, l), 0.0) * 0.85 + 0.15;
        light += u_light_color[i].rgb * (k * k * cone * diffuse);
    }
    return light;
}
)";

// What every shading program does with the light it found: the material's colour, the roll-off, the
// emission and the night's fog.
const char* shading = R"(
in vec3 v_world;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog_color;
uniform float u_fog_density;
out vec4 o_color;
// A filmic curve for the light: a toe that sinks the dark corners of the night ward into black and
// a shoulder that rolls a white wall under a lamp off towards full instead of clipping, so it keeps
// its falloff and a face under it its shape.
vec3 exposed(vec3 light) {
    vec3 x = light * 0.7;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
void shade(vec4 surface, vec3 light) {
    vec3 color = surface.rgb * exposed(light) + u_emission;
    float fog_distance = u_fog_density * length(v_world - u_eye);
    float fog = 1.0 - exp(-fog_distance * fog_distance);
    o_color = vec4(mix(color, u_fog_color, clamp(fog, 0.0, 1.0)), surface.a);
}
)";

// The surface at a pixel: its colour map, and its normal map (the roughness in its alpha) turned
// into the world by the interpolated normal and tangent; both sides of an open surface are lit.
const char* surface_maps = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_tangent;
uniform sampler2D u_colour_map;
uniform sampler2D u_normal_map;
struct Surface {
    vec4 colour;
    vec3 normal;
    float roughness;
};
Surface surface_here() {
    Surface s;
    s.colour = u_color * texture(u_colour_map, v_uv);
    vec4 nr = texture(u_normal_map, v_uv);
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 t = normalize(v_tangent.xyz - n * dot(n, v_tangent.xyz) + vec3(1e-5));
    vec3 b = cross(n, t) * v_tangent.w;
    vec3 m = nr.xyz * 2.0 - 1.0;
    s.normal = normalize(t * m.x + b * m.y + n * max(m.z, 0.05));
    s.roughness = nr.a;
    return s;
}
// The sheen of a light seen off a surface: Blinn-Phong, narrower and brighter the smoother it is.
float sheen(vec3 n, vec3 to_light, vec3 to_eye, float roughness) {
    float smooth_ = 1.0 - roughness;
    float power = exp2(1.0 + 9.0 * smooth_);
    float h = max(dot(n, normalize(to_light + to_eye)), 0.0);
    return smooth_ * smooth_ * pow(h, power) * (power + 2.0) * 0.04;
}
vec3 realtime_light(Surface s) {
    vec3 to_eye = normalize(u_eye - v_world);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 16; ++i) {
        if (i >= u_light_count) break;
        vec3 to_light = u_light_position[i].xyz - v_world;
        float d2 = dot(to_light, to_light);
        float k = clamp(1.0 - d2 * u_light_position[i].w, 0.0, 1.0);
        vec3 l = to_light * inversesqrt(max(d2, 1e-8));
        float edge = u_light_color[i].w;
        float cone = smoothstep(edge, mix(edge, 1.0, 0.3), dot(-l, u_light_direction[i]));
        float facing = dot(s.normal, l);
        float diffuse = max(facing, 0.0) * 0.85 + 0.15;
        float shine = facing > 0.0 ? sheen(s.normal, l, to_eye, s.roughness) : 0.0;
        light += u_light_color[i].rgb * (k * k * cone * (diffuse + shine / max(s.colour.g, 0.05)));
    }
    return light;
}
)";

// The round primitives (the people's heads, limbs and bodies) are lit at their vertices and the
// light interpolated: their surfaces curve smoothly and are cut finer the larger they show, so the
// light looks the same, and a figure filling the screen costs its lights a few hundred times instead
// of once a pixel.
const char* vertex_lit_vertex_shader = R"(
uniform vec3 u_ambient;
out vec3 v_world;
out vec3 v_light;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    vec3 normal = normalize(u_normal_matrix * a_normal);
    v_light = u_ambient + light_at(world.xyz, normal);
    lay_texture(world.xyz, normal);
    gl_Position = u_view_projection * world;
}
)";

// A skinned model (a person) in its pose: each vertex follows its joints by its weights, the bind pose
// taken into the world by the joint matrices, and is lit at its vertex as the round primitives are.
const char* skinned_vertex_shader = R"(
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform vec3 u_ambient;
uniform mat4 u_joints[16];
out vec3 v_world;
out vec3 v_light;
void main() {
    mat4 skin = u_joints[int(a_joints.x)] * a_weights.x + u_joints[int(a_joints.y)] * a_weights.y +
                u_joints[int(a_joints.z)] * a_weights.z + u_joints[int(a_joints.w)] * a_weights.w;
    vec4 world = skin * vec4(a_position, 1.0);
    v_world = world.xyz;
    vec3 normal = normalize(mat3(skin) * a_normal + vec3(0.0, 1e-6, 0.0));
    v_light = u_ambient + light_at(world.xyz, normal);
    lay_texture(world.xyz, normal);
    gl_Position = u_view_projection * world;
}
)";

const char* vertex_lit_fragment_shader = R"(
in vec3 v_light;
in vec2 v_uv;
uniform sampler2D u_colour_map;
void main() {
    shade(u_color * texture(u_colour_map, v_uv), v_light);
}
)";

const char* fragment_shader = R"(
void main() {
    Surface s = surface_here();
    shade(s.colour, u_ambient + realtime_light(s));
}
)";

// A static surface of the bake: its light is its atlas texel (found in the vertex stage), shaded by
// its normal map as if the light came from the lamps overhead, with their sheen off the smooth
// surfaces (a polished floor, glazed tiles), plus the real-time lights the bake does not hold.
const char* baked_fragment_shader = R"(
uniform sampler2D u_lightmap;
uniform float u_colour_range;
in vec2 v_lightmap_uv;
void main() {
    Surface s = surface_here();
    vec3 baked = texture(u_lightmap, v_lightmap_uv).rgb * u_colour_range;
    vec3 n = normalize(v_normal);
    vec3 overhead = vec3(0.0, 1.0, 0.0);
    float relief = (0.6 + 0.4 * dot(s.normal, overhead)) / (0.6 + 0.4 * dot(n, overhead));
    vec3 to_eye = normalize(u_eye - v_world);
    vec3 from_lamps = normalize(overhead * 2.0 + n);
    vec3 light = baked * (relief + sheen(s.normal, from_lamps, to_eye, s.roughness) / max(s.colour.g, 0.05));
#if REALTIME_LIGHTS
    shade(s.colour, max(light + realtime_light(s), 0.0));
#else
    shade(s.colour, light);
#endif
}
)";

// What is not drawn with the baked light (the props, the people, a scene without a bake) gets a dim
// ambient term for the static lighting: an empty lightmap set (lights out) leaves only the real-time
// lights and emission.
glm::vec3 static_lighting(const Scene& scene) {
    const auto* lightmaps = scene.find_system<LightmapSettings>();
    if (lightmaps && lightmaps->lightmaps().empty() && lightmaps->serial() > 0)
        return glm::vec3(0.02f, 0.02f, 0.03f);
    return glm::vec3(0.12f, 0.12f, 0.14f);
}

// What a model's surface wears on this renderer: its slot's material, or its own (also while the look
// is solid, for a part that keeps its own then); nothing when it is shown only with other materials
// or what it wears is wholly clear.
const Material* surface_material(const MeshRenderer& renderer, const UploadedModel::Surface& surface,
                                 const MaterialLibrary& library) {
    const Material* own = surface.material.empty() ? nullptr : library.find(surface.material);
    const Material* worn = surface.slot >= 0 ? renderer.material(surface.slot) : nullptr;
    if (!surface.shown_with.empty() &&
        (!worn || std::find(surface.shown_with.begin(), surface.shown_with.end(), worn->name) ==
                      surface.shown_with.end()))
        return nullptr;
    const bool see_through = worn && (worn->transparent || worn->color.a < 1.0f);
    const Material* material = worn && (!own || !surface.own_when_solid || see_through) ? worn : own;
    if (material && material->color.a <= 0.0f && material->emission == glm::vec3(0.0f))
        return nullptr;
    return material;
}

// The person a skinned model belongs to: the object holding the renderer's, whose frame its bind pose
// is given in.
const GameObject& skinned_holder(const GameObject& object) {
    return object.parent() ? *object.parent() : object;
}

// The box round any pose a person's bind box may take in its own frame: as wide and deep as it is
// tall (lying down, reaching out), from a little below the floor.
std::pair<glm::vec3, glm::vec3> pose_box(glm::vec3 low, glm::vec3 high) {
    const glm::vec3 centre = (low + high) * 0.5f;
    const float reach = 0.5f * std::max({high.x - low.x, high.y - low.y, high.z - low.z}) + 0.1f;
    return {centre - glm::vec3(reach), centre + glm::vec3(reach)};
}

// The object named `name` in the subtree under `root`, nearest the top first.
const GameObject* find_below(const GameObject& root, const std::string& name) {
    for (const GameObject* child : root.children()) {
        if (child->name() == name)
            return child;
    }
    for (const GameObject* child : root.children()) {
        if (const GameObject* found = find_below(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

bool SceneRenderer::init(std::string& error) {
    const std::string surface_vertex = std::string(vertex_inputs) + vertex_shader;
    const std::string per_pixel = std::string(light_loop) + shading + surface_maps;
    // In the order of Shading.
    const std::pair<std::string, std::string> sources[shading_count] = {
        {surface_vertex, per_pixel + fragment_shader},
        {std::string(vertex_inputs) + light_loop + vertex_lit_vertex_shader,
         std::string(shading) + vertex_lit_fragment_shader},
        {surface_vertex, "#define REALTIME_LIGHTS 1\n" + per_pixel + baked_fragment_shader},
        // Most baked surfaces have no real-time light reaching them; their program skips the light loop.
        {surface_vertex, "#define REALTIME_LIGHTS 0\n" + per_pixel + baked_fragment_shader},
        {std::string(vertex_inputs) + light_loop + skinned_vertex_shader,
         std::string(shading) + vertex_lit_fragment_shader},
    };
    for (int i = 0; i < shading_count; ++i) {
        const GLuint program = build_program(sources[i].first, sources[i].second, error);
        if (!program)
            return false;
        auto at = [program](const char* name) {
            return glGetUniformLocation(program, name);
        };
        Uniforms& uniforms = programs_[i].uniforms;
        programs_[i].id = program;
        uniforms.model = at("u_model");
        uniforms.view_projection = at("u_view_projection");
        uniforms.normal_matrix = at("u_normal_matrix");
        uniforms.color = at("u_color");
        uniforms.emission = at("u_emission");
        uniforms.ambient = at("u_ambient");
        uniforms.eye = at("u_eye");
        uniforms.surface = at("u_surface");
        uniforms.colour_map = at("u_colour_map");
        uniforms.normal_map = at("u_normal_map");
        uniforms.fog_color = at("u_fog_color");
        uniforms.fog_density = at("u_fog_density");
        uniforms.light_count = at("u_light_count");
        uniforms.light_position = at("u_light_position");
        uniforms.light_color = at("u_light_color");
        uniforms.light_direction = at("u_light_direction");
        uniforms.lightmap = at("u_lightmap");
        uniforms.lightmap_faces = at("u_lightmap_faces");
        uniforms.colour_range = at("u_colour_range");
        uniforms.joints = at("u_joints");
    }
    depth_program_ = build_program(surface_vertex, depth_fragment_shader, error);
    if (!depth_program_)
        return false;
    if (!particles_.init(error))
        return false;
    depth_model_ = glGetUniformLocation(depth_program_, "u_model");
    depth_view_projection_ = glGetUniformLocation(depth_program_, "u_view_projection");
    return true;
}

SceneRenderer::~SceneRenderer() {
    for (auto& [name, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (const ShadingProgram& program : programs_) {
        if (program.id)
            glDeleteProgram(program.id);
    }
    if (depth_program_)
        glDeleteProgram(depth_program_);
}

const SceneRenderer::Mesh& SceneRenderer::mesh(const std::string& name, MeshDetail detail) {
    if (!has_detail_levels(name))
        detail = MeshDetail::fine;
    auto found = meshes_.find({name, detail});
    if (found != meshes_.end())
        return found->second;
    const auto triangles = primitive_triangles(name, detail);
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(MeshVertex)),
                 triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    m.parts = primitive_parts(name, detail);
    return meshes_.emplace(std::pair{name, detail}, m).first->second;
}

// A joint stands where its scene object does: the game's poses turn those objects (and the look-at rig
// the head). A joint the scene lacks keeps its bind place on the person.
int SceneRenderer::pose_palette(const MeshRenderer& renderer, const UploadedModel& model) {
    const GameObject& holder = skinned_holder(renderer.game_object());
    Palette& palette = palettes_.emplace_back();
    palette.count = static_cast<int>(std::min(model.joints.size(), max_skin_joints));
    for (int i = 0; i < palette.count; ++i) {
        const ModelJoint& joint = model.joints[static_cast<std::size_t>(i)];
        const GameObject* mover = find_below(holder, joint.name);
        palette.joints[static_cast<std::size_t>(i)] =
            mover ? mover->world_matrix() * joint.inverse_bind : holder.world_matrix();
    }
    return static_cast<int>(palettes_.size()) - 1;
}

// Every light that shines this frame, nearest to the eye (for its range) first.
void SceneRenderer::gather_lights(const Scene& scene, glm::vec3 eye) {
    if (&scene != baked_intensity_scene_) {
        baked_intensity_.clear();
        baked_intensity_scene_ = &scene;
    }
    auto baked = [&](const Light* light) {
        return layout_ && layout_->is_baked(light->game_object().name());
    };
    std::vector<const Light*> lit;
    for (auto* light : scene.find_components<Light>()) {
        if (!light->is_active_and_enabled())
            continue;
        // A baked lamp dimmed to nothing still takes its light off the surfaces it was baked into.
        if (light->intensity() > 0.0f || baked(light))
            lit.push_back(light);
    }
    std::sort(lit.begin(), lit.end(), [&](const Light* a, const Light* b) {
        return glm::distance(a->game_object().position(), eye) / std::max(a->range(), 0.01f) <
               glm::distance(b->game_object().position(), eye) / std::max(b->range(), 0.01f);
    });
    if (lit.size() > max_frame_lights)
        lit.resize(max_frame_lights);
    lights_.clear();
    baked_surface_lights_ = 0;
    shining_lights_ = 0;
    for (const Light* light : lit) {
        if (light->intensity() > 0.0f)
            shining_lights_ |= LightMask{1} << lights_.size();
        float baked_surface_intensity = light->intensity();
        if (baked(light)) {
            const float at_bake =
                baked_intensity_.emplace(light->game_object().id(), light->intensity()).first->second;
            baked_surface_intensity = light->intensity() - at_bake;
        }
        if (baked_surface_intensity != 0.0f)
            baked_surface_lights_ |= LightMask{1} << lights_.size();
        const float cone =
            light->kind() == "spot" ? std::cos(glm::radians(light->spot_angle() * 0.5f)) : -2.0f;
        const glm::vec3 color(light->color());
        lights_.push_back({glm::vec4(light->game_object().position(), std::max(light->range(), 0.01f)),
                           glm::vec4(color * light->intensity(), cone),
                           glm::normalize(light->game_object().forward()), color * baked_surface_intensity});
    }
}

// The lights whose reach touches the mesh's box; a light that does not adds nothing to any of its
// pixels. Past the shader's limit the ones nearest the eye win.
SceneRenderer::LightMask SceneRenderer::lights_reaching(glm::mat4 model, LightMask candidates) const {
    // A flat mesh (a plane sized 0 across) has no inverse; give it a hair of thickness.
    for (int axis = 0; axis < 3; ++axis) {
        if (glm::length(glm::vec3(model[axis])) >= 1e-4f)
            continue;
        const glm::vec3 across =
            glm::cross(glm::vec3(model[(axis + 1) % 3]), glm::vec3(model[(axis + 2) % 3]));
        if (glm::length(across) < 1e-8f) {
            // A line or a point: nothing of it shows, any lights will do.
            const auto n = std::min<std::size_t>(lights_.size(), max_lights_per_mesh);
            return (n == 0 ? 0 : ~LightMask{0} >> (64 - n)) & candidates;
        }
        model[axis] = glm::vec4(glm::normalize(across) * 1e-4f, 0.0f);
    }
    const glm::mat4 to_local = glm::inverse(model);
    LightMask mask = 0;
    int count = 0;
    for (std::size_t i = 0; i < lights_.size() && count < max_lights_per_mesh; ++i) {
        if (!(candidates & (LightMask{1} << i)))
            continue;
        const glm::vec3 at(lights_[i].position_range);
        const glm::vec3 local(to_local * glm::vec4(at, 1.0f));
        const glm::vec3 nearest(model *
                                glm::vec4(glm::clamp(local, glm::vec3(-0.5f), glm::vec3(0.5f)), 1.0f));
        const float range = lights_[i].position_range.w;
        const glm::vec3 apart = nearest - at;
        if (glm::dot(apart, apart) < range * range) {
            mask |= LightMask{1} << i;
            ++count;
        }
    }
    return mask;
}

// From outside a closed primitive (each is convex) its back faces lie behind its front ones, so they
// are not drawn. Its inside shows when the eye is in it, or so near that the view's near plane cuts
// its front away; a mirrored or flattened object keeps both sides too.
bool SceneRenderer::culls_back_faces(bool closed, const glm::mat4& model, glm::vec3 eye, float near_plane) {
    if (!closed || glm::determinant(glm::mat3(model)) <= 0.0f)
        return false;
    glm::vec3 margin;
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(glm::vec3(model[axis]));
        if (length < 1e-4f)
            return false;
        margin[axis] = 2.0f * near_plane / length;
    }
    const glm::vec3 local(glm::inverse(model) * glm::vec4(eye, 1.0f));
    return glm::any(glm::greaterThan(glm::abs(local), glm::vec3(0.5f) + margin));
}

void SceneRenderer::use_lights(LightMask mask) {
    if (lights_uploaded_ && mask == uploaded_lights_)
        return;
    light_positions_.clear();
    light_colours_.clear();
    light_directions_.clear();
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        if (mask & (LightMask{1} << i)) {
            const float range = lights_[i].position_range.w;
            light_positions_.emplace_back(glm::vec3(lights_[i].position_range), 1.0f / (range * range));
            light_colours_.push_back(shading_ == Shading::baked
                                         ? glm::vec4(lights_[i].baked_surface_color, lights_[i].color_cone.w)
                                         : lights_[i].color_cone);
            light_directions_.push_back(lights_[i].direction);
        }
    }
    const Uniforms& uniforms = programs_[static_cast<int>(shading_)].uniforms;
    const auto n = static_cast<GLsizei>(light_positions_.size());
    glUniform1i(uniforms.light_count, n);
    if (n > 0) {
        glUniform4fv(uniforms.light_position, n, glm::value_ptr(light_positions_[0]));
        glUniform4fv(uniforms.light_color, n, glm::value_ptr(light_colours_[0]));
        glUniform3fv(uniforms.light_direction, n, glm::value_ptr(light_directions_[0]));
    }
    uploaded_lights_ = mask;
    lights_uploaded_ = true;
}

void SceneRenderer::use_program(Shading shading) {
    glUseProgram(programs_[static_cast<int>(shading)].id);
    shading_ = shading;
    lights_uploaded_ = false;
}

void SceneRenderer::draw_items(const std::vector<DrawItem>& items, Pass pass) {
    GLuint bound = 0;
    GLuint bound_atlas = 0;
    const SurfaceMaps* bound_maps = nullptr;
    for (const DrawItem& item : items) {
        if (!pass.draws(item.shading))
            continue;
        if (pass.kind == Pass::in_order && item.shading != shading_)
            use_program(item.shading);
        const Uniforms& uniforms = programs_[static_cast<int>(shading_)].uniforms;
        if (item.charts && pass.kind != Pass::depth) {
            if (item.atlas != bound_atlas) {
                bound_atlas = item.atlas;
                glBindTexture(GL_TEXTURE_2D, bound_atlas);
            }
            glUniform4fv(uniforms.lightmap_faces, 6, glm::value_ptr(item.charts->faces[0]));
        }
        if (pass.kind != Pass::depth) {
            const glm::vec4 colour = item.material ? item.material->color : glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
            const glm::vec3 emission = item.material ? item.material->emission : glm::vec3(0.0f);
            const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
            glUniformMatrix3fv(uniforms.normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
            glUniform4fv(uniforms.color, 1, glm::value_ptr(colour));
            const glm::vec2 tile = item.material ? item.material->tile : glm::vec2(1.0f);
            glUniform3f(uniforms.surface, item.model_uv ? 1.0f : 0.0f, 1.0f / tile.x, 1.0f / tile.y);
            if (item.maps && item.maps != bound_maps) {
                bound_maps = item.maps;
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, item.maps->colour);
                glActiveTexture(GL_TEXTURE2);
                glBindTexture(GL_TEXTURE_2D, item.maps->normal);
                glActiveTexture(GL_TEXTURE0);
            }
            glUniform3fv(uniforms.emission, 1, glm::value_ptr(emission));
            if (item.palette >= 0) {
                const Palette& palette = palettes_[static_cast<std::size_t>(item.palette)];
                glUniformMatrix4fv(uniforms.joints, palette.count, GL_FALSE,
                                   glm::value_ptr(palette.joints[0]));
            }
            use_lights(item.lights);
        } else {
            glUniformMatrix4fv(depth_model_, 1, GL_FALSE, glm::value_ptr(item.model));
        }
        if (item.cull != culling_) {
            culling_ = item.cull;
            if (culling_)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        if (item.vao != bound) {
            bound = item.vao;
            glBindVertexArray(bound);
        }
        if (item.indexed)
            glDrawElements(GL_TRIANGLES, item.part.count, GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(GL_TRIANGLES, item.part.first, item.part.count);
    }
}

void SceneRenderer::add_item(DrawItem item, const MeshRenderer& renderer, bool closed, glm::vec3 eye,
                             float near_plane, const LightmapSettings* lightmaps) {
    const GameObject& object = renderer.game_object();
    const Material* material = item.material;
    const bool hand = object.layer() == layers::tangan;
    // A skinned model's vertices are placed by its joints; its box stands for it.
    const glm::mat4& box = item.palette >= 0 ? item.bounds : item.model;
    item.cull = culls_back_faces(closed, box, eye, near_plane);
    // Its pictures are found once every item is known, so that those not read yet are read together.
    if (material && !textures_.has(material->texture))
        unread_textures_.push_back(material->texture);
    const bool transparent = material && (material->transparent || material->color.a < 1.0f);
    const LightmapCharts* charts = layout_ && renderer.is_static() && !hand && !transparent
                                       ? layout_->charts_of(object.id(), object.name())
                                       : nullptr;
    if (const GLuint atlas = charts ? baked_.colour_atlas(lightmaps, charts->atlas) : 0) {
        item.charts = charts;
        item.atlas = atlas;
    }
    // A black surface (the empty room's cover) stays black under any light: it is shaded with none.
    const bool black = material && glm::vec3(material->color) == glm::vec3(0.0f);
    if (!black)
        item.lights = lights_reaching(box, item.charts ? baked_surface_lights_ : shining_lights_);
    if (item.charts)
        item.shading = item.lights ? Shading::baked : Shading::baked_unlit;
    if (hand)
        hands_.push_back(item);
    else if (transparent)
        transparent_.push_back(item);
    else
        opaque_.push_back(item);
}

void SceneRenderer::clear(glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(fog_color.r, fog_color.g, fog_color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::draw(const Scene& scene, glm::ivec2 viewport) {
    clear(viewport);
    const Camera* camera = nullptr;
    for (auto* candidate : scene.find_components<Camera>()) {
        if (candidate->is_active_and_enabled()) {
            camera = candidate;
            break;
        }
    }
    if (!camera || viewport.x <= 0 || viewport.y <= 0)
        return;
    if (&scene != drawn_scene_ || scene.name() != drawn_scene_name_) {
        drawn_scene_ = &scene;
        drawn_scene_name_ = scene.name();
        models_.forget_missing();
        textures_.forget_missing();
        baked_.forget_missing();
    }

    // The scene's frame is left-handed: x right, y up, z forward.
    const GameObject& eye_object = camera->game_object();
    const glm::vec3 eye = eye_object.position();
    const glm::mat4 view =
        camera_shake(scene) * glm::lookAtLH(eye, eye + eye_object.forward(), eye_object.up());
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera->fov), aspect, camera->near_plane, camera->far_plane);
    const glm::mat4 view_projection = projection * view;
    // Pixels one metre spans across the screen one metre in front of the eye.
    const float pixels_per_metre = 0.5f * static_cast<float>(viewport.y) * projection[1][1];
    const auto planes = view_planes(view_projection);
    layout_ = baked_.layout(scene.engine().content_dir());
    const auto* lightmaps = scene.find_system<LightmapSettings>();
    gather_lights(scene, eye);

    opaque_.clear();
    transparent_.clear();
    hands_.clear();
    palettes_.clear();
    for (auto* renderer : scene.find_components<MeshRenderer>()) {
        const GameObject& object = renderer->game_object();
        if (!renderer->is_active_and_enabled() || object.layer() == layers::ui)
            continue;
        const UploadedModel* named = is_primitive(renderer->mesh())
                                         ? nullptr
                                         : models_.find(scene.engine().content_dir(), renderer->mesh());
        const bool skinned = named && !named->joints.empty();
        // A model fills its renderer's box as a primitive does, but a skinned one stands in the frame of
        // its person (the object holding the renderer's), a box round any pose it may take.
        const glm::mat4 model = skinned ? skinned_holder(object).world_matrix()
                                        : glm::scale(object.world_matrix(), renderer->size());
        glm::vec3 low = named ? named->min : glm::vec3(-0.5f), high = named ? named->max : glm::vec3(0.5f);
        if (skinned)
            std::tie(low, high) = pose_box(low, high);
        const bool hand = object.layer() == layers::tangan;
        if (!hand && box_outside_view(planes, model, low, high))
            continue;
        const glm::vec3 centre(model * glm::vec4((low + high) * 0.5f, 1.0f));
        const float distance = glm::distance(centre, eye);
        if (named) {
            const int palette = skinned ? pose_palette(*renderer, *named) : -1;
            const glm::mat4 bounds = glm::scale(glm::translate(model, (low + high) * 0.5f),
                                                glm::max(high - low, glm::vec3(1e-3f)));
            for (const auto& surface : named->surfaces) {
                const Material* worn = surface_material(*renderer, surface, scene.materials());
                if (!worn)
                    continue;
                DrawItem item{surface.vao, {0, surface.count}, skinned ? glm::mat4(1.0f) : model,
                              worn,        distance,           0};
                item.model_uv = true;
                item.indexed = surface.indexed;
                if (skinned) {
                    item.shading = Shading::skinned;
                    item.palette = palette;
                    item.bounds = bounds;
                }
                add_item(item, *renderer, !surface.double_sided, eye, camera->near_plane, lightmaps);
            }
            continue;
        }
        // A round primitive's radius across its axis (y), as it spans the screen at its distance.
        const float across =
            0.5f * std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
        const Mesh& drawn = mesh(
            renderer->mesh(), detail_for(across * pixels_per_metre / std::max(distance, camera->near_plane)));
        for (std::size_t slot = 0; slot < drawn.parts.size(); ++slot) {
            // A part past the renderer's slots wears slot 0.
            const Material* material = renderer->material(static_cast<int>(slot));
            if (!material)
                material = renderer->material(0);
            if (material && material->color.a <= 0.0f && material->emission == glm::vec3(0.0f))
                continue;
            DrawItem item{drawn.vao, drawn.parts[slot], model, material, distance, 0};
            if (has_detail_levels(renderer->mesh()))
                item.shading = Shading::vertex_lit;
            add_item(item, *renderer, is_closed(renderer->mesh()), eye, camera->near_plane, lightmaps);
        }
    }
    textures_.read_all(scene.engine().content_dir(), unread_textures_);
    unread_textures_.clear();
    for (auto* items : {&opaque_, &transparent_, &hands_}) {
        for (DrawItem& item : *items)
            item.maps = &textures_.maps(scene.engine().content_dir(),
                                        item.material ? item.material->texture : std::string());
    }
    // Near to far, so that what is hidden fails the depth test before it is shaded.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    culling_ = false;
    // The meshes wind counter-clockwise round their outward normals; the scene's frame is left-handed,
    // so from outside that shows clockwise on the screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // The opaque world's depth first, with no colour, then its colour where the depth is its own:
    // each pixel is shaded once however many walls stand behind it. The figures are left out of it.
    glUseProgram(depth_program_);
    glUniformMatrix4fv(depth_view_projection_, 1, GL_FALSE, glm::value_ptr(view_projection));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    draw_items(opaque_, {Pass::depth});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const glm::vec3 ambient = static_lighting(scene);
    for (int i = 0; i < shading_count; ++i) {
        const Uniforms& uniforms = programs_[i].uniforms;
        use_program(static_cast<Shading>(i));
        glUniformMatrix4fv(uniforms.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
        glUniform3fv(uniforms.eye, 1, glm::value_ptr(eye));
        glUniform3fv(uniforms.fog_color, 1, glm::value_ptr(fog_color));
        glUniform1f(uniforms.fog_density, 0.09f);
        glUniform3fv(uniforms.ambient, 1, glm::value_ptr(ambient));
        glUniform1i(uniforms.lightmap, 0);
        glUniform1i(uniforms.colour_map, 1);
        glUniform1i(uniforms.normal_map, 2);
        if (layout_)
            glUniform1f(uniforms.colour_range, layout_->colour_range());
    }
    glActiveTexture(GL_TEXTURE0);
    // The figures are cheap to shade: they lay their own depth down as they are drawn, near to far.
    for (Shading shading :
         {Shading::skinned, Shading::vertex_lit, Shading::baked, Shading::baked_unlit, Shading::per_pixel}) {
        if (shading == Shading::baked) {
            glDepthMask(GL_FALSE);
            glDepthFunc(GL_LEQUAL);
        }
        use_program(shading);
        draw_items(opaque_, {Pass::one_shading, shading});
    }
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw_items(transparent_, {Pass::in_order});
    particles_.draw(scene, view_projection, pixels_per_metre);
    // The particles' program took the place of the one in use.
    use_program(Shading::per_pixel);
    // What the nurse holds is drawn over the world, never clipped by a wall in front of her.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_items(hands_, {Pass::in_order});
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace velmora::desktop
