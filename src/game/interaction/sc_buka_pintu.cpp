// A hinged door of the ward.

#include "game/interaction/sc_buka_pintu.h"

#include "engine/components/animator.h"
#include "engine/core/game_object.h"
#include "game/characters/br_sc_telepon.h"

namespace velmora::game {
namespace {

constexpr int aksi_buka = 1;
constexpr int aksi_tutup = 2;
constexpr double lama_kunci = 1.0;
// The emergency lamp's lens that blinks when a door raises the alarm.
constexpr int lensa_alarm_pintu = 2;

}  // namespace

// Taken before any behaviour's start(), so a door closed by another behaviour as the night is set up
// already has its controller.
void sc_buka_pintu::awake() {
    anim_cc_pintu_kamar = game_object().get_component<Animator>();
    finishing = false;
}

void sc_buka_pintu::membuka_pintu() {
    if (sekali)
        return;
    buka = true;
    sekali = true;
    anim_cc_pintu_kamar->set_integer("aksi", aksi_buka);
    if (pemicu_alarm)
        sc_Telepon->alarmnya_berbunyi(lensa_alarm_pintu);
    invoke(&sc_buka_pintu::sekali_ke_false, lama_kunci);
    if (game_object().compare_tag("Finish"))
        finishing = true;
    game_object().set_tag("Untagged");
}

void sc_buka_pintu::menutup_pintu() {
    if (sekali)
        return;
    buka = false;
    sekali = true;
    game_object().set_tag("Untagged");
    anim_cc_pintu_kamar->set_integer("aksi", aksi_tutup);
    invoke(&sc_buka_pintu::sekali_ke_false, lama_kunci);
}

// The story may tag the door while it swings (the glitch box makes the grandmother's door "Finish" a
// moment after the finished room's closer has shut it); that tag stands, and only a door still left
// untagged by its swing is offered as a door again.
void sc_buka_pintu::sekali_ke_false() {
    if (!finishing && game_object().compare_tag("Untagged"))
        game_object().set_tag("pintu");
    sekali = false;
}

VELMORA_COMPONENT(sc_buka_pintu);

}  // namespace velmora::game
