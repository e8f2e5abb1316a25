// Draws the scene's playing particle effects as round billboards facing the view.

#include "app/desktop/particle_renderer.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/particle_motion.h"
#include "engine/components/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace velmora::desktop {
namespace {

// Draws particles as GL points that the shaders size by distance and trim to soft discs. Each
// draw() works out every particle afresh from the scene's time, sorts them into a laid and a
// glowing batch, and sends each batch through the same vertex buffer under its own blending.
// init() must have succeeded first, since it makes the program, the uniform locations and the
// vertex array that draw() relies on.
const char* particle_vertex_shader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in float a_size;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_view_projection;
uniform float u_pixel_scale;
out vec4 v_colour;
void main() {
    gl_Position = u_view_projection * vec4(a_position, 1.0);
    gl_PointSize = clamp(a_size * u_pixel_scale / max(gl_Position.w, 0.05), 1.0, 256.0);
    v_colour = a_colour;
}
)";

// A soft round spot rather than the point's square.
const char* particle_fragment_shader = R"(
in vec4 v_colour;
out vec4 o_color;
void main() {
    vec2 from_centre = gl_PointCoord * 2.0 - 1.0;
    float edge = 1.0 - dot(from_centre, from_centre);
    if (edge <= 0.0)
        discard;
    o_color = vec4(v_colour.rgb, v_colour.a * smoothstep(0.0, 0.6, edge));
}
)";

}  // namespace

// Each name is zero until init() makes it, so a renderer whose init() failed or never ran deletes
// only what it has.
ParticleRenderer::~ParticleRenderer() {
    if (program_)
        glDeleteProgram(program_);
    if (vbo_)
        glDeleteBuffers(1, &vbo_);
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
}

bool ParticleRenderer::init(std::string& error) {
    program_ = build_program(particle_vertex_shader, particle_fragment_shader, error);
    if (!program_)
        return false;
    view_projection_ = glGetUniformLocation(program_, "u_view_projection");
    pixel_scale_ = glGetUniformLocation(program_, "u_pixel_scale");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each attribute pointer below remembers the buffer bound at that moment, so this has to come
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, size)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void ParticleRenderer::draw(const Scene& scene, const glm::mat4& view_projection,
                            float pixels_per_metre_at_1m) {
    glowing_.clear();
    laid_.clear();
    // The positions follow the scene's clock alone, so while that time stands still the particles
    // do too.
    const double now = scene.time().time();
    for (const auto* system : scene.find_components<ParticleSystem>()) {
        if (!system->is_playing() || !system->is_active_and_enabled())
            continue;
        const ParticleLook& look = particle_look(system->effect());
        const glm::vec3 origin = system->game_object().position();
        auto& batch = look.glows ? glowing_ : laid_;
        for (int i = 0; i < look.count; ++i) {
            const ParticleState particle = particle_at(look, i, now);
            // The state's alpha already includes the look's own opacity, so it replaces the
            // colour's alpha rather than multiplying it again.
            batch.push_back(
                {origin + particle.offset, particle.size, glm::vec4(glm::vec3(look.colour), particle.alpha)});
        }
    }
    if (glowing_.empty() && laid_.empty())
        return;
    glUseProgram(program_);
    glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view_projection));
    // The shader divides by the clip-space w, which is the depth in front of the eye in a
    // perspective view: at a scale of 800, a particle 0.1 m across and 4 m away is 800 * 0.1 / 4 =
    // 20 pixels wide.
    glUniform1f(pixel_scale_, pixels_per_metre_at_1m);
#ifdef GL_PROGRAM_POINT_SIZE  // OpenGL ES (the browser's WebGL 2) always takes the shader's point size
    glEnable(GL_PROGRAM_POINT_SIZE);
#endif
    glEnable(GL_DEPTH_TEST);
    // Particles are still tested against the world's depth but write none, so one soft disc does
    // not cut a hole in another behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    // The laid batch goes first, so that smoke does not dim the sparks, which are then added on
    // top.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw_batch(laid_);
    // Keeps what is behind whole and adds the colour times its alpha, so overlapping sparks grow
    // brighter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    draw_batch(glowing_);
    // Puts ordinary blending back, so that additive blending does not carry over into later draws.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
#ifdef GL_PROGRAM_POINT_SIZE
    glDisable(GL_PROGRAM_POINT_SIZE);
#endif
}

void ParticleRenderer::draw_batch(const std::vector<Vertex>& vertices) {
    if (vertices.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Gives the buffer new storage under the same name: the second batch cannot disturb the first
    // one's draw, and the vertex array's pointers still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace velmora::desktop
