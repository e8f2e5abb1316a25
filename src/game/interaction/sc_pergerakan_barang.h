// A tray in the medicine room's hatch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// A tray in the medicine room's hatch. Asked to slide out (minta_obat), it moves along the world's -z
// until its trigger meets a stopper tagged "batas"; there it becomes takeable ("benda") and the stopper
// is spent. Taken, it rides in the nurse's hand at a fixed place in view and no longer collides.
class sc_pergerakan_barang : public Behaviour {
    VELMORA_TYPE(sc_pergerakan_barang);

public:
    // How fast a tray slides out, in world units a second.
    static constexpr float kecepatan_geser = 1.5f;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    VELMORA_METHOD(benda_diambil);
    void benda_diambil();

    VELMORA_FIELD(bool, minta_obat) = false;
    bool kena = false;
    // The stopper the tray reached; null until then.
    GameObject* batas = nullptr;
    VELMORA_FIELD(GameObject*, MainCamera_player) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_lokasi_nampan) = nullptr;
};

}  // namespace velmora::game
