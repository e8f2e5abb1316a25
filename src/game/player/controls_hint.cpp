// The short hint of the keys when the first ride of a profile ends, once.

#include "game/player/controls_hint.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"

namespace velmora::game {
namespace {

// Polls each frame until the control panel is first visible, then decides once: touch input or the
// stored flag ends it, otherwise the text is chosen by device and a timed sequence hides the panel
// again.
const Bilingual keys_hint{
    "W A S D  walk      Mouse  look around\nE or left click  interact      Esc  pause      F1  all the keys",
    "W A S D  berjalan      Mouse  melihat sekeliling\n"
    "E atau klik kiri  berinteraksi      Esc  jeda      F1  semua tombol"};
const Bilingual gamepad_hint{
    "Left stick  walk      Right stick  look around\nA  interact      Start  pause      F1  all the keys",
    "Stik kiri  berjalan      Stik kanan  melihat sekeliling\n"
    "A  berinteraksi      Start  jeda      F1  semua tombol"};

}  // namespace

void controls_hint::update() {
    if (night_freed_ || !Panel_tombol2x_controller->active_in_hierarchy())
        return;
    // Set before the device check, so a touch player who later picks up a gamepad gets no hint
    // from this object; the stored flag stays unset for another night.
    night_freed_ = true;
    const InputDevice device = input().device();
    if (device == InputDevice::touch || prefs().get_int(shown_key) != 0)
        return;
    prefs().set_int(shown_key, 1);
    text_petunjuk->set_text(choose(prefs(), device == InputDevice::gamepad ? gamepad_hint : keys_hint));
    Panel_petunjuk->set_active(true);
    start_sequence("proses_petunjuk", proses_petunjuk());
}

Sequence controls_hint::proses_petunjuk() {
    // Waits on game time, so a pause, which sets the time scale to 0, holds the countdown too.
    co_await wait(shown_seconds);
    Panel_petunjuk->set_active(false);
}

VELMORA_COMPONENT(controls_hint);

}  // namespace velmora::game
