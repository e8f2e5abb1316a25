// The first scene.

#include "game/frontend/br_sc_splashcreen.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::game {

void br_sc_splashcreen::awake() {
    if (!prefs().get_string(keys::data_awal).empty())
        return;
    // One write for them all: a first start cut short leaves none, and the next start sets them again
    // rather than finding the mark of a first start without the defaults it stands for.
    const Prefs::Batch together(prefs());
    prefs().set_string(keys::data_awal, "ada");
    prefs().set_int(keys::id_skenario, 0);
    prefs().set_int(keys::id_bahasa, 0);
    prefs().set_int(keys::rate_us, 0);
    prefs().set_int(keys::jumlah_iklan_inter, 0);
    prefs().set_int(keys::mouse_sensitivity, 25);
}

void br_sc_splashcreen::start() {
    start_sequence("proses_splashh", proses_splashh());
}

Sequence br_sc_splashcreen::proses_splashh() {
    co_await wait(5.5);
    // Reset on this path too, because awake returns early once the store is seeded.
    prefs().set_int(keys::jumlah_iklan_inter, 0);
    engine().load_scene("scene_menu_awal");
}

VELMORA_COMPONENT(br_sc_splashcreen);

}  // namespace velmora::game
