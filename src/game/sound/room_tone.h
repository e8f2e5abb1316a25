// The ward's room tone.
#pragma once

#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// The ward's room tone: a quiet bed of sound for each part of the ward (the lobby's ventilation and
// lamps, the corridor, the rooms, the bathroom's drip, the lift's machinery), heard wherever she is.
// Each bed is a looping, non-spatial source in `zona`, whose object marks its part of the floor: the
// object's position is the middle and its scale the width (x) and depth (z). The beds follow the
// camera: the part she stands in plays at the source's own volume, those within a couple of metres
// come in as she nears them, and they crossfade as she moves. Every other sound of the ward that plays
// ducks them, the more the louder it reaches her (but the clips in `bunyi_tanpa_redam`:
// footsteps, clicks), and the pause holds them.
// Nothing of the story reads or waits on them, and they draw no random numbers.
class room_tone : public Behaviour {
    VELMORA_TYPE(room_tone);

public:
    void start() override;
    void update() override;

    VELMORA_FIELD(GameObject*, kamera) = nullptr;
    VELMORA_FIELD(std::vector<AudioSource*>, zona);
    VELMORA_FIELD(std::vector<AudioClip*>, bunyi_tanpa_redam);

    // A part of the floor is heard from this far outside it, fading in as she comes closer (metres).
    static constexpr float reach = 2.0f;
    // How long a bed takes to go from silent to full as she walks in (seconds).
    static constexpr double crossfade_seconds = 0.6;
    // The share of their level the beds keep under the story's sounds, how fast they give way, and how
    // slowly they come back.
    static constexpr float ducked = 0.4f;
    static constexpr double duck_seconds = 0.2;
    static constexpr double recover_seconds = 1.5;
    // A story sound reaching her ear at this share of full volume ducks the beds all the way.
    static constexpr float full_duck_loudness = 0.3f;

    // How much of the bed of each part the listener at (x, z) hears before ducking, as an equal-power
    // share among the parts in reach (the nearest part when none is).
    static std::vector<float> shares(const std::vector<AudioSource*>& beds, float x, float z);

private:
    // The loudest of the ward's other sounds at the ear, 0 to 1.
    float story_loudness(const glm::vec3& ear) const;

    std::vector<float> base_;   // each bed's own volume, as the scene sets it
    std::vector<float> level_;  // each bed's share now, moving towards its target
    float duck_ = 1.0f;
    bool held_ = false;
    bool first_ = true;
};

}  // namespace velmora::game
