#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// A tray in the medicine room's hatch. Asked to slide out (minta_obat), it moves along the world's -z
// until its trigger meets a stopper tagged "batas"; there it becomes takeable ("benda") and the stopper
// is spent. Taken, it rides in the nurse's hand at a fixed place in view and no longer collides.
class sc_pergerakan_barang : public Behaviour {
public:
    static void describe(TypeBuilder<sc_pergerakan_barang>& t);

    // How fast a tray slides out, in world units a second.
    static constexpr float kecepatan_geser = 1.5f;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    void benda_diambil();

    bool minta_obat = false;
    bool kena = false;
    // The stopper the tray reached; null until then.
    GameObject* batas = nullptr;
    GameObject* MainCamera_player = nullptr;
    GameObject* Cube_lokasi_nampan = nullptr;
};

}  // namespace velmora::game
