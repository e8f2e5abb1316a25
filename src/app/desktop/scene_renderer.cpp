#include "app/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/primitive_meshes.h"
#include "engine/components/camera.h"
#include "engine/components/light.h"
#include "engine/components/lightmap_set.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"

namespace velmora::desktop {
namespace {

constexpr int max_lights = 16;

const char* vertex_shader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
out vec3 v_world;
out vec3 v_normal;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    gl_Position = u_view_projection * world;
}
)";

const char* fragment_shader = R"(
in vec3 v_world;
in vec3 v_normal;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform int u_light_count;
uniform vec4 u_light_position[16];   // xyz, range
uniform vec4 u_light_color[16];      // rgb * intensity, cos of the spot's half angle (-2: point)
uniform vec3 u_light_direction[16];
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = u_ambient;
    for (int i = 0; i < 16; ++i) {
        if (i >= u_light_count) break;
        vec3 to_light = u_light_position[i].xyz - v_world;
        float d = length(to_light);
        float range = u_light_position[i].w;
        if (d >= range) continue;
        vec3 l = to_light / max(d, 1e-4);
        float k = clamp(1.0 - (d * d) / (range * range), 0.0, 1.0);
        float falloff = k * k;
        float cone = 1.0;
        if (u_light_color[i].w > -1.5) {
            float c = dot(-l, normalize(u_light_direction[i]));
            cone = smoothstep(u_light_color[i].w, mix(u_light_color[i].w, 1.0, 0.3), c);
        }
        float diffuse = max(dot(n, l), 0.0) * 0.85 + 0.15;
        light += u_light_color[i].rgb * falloff * cone * diffuse;
    }
    vec3 color = u_color.rgb * light + u_emission;
    float dist = length(v_world - u_eye);
    float fog = 1.0 - exp(-(u_fog_density * dist) * (u_fog_density * dist));
    o_color = vec4(mix(color, u_fog_color, clamp(fog, 0.0, 1.0)), u_color.a);
}
)";

struct DrawItem {
    const MeshRenderer* renderer;
    glm::mat4 model;
    const Material* material;
    float distance;
};

// The lightmap set stands for the static lighting: a neutral set lights the ward dimly, an empty
// one (lights out) leaves only the real-time lights and emission.
glm::vec3 static_lighting(const Scene& scene) {
    const auto* lightmaps = scene.find_system<LightmapSettings>();
    if (lightmaps && lightmaps->lightmaps().empty() && lightmaps->serial() > 0)
        return glm::vec3(0.02f, 0.02f, 0.03f);
    return glm::vec3(0.12f, 0.12f, 0.14f);
}

}  // namespace

bool SceneRenderer::init(std::string& error) {
    program_ = build_program(vertex_shader, fragment_shader, error);
    return program_ != 0;
}

SceneRenderer::~SceneRenderer() {
    for (auto& [name, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    if (program_)
        glDeleteProgram(program_);
}

const SceneRenderer::Mesh& SceneRenderer::mesh(const std::string& name) {
    auto found = meshes_.find(name);
    if (found != meshes_.end())
        return found->second;
    const auto triangles = primitive_triangles(name);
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
    m.count = static_cast<GLsizei>(triangles.size());
    return meshes_.emplace(name, m).first->second;
}

void SceneRenderer::draw(const Scene& scene, glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec3 fog_color(0.01f, 0.012f, 0.02f);
    glClearColor(fog_color.r, fog_color.g, fog_color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera* camera = nullptr;
    for (auto* candidate : scene.find_components<Camera>()) {
        if (candidate->is_active_and_enabled()) {
            camera = candidate;
            break;
        }
    }
    if (!camera || viewport.x <= 0 || viewport.y <= 0)
        return;

    // The scene's frame is left-handed: x right, y up, z forward.
    const GameObject& eye_object = camera->game_object();
    const glm::vec3 eye = eye_object.position();
    const glm::mat4 view = glm::lookAtLH(eye, eye + eye_object.forward(), eye_object.up());
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera->fov), aspect, camera->near_plane, camera->far_plane);
    const glm::mat4 view_projection = projection * view;

    glUseProgram(program_);
    auto uniform = [&](const char* name) {
        return glGetUniformLocation(program_, name);
    };
    glUniformMatrix4fv(uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection));
    glUniform3fv(uniform("u_eye"), 1, glm::value_ptr(eye));
    glUniform3fv(uniform("u_fog_color"), 1, glm::value_ptr(fog_color));
    glUniform1f(uniform("u_fog_density"), 0.09f);
    const glm::vec3 ambient = static_lighting(scene);
    glUniform3fv(uniform("u_ambient"), 1, glm::value_ptr(ambient));

    // The nearest lights by intensity-weighted distance, as many as the shader takes.
    std::vector<const Light*> lights;
    for (auto* light : scene.find_components<Light>()) {
        if (light->is_active_and_enabled() && light->intensity() > 0.0f)
            lights.push_back(light);
    }
    std::sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
        return glm::distance(a->game_object().position(), eye) / a->range() <
               glm::distance(b->game_object().position(), eye) / b->range();
    });
    if (lights.size() > max_lights)
        lights.resize(max_lights);
    std::vector<glm::vec4> positions, colours;
    std::vector<glm::vec3> directions;
    for (const Light* light : lights) {
        positions.emplace_back(light->game_object().position(), std::max(light->range(), 0.01f));
        const float cone =
            light->kind() == "spot" ? std::cos(glm::radians(light->spot_angle() * 0.5f)) : -2.0f;
        colours.emplace_back(glm::vec3(light->color()) * light->intensity(), cone);
        directions.push_back(light->game_object().forward());
    }
    glUniform1i(uniform("u_light_count"), static_cast<GLint>(lights.size()));
    if (!lights.empty()) {
        const auto n = static_cast<GLsizei>(lights.size());
        glUniform4fv(uniform("u_light_position"), n, glm::value_ptr(positions[0]));
        glUniform4fv(uniform("u_light_color"), n, glm::value_ptr(colours[0]));
        glUniform3fv(uniform("u_light_direction"), n, glm::value_ptr(directions[0]));
    }

    std::vector<DrawItem> opaque, transparent, hands;
    for (auto* renderer : scene.find_components<MeshRenderer>()) {
        const GameObject& object = renderer->game_object();
        if (!renderer->is_active_and_enabled() || object.layer() == layers::ui)
            continue;
        const Material* material = renderer->material(0);
        if (material && material->color.a <= 0.0f && material->emission == glm::vec3(0.0f))
            continue;
        DrawItem item{renderer, glm::scale(object.world_matrix(), renderer->size()), material,
                      glm::distance(object.position(), eye)};
        if (object.layer() == layers::tangan)
            hands.push_back(item);
        else if (material && (material->transparent || material->color.a < 1.0f))
            transparent.push_back(item);
        else
            opaque.push_back(item);
    }
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    auto draw_items = [&](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            const glm::vec4 colour = item.material ? item.material->color : glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
            const glm::vec3 emission = item.material ? item.material->emission : glm::vec3(0.0f);
            const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix4fv(uniform("u_model"), 1, GL_FALSE, glm::value_ptr(item.model));
            glUniformMatrix3fv(uniform("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(normal_matrix));
            glUniform4fv(uniform("u_color"), 1, glm::value_ptr(colour));
            glUniform3fv(uniform("u_emission"), 1, glm::value_ptr(emission));
            const Mesh& m = mesh(item.renderer->mesh());
            glBindVertexArray(m.vao);
            glDrawArrays(GL_TRIANGLES, 0, m.count);
        }
    };

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    draw_items(opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    draw_items(transparent);
    // What the nurse holds is drawn over the world, never clipped by a wall in front of her.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_items(hands);
    glBindVertexArray(0);
}

}  // namespace velmora::desktop
