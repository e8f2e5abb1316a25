// A real-time light that flickers at random, with the lamp model that stands for it kept bright.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Light;
class MeshRenderer;
}  // namespace velmora

namespace velmora::game {

// A real-time light that flickers at random, with the lamp model that stands for it kept bright, dim or
// dimmer by the light's intensity. Nothing flickers until one of its two runs is started: the faulty lamp
// that weakens and settles at half brightness, or the lift light during the fall, which goes out.
class br_sc_lampu_kelap_kelip : public Behaviour {
    VELMORA_TYPE(br_sc_lampu_kelap_kelip);

public:
    void awake() override;

    VELMORA_METHOD(lampunya_error);
    void lampunya_error();
    VELMORA_METHOD(lampunya_lift_jatuh);
    void lampunya_lift_jatuh();

    // One flicker step towards a new random target; it starts the next step itself while `stop` is false.
    Sequence Flicker();
    Sequence proses_lampunya_error();
    Sequence proses_lampunya_lift_jatuh();

    // The light on the behaviour's own object, taken when the scene starts.
    Light* myLight = nullptr;
    VELMORA_FIELD(MeshRenderer*, r_ceritanya_lampu_lift) = nullptr;
    VELMORA_FIELD(Material*, m_terang) = nullptr;
    VELMORA_FIELD(Material*, m_redup_1) = nullptr;
    VELMORA_FIELD(Material*, m_redup_2) = nullptr;
    VELMORA_FIELD(GameObject*, ceritanya_lampu_lift) = nullptr;
    VELMORA_FIELD(float, maxIntensity) = 1.0f;
    float minIntensity = 0.0f;
    VELMORA_FIELD(bool, stop) = false;

private:
    void ikuti_terang_lampu();
    void tetapkan_setengah_terang();
};

}  // namespace velmora::game
