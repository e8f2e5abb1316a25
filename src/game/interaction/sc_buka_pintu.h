// A hinged door of the ward.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Animator;
}  // namespace velmora

namespace velmora::game {

class br_sc_telepon;

// A hinged door of the ward. It swings through its own animator (aksi 1 opens, 2 closes) and is locked
// for a second after each swing, untagged meanwhile so the look ray does not offer it; afterwards it is
// a "pintu" again. A door opened while it was tagged "Finish" stays unoffered for the rest of the night.
// A door that raises the alarm makes the ward telephone ring with it at every opening.
class sc_buka_pintu : public Behaviour {
    VELMORA_TYPE(sc_buka_pintu);

public:
    void awake() override;

    VELMORA_METHOD(membuka_pintu);
    void membuka_pintu();
    VELMORA_METHOD(menutup_pintu);
    void menutup_pintu();
    // Delayed call 1 s after each swing: the lock ends.
    VELMORA_METHOD(sekali_ke_false);
    void sekali_ke_false();

    // The door's own controller, taken from its object when the scene starts.
    Animator* anim_cc_pintu_kamar = nullptr;
    VELMORA_FIELD(bool, buka) = false;
    bool sekali = false;
    bool finishing = false;
    VELMORA_FIELD(bool, pemicu_alarm) = false;
    VELMORA_FIELD(br_sc_telepon*, sc_Telepon) = nullptr;
};

}  // namespace velmora::game
