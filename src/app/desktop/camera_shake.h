// The turn of the view, in radians, that an impulse of strength 1 gives as it fires.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/impulse_record.h"
#include "engine/components/impulse_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace velmora::desktop {

// The turn of the view, in radians, that an impulse of strength 1 gives as it fires.
inline constexpr float camera_shake_turn = 0.02f;

// The view's shake from the scene's camera-shake impulses, to put in front of the view matrix: a small
// jitter of the view's direction, strongest as an impulse fires and gone once its duration is over;
// impulses at once add up. The identity when nothing shakes. The jitter follows the time since the
// impulse, so the same moment of the story shows the same shake.
inline glm::mat4 camera_shake(const Scene& scene) {
    const double now = scene.time().time();
    const auto* record = scene.find_system<ImpulseRecord>();
    if (!record)
        return glm::mat4(1.0f);
    float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
    for (const auto* impulse : record->fired()) {
        if (impulse->game_object().is_destroyed() || !(impulse->duration() > 0.0f))
            continue;
        const double since = now - impulse->last_impulse_at();
        if (since < 0.0 || since >= impulse->duration())
            continue;
        const float fade = 1.0f - static_cast<float>(since / impulse->duration());
        const float size = camera_shake_turn * impulse->strength() * fade * fade;
        // Frequencies that share no beat, so the shake does not settle into a visible rhythm.
        pitch += size * static_cast<float>(std::sin(since * 71.0 + 0.4));
        yaw += size * static_cast<float>(std::sin(since * 53.0 + 1.9));
        roll += 0.5f * size * static_cast<float>(std::sin(since * 37.0 + 2.7));
    }
    if (pitch == 0.0f && yaw == 0.0f && roll == 0.0f)
        return glm::mat4(1.0f);
    glm::mat4 shake = glm::rotate(glm::mat4(1.0f), roll, glm::vec3(0.0f, 0.0f, 1.0f));
    shake = glm::rotate(shake, pitch, glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::rotate(shake, yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace velmora::desktop
