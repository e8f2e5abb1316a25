#include "app/desktop/post_effects.h"

#include <algorithm>
#include <cmath>
#include <map>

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
// shadows deepen, highlights burn out and the colour drains.
const char* post_fragment_shader = R"(
uniform sampler2D u_world;
uniform int u_shift_pixels;
uniform float u_bleach;
uniform float u_gamma;
out vec4 o_color;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 c = texelFetch(u_world, at, 0).rgb;
    if (u_shift_pixels != 0) {
        int last = textureSize(u_world, 0).x - 1;
        c.r = texelFetch(u_world, ivec2(min(at.x + u_shift_pixels, last), at.y), 0).r;
        c.b = texelFetch(u_world, ivec2(max(at.x - u_shift_pixels, 0), at.y), 0).b;
    }
    if (u_bleach > 0.0) {
        float luminance = dot(c, vec3(0.2126, 0.7152, 0.0722));
        vec3 dark = 2.0 * c * luminance;
        vec3 light = 1.0 - 2.0 * (1.0 - c) * (1.0 - luminance);
        vec3 bypass = mix(dark, light, clamp((luminance - 0.45) * 10.0, 0.0, 1.0));
        c = mix(c, bypass, u_bleach);
    }
    // The player's brightness, last.
    c = pow(max(c, vec3(0.0)), vec3(1.0 / u_gamma));
    o_color = vec4(c, 1.0);
}
)";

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
    if (program_)
        glDeleteProgram(program_);
}

bool PostEffects::init(const char* vertex_shader, std::string& error) {
    program_ = build_program(vertex_shader, post_fragment_shader, error);
    if (!program_)
        return false;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_world"), 2);
    shift_pixels_ = glGetUniformLocation(program_, "u_shift_pixels");
    bleach_ = glGetUniformLocation(program_, "u_bleach");
    gamma_ = glGetUniformLocation(program_, "u_gamma");
    glUseProgram(0);
    return true;
}

int shift_in_pixels(float channel_shift, int frame_width) {
    const int pixels = static_cast<int>(std::lround(channel_shift * static_cast<float>(frame_width)));
    // A shift too small for a whole pixel still shows, by one.
    return pixels != 0 || channel_shift == 0.0f ? pixels : (channel_shift > 0.0f ? 1 : -1);
}

void PostEffects::use(const ScreenEffects& effects, int frame_width) const {
    glUseProgram(program_);
    glUniform1i(shift_pixels_, shift_in_pixels(effects.channel_shift, frame_width));
    glUniform1f(bleach_, effects.bleach);
    glUniform1f(gamma_, effects.gamma > 0.0f ? effects.gamma : 1.0f);
}

}  // namespace velmora::desktop
