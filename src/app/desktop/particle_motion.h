// How one kind of particle effect looks and moves.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace velmora::desktop {

// How one kind of particle effect looks and moves. Each particle is born again at its place in the
// loop of `life` seconds, so an effect is a function of time alone and needs no state from frame to
// frame.
struct ParticleLook {
    int count = 0;
    float life = 1.0f;                                 // seconds from birth to gone
    glm::vec3 velocity_min{0.0f}, velocity_max{0.0f};  // m/s at birth, each axis drawn between the two
    float gravity = 0.0f;                              // m/s^2 along -y
    float size_start = 0.1f, size_end = 0.1f;          // metres across
    glm::vec4 colour{1.0f};
    bool glows = false;  // added to what is behind rather than laid over it
};

// The looks of the scene's effects: "percikan_listrik" (electric sparks), "asap" (smoke) and
// "darah_mengalir" (flowing blood); any other name is drawn as smoke.
inline const ParticleLook& particle_look(const std::string& effect) {
    static const ParticleLook sparks{
        24,  0.6f, {-1.5f, 0.5f, -1.5f}, {1.5f, 2.5f, 1.5f}, 9.8f, 0.04f, 0.01f, {1.0f, 0.85f, 0.45f, 1.0f},
        true};
    static const ParticleLook smoke{
        16,   3.0f, {-0.1f, 0.3f, -0.1f}, {0.1f, 0.6f, 0.1f}, 0.0f, 0.2f, 0.7f, {0.55f, 0.55f, 0.55f, 0.35f},
        false};
    static const ParticleLook blood{20,
                                    1.2f,
                                    {-0.04f, -0.1f, -0.04f},
                                    {0.04f, 0.0f, 0.04f},
                                    1.5f,
                                    0.06f,
                                    0.04f,
                                    {0.35f, 0.0f, 0.0f, 0.9f},
                                    false};
    if (effect == "percikan_listrik")
        return sparks;
    if (effect == "darah_mengalir")
        return blood;
    return smoke;
}

// One particle as it is drawn: where it is from the effect's origin, how large and how opaque.
struct ParticleState {
    glm::vec3 offset{0.0f};
    float size = 0.0f;
    float alpha = 0.0f;
};

// A number in [0, 1) that stands still for a particle and a purpose (`salt`).
inline float particle_random(int index, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Particle `index` of an effect at `time` seconds; spread over the loop so the effect flows evenly.
inline ParticleState particle_at(const ParticleLook& look, int index, double time) {
    const double life = look.life > 0.0f ? look.life : 1.0;
    const double phase = (static_cast<double>(index) + particle_random(index, 0)) / std::max(1, look.count);
    const float age = static_cast<float>(std::fmod(time + phase * life, life));
    const float t = age / static_cast<float>(life);
    const glm::vec3 velocity =
        glm::mix(look.velocity_min, look.velocity_max,
                 glm::vec3(particle_random(index, 1), particle_random(index, 2), particle_random(index, 3)));
    ParticleState state;
    state.offset = velocity * age - glm::vec3(0.0f, 0.5f * look.gravity * age * age, 0.0f);
    state.size = glm::mix(look.size_start, look.size_end, t);
    // Fades in over the first tenth of its life and out over the rest.
    state.alpha = look.colour.a * std::min(1.0f, t * 10.0f) * (1.0f - t);
    return state;
}

}  // namespace velmora::desktop
