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
public:
    static void describe(TypeBuilder<sc_buka_pintu>& t);

    void awake() override;

    void membuka_pintu();
    void menutup_pintu();
    // Delayed call 1 s after each swing: the lock ends.
    void sekali_ke_false();

    // The door's own controller, taken from its object when the scene starts.
    Animator* anim_cc_pintu_kamar = nullptr;
    bool buka = false;
    bool sekali = false;
    bool finishing = false;
    bool pemicu_alarm = false;
    br_sc_telepon* sc_Telepon = nullptr;
};

}  // namespace velmora::game
