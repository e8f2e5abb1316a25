// The pass that draws the world's rendered frame over the window through the camera's screen effects and...

#include "app/desktop/post_effects.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <utility>

#include "engine/components/camera.h"
#include "engine/components/screen_effect.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace velmora::desktop {
namespace {

// Red comes from one side and blue from the other, so an edge splits into a red and a blue fringe.
// The pass draws the frame pixel for pixel onto a target of its own size, so each read is one texel
// and the shift moves whole pixels: a software renderer reads a texel for a fraction of what a
// filtered sample costs. The bleach blends the frame with its own luminance the way an overlay does:
// shadows deepen, highlights burn out and the colour drains. The film darkens the picture towards its
// corners and lays a fine grain over it that moves every frame, stronger in the shadows, as a camera's
// in the dark. Each effect is there only when its program is made with it (SHIFT, BLEACH, FILM, GAMMA).
const char* post_fragment_shader = R"(
uniform sampler2D u_world;
uniform int u_shift_pixels;
uniform float u_bleach;
uniform float u_gamma;
uniform vec3 u_film;     // x: grain, y: vignette, z: the grain's frame (0..63)
uniform vec2 u_screen;   // 1 / the picture's width and height
out vec4 o_color;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 c = texelFetch(u_world, at, 0).rgb;
#if SHIFT
    int last = textureSize(u_world, 0).x - 1;
    c.r = texelFetch(u_world, ivec2(min(at.x + u_shift_pixels, last), at.y), 0).r;
    c.b = texelFetch(u_world, ivec2(max(at.x - u_shift_pixels, 0), at.y), 0).b;
#endif
#if BLEACH
    float luminance = dot(c, vec3(0.2126, 0.7152, 0.0722));
    vec3 dark = 2.0 * c * luminance;
    vec3 light = 1.0 - 2.0 * (1.0 - c) * (1.0 - luminance);
    vec3 bypass = mix(dark, light, clamp((luminance - 0.45) * 10.0, 0.0, 1.0));
    c = mix(c, bypass, u_bleach);
#endif
#if FILM
    vec2 d = (gl_FragCoord.xy * u_screen - 0.5) * vec2(u_screen.y / u_screen.x, 1.0);
    c *= 1.0 - u_film.y * smoothstep(0.55, 1.2, length(d));
    float n = fract(sin(dot(gl_FragCoord.xy + u_film.z * vec2(37.0, 17.0), vec2(12.9898, 78.233))) * 43758.5453);
    float luma = dot(c, vec3(0.3, 0.59, 0.11));
    c = max(c + (n - 0.5) * u_film.x * (0.025 + 0.05 * (1.0 - luma)), 0.0);
#endif
#if GAMMA
    // The player's brightness, last.
    c = pow(max(c, vec3(0.0)), vec3(1.0 / u_gamma));
#endif
    o_color = vec4(c, 1.0);
}
)";

// A missing, infinite or NaN parameter reads as 0, which leaves its effect off and keeps bad
// numbers out of the shader.
float parameter(const std::map<std::string, float>& parameters, const char* name) {
    const auto found = parameters.find(name);
    return found == parameters.end() || !std::isfinite(found->second) ? 0.0f : found->second;
}

}  // namespace

ScreenEffects screen_effects_of(const Scene& scene) {
    ScreenEffects effects;
    const Camera* camera = nullptr;
    for (auto* candidate : scene.find_components<Camera>()) {
        if (candidate->is_active_and_enabled()) {
            camera = candidate;
            break;
        }
    }
    if (!camera)
        return effects;
    const GameObject& eye = camera->game_object();
    // The first of each kind that is on; an effect keeps its last parameters when it is switched off.
    bool shifted = false, bleached = false;
    for (const auto* effect : eye.get_components<ScreenEffect>()) {
        if (!effect->effect_on() || !effect->is_active_and_enabled())
            continue;
        const auto& parameters = effect->parameters();
        if (effect->effect_kind() == ScreenEffect::Kind::channel_shift && !shifted) {
            const float amount = parameter(parameters, "_Amount");
            const float speed = parameter(parameters, "_Speed");
            const double phase = scene.time().time() * static_cast<double>(speed);
            effects.channel_shift = amount * (0.75f + 0.25f * static_cast<float>(std::sin(phase)));
            shifted = true;
        } else if (effect->effect_kind() == ScreenEffect::Kind::bleach && !bleached) {
            effects.bleach = std::clamp(parameter(parameters, "_Strength"), 0.0f, 1.0f);
            bleached = true;
        }
    }
    return effects;
}

PostEffects::~PostEffects() {
    for (const Program& program : programs_) {
        if (program.id)
            glDeleteProgram(program.id);
    }
}

bool PostEffects::init(const char* vertex_shader, std::string& error) {
    vertex_shader_ = vertex_shader;
    return program(shift | film, error).id != 0;
}

unsigned PostEffects::features_of(const ScreenEffects& effects) {
    return (effects.channel_shift != 0.0f ? shift : 0u) | (effects.bleach > 0.0f ? bleach : 0u) |
           (effects.filmed() ? film : 0u) | (effects.gamma != 1.0f ? gamma : 0u);
}

PostEffects::Program& PostEffects::program(unsigned features, std::string& error) {
    Program& made = programs_[features];
    if (made.id || made.failed)
        return made;
    std::string defines;
    for (const auto& [feature, name] : {std::pair{shift, "SHIFT"}, std::pair{bleach, "BLEACH"},
                                        std::pair{film, "FILM"}, std::pair{gamma, "GAMMA"}}) {
        defines += std::string("#define ") + name + ((features & feature) ? " 1\n" : " 0\n");
    }
    made.id = build_program(vertex_shader_, defines + post_fragment_shader, error);
    if (!made.id) {
        made.failed = true;
        return made;
    }
    glUseProgram(made.id);
    glUniform1i(glGetUniformLocation(made.id, "u_world"), 2);
    made.shift_pixels = glGetUniformLocation(made.id, "u_shift_pixels");
    made.bleach = glGetUniformLocation(made.id, "u_bleach");
    made.gamma = glGetUniformLocation(made.id, "u_gamma");
    made.film = glGetUniformLocation(made.id, "u_film");
    made.screen = glGetUniformLocation(made.id, "u_screen");
    glUseProgram(0);
    return made;
}

int shift_in_pixels(float channel_shift, int frame_width) {
    const int pixels = static_cast<int>(std::lround(channel_shift * static_cast<float>(frame_width)));
    // A shift too small for a whole pixel still shows, by one.
    return pixels != 0 || channel_shift == 0.0f ? pixels : (channel_shift > 0.0f ? 1 : -1);
}

bool PostEffects::use(const ScreenEffects& effects, glm::ivec2 frame_size) {
    std::string error;
    const Program& chosen = program(features_of(effects), error);
    if (!chosen.id) {
        if (!error.empty())
            std::cerr << "velmora: a screen effect cannot be drawn (" << error << ")\n";
        return false;
    }
    glUseProgram(chosen.id);
    glUniform1i(chosen.shift_pixels, shift_in_pixels(effects.channel_shift, frame_size.x));
    glUniform1f(chosen.bleach, effects.bleach);
    glUniform1f(chosen.gamma, effects.gamma > 0.0f ? effects.gamma : 1.0f);
    glUniform3f(chosen.film, effects.film.grain, effects.film.vignette,
                static_cast<float>(effects.frame % 64));
    glUniform2f(chosen.screen, 1.0f / static_cast<float>(std::max(frame_size.x, 1)),
                1.0f / static_cast<float>(std::max(frame_size.y, 1)));
    return true;
}

}  // namespace velmora::desktop
