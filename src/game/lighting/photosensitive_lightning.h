// Sits on the lightning's object.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Light;
class MeshRenderer;
struct Material;
}  // namespace velmora

namespace velmora::game {

// Sits on the lightning's object. With the photosensitivity setting off it leaves the flash as the
// scene made it; on, each showing rises over a few tenths of a second to a fraction of the flash's
// strength and falls back to a glimmer, in its light and in its glowing quad alike. When the flash
// shows and hides stays the story's.
class photosensitive_lightning : public Behaviour {
    VELMORA_TYPE(photosensitive_lightning);

public:
    void awake() override;
    void on_enable() override;
    void update() override;

    // The share of the full flash drawn `seconds` into a toned-down showing.
    static float envelope(double seconds);

    VELMORA_FIELD(Light*, cahaya_kilat) = nullptr;
    VELMORA_FIELD(MeshRenderer*, r_kilat) = nullptr;

    // The toned-down flash falls from its peak over this long, then keeps this share of its peak.
    static constexpr double fall_seconds = 0.7;
    static constexpr float glimmer_share = 0.1f;

private:
    void draw(float share);

    float full_intensity_ = 0.0f;
    Material* full_material_ = nullptr;
    Material* soft_material_ = nullptr;
    glm::vec4 full_color_{1.0f};
    glm::vec3 full_emission_{0.0f};
    double shown_for_ = 0.0;
    bool ready_ = false;
};

}  // namespace velmora::game
