// The red emergency lamp.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Light;
class MeshRenderer;
}  // namespace velmora

namespace velmora::game {

// The red emergency lamp. While an emergency call is pending it blinks one of its two lenses (material
// slots 1 and 2): 0.25 s off, 0.25 s on with its glow, one frame between cycles. The telephone raises the
// alarm by writing the lens and then the flag. With the photosensitivity setting on, the glow is dimmer
// and rises instead of popping on; the blink's timing is the same.
class br_sc_lampu_emergency_nyala : public Behaviour {
    VELMORA_TYPE(br_sc_lampu_emergency_nyala);

public:
    void awake() override;
    void update() override;

    // Ends the alarm and puts the lamp out; a cycle already running finishes dark.
    VELMORA_METHOD(mematikan_alarm);
    void mematikan_alarm();
    // One blink cycle on lens slot `id`.
    Sequence lampu_kelap_kelip(int id);

    VELMORA_FIELD(GameObject*, lampu_emergency_nyala) = nullptr;
    VELMORA_FIELD(MeshRenderer*, emergency_lamp) = nullptr;
    VELMORA_FIELD(Material*, m_lampu_mati) = nullptr;
    VELMORA_FIELD(Material*, m_lampu_nyala) = nullptr;
    VELMORA_FIELD(bool, ada_panggilan_darurat) = false;
    VELMORA_FIELD(int, id_lampu_emergency_nyala) = 1;
    bool sekali = false;

private:
    void padamkan_lensa();
    void atur_cahaya();

    Light* cahaya_ = nullptr;
    float intensitas_penuh_ = 0.0f;
    double lama_menyala_ = 0.0;
};

}  // namespace velmora::game
