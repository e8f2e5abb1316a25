// The ward's room tone.

#include "game/sound/room_tone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/components/audio_source.h"
#include "engine/components/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::game {
namespace {

// How far (x, z) lies outside the part of the floor the bed's object marks; 0 inside.
float distance_outside(const AudioSource& bed, float x, float z) {
    const glm::vec3 middle = bed.game_object().position();
    const glm::vec3 size = bed.game_object().lossy_scale();
    const float dx = std::max(0.0f, std::abs(x - middle.x) - std::abs(size.x) / 2.0f);
    const float dz = std::max(0.0f, std::abs(z - middle.z) - std::abs(size.z) / 2.0f);
    return std::hypot(dx, dz);
}

float move_towards(float value, float target, double seconds_for_all, double dt) {
    const auto step = static_cast<float>(dt / seconds_for_all);
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// How loud a source's sound reaches the ear: its volume, and for a sound in the ward its fall with
// distance as the sound output has it (full within the near distance, none past the far one).
float loudness_at(const AudioSource& source, const glm::vec3& ear, const std::vector<AudioClip*>& quiet) {
    const auto counts = [&](const AudioClip* clip) {
        return std::find(quiet.begin(), quiet.end(), clip) == quiet.end();
    };
    float loudest = source.is_playing() && counts(source.clip()) ? 1.0f : 0.0f;
    for (const auto& shot : source.one_shots()) {
        if (counts(shot.clip))
            loudest = std::max(loudest, shot.volume);
    }
    float gain = source.volume() * loudest;
    if (source.spatial()) {
        const float near = source.min_distance();
        const float far = std::max(source.max_distance(), near + 1e-3f);
        const float distance = glm::length(source.game_object().position() - ear);
        gain *= 1.0f - std::clamp((distance - near) / (far - near), 0.0f, 1.0f);
    }
    return gain;
}

}  // namespace

std::vector<float> room_tone::shares(const std::vector<AudioSource*>& beds, float x, float z) {
    std::vector<float> weight(beds.size(), 0.0f);
    float total = 0.0f;
    std::size_t nearest = 0;
    float nearest_distance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < beds.size(); ++i) {
        const float outside = distance_outside(*beds[i], x, z);
        weight[i] = std::clamp(1.0f - outside / reach, 0.0f, 1.0f);
        total += weight[i];
        if (outside < nearest_distance) {
            nearest_distance = outside;
            nearest = i;
        }
    }
    if (total <= 0.0f && !beds.empty()) {
        weight[nearest] = 1.0f;
        total = 1.0f;
    }
    // Equal power: the beds are unrelated noises, so their powers add.
    for (float& share : weight)
        share = std::sqrt(share / total);
    return weight;
}

void room_tone::start() {
    for (AudioSource* bed : zona) {
        base_.push_back(bed->volume());
        bed->set_volume(0.0f);
        bed->play();
    }
    level_.assign(zona.size(), 0.0f);
}

float room_tone::story_loudness(const glm::vec3& ear) const {
    const auto* system = scene().find_system<AudioSystem>();
    float loudest = 0.0f;
    if (!system)
        return loudest;
    for (const AudioSource* source : system->sources()) {
        if (std::find(zona.begin(), zona.end(), source) == zona.end())
            loudest = std::max(loudest, loudness_at(*source, ear, bunyi_tanpa_redam));
    }
    return loudest;
}

void room_tone::update() {
    // Held while the pause panel is up, as the story's own sounds are.
    const bool paused = prefs().get_int(keys::lg_pause) != 0;
    if (paused != held_) {
        held_ = paused;
        for (AudioSource* bed : zona) {
            if (paused)
                bed->pause();
            else
                bed->unpause();
        }
    }
    if (paused)
        return;

    const double dt = time().unscaled_delta();
    const glm::vec3 ear = kamera->position();
    const std::vector<float> target = shares(zona, ear.x, ear.z);
    // A story sound as loud as `full_duck_loudness` at her ear ducks the beds all the way; a
    // fainter or farther one less.
    const float duck_target =
        1.0f - (1.0f - ducked) * std::min(1.0f, story_loudness(ear) / full_duck_loudness);
    const double seconds = (duck_target < duck_ ? duck_seconds : recover_seconds) / (1.0 - ducked);
    duck_ = move_towards(duck_, duck_target, seconds, dt);
    for (std::size_t i = 0; i < zona.size(); ++i) {
        // The night opens already in its place; after that the beds follow her.
        level_[i] = first_ ? target[i] : move_towards(level_[i], target[i], crossfade_seconds, dt);
        zona[i]->set_volume(base_[i] * level_[i] * duck_);
    }
    first_ = false;
}

VELMORA_COMPONENT(room_tone);

}  // namespace velmora::game
