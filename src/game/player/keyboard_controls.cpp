// The input bridge of the keys, the mouse's buttons and the gamepad, on the player object beside MobileInput.

#include "game/player/keyboard_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/common/stored_keys.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/FixedTouchField.h"
#include "game/player/sc_JoyStick.h"

namespace velmora::game {
namespace {

// Presses a button as a tap on it would, when a tap could: shown and pressable.
bool tekan(Button* tombol) {
    if (!tombol || !tombol->is_active_and_enabled() || !tombol->interactable())
        return false;
    tombol->click();
    return true;
}

}  // namespace

void keyboard_controls::update() {
    const Input& masukan = input();
    input().request_pointer_lock();
    if (prefs().get_int(keys::lg_pause) != 0)
        return;

    if (masukan.focus_lost() || masukan.key_down(Key::escape) || masukan.key_down(Key::pad_start)) {
        tekan(Button_pause);
        return;
    }
    if (masukan.key_down(Key::e) || masukan.key_down(Key::pad_a))
        tekan(sc_Raycast->Button_interak);
    // A click while the mouse looks around: what the player points at, or else the next line.
    if (masukan.key_down(Key::mouse_left) && !tekan(sc_Raycast->Button_interak))
        sc_Raycast->maju_dialog_dengan_tombol_keyboard();
    // The telephone also reads Space itself; the press guard lets only one of the two through.
    if (masukan.key_down(Key::space) || masukan.key_down(Key::enter) || masukan.key_down(Key::pad_b))
        sc_Raycast->maju_dialog_dengan_tombol_keyboard();
    if (masukan.key_down(Key::tab))
        tekan(Button_skip_dialog);

    // Held keys walk her every frame; letting go is handed on once, as a release.
    const glm::vec2 arah = masukan.move_direction();
    if (joyStick->is_active_and_enabled() && (arah != glm::vec2(0.0f) || arah != arah_terkirim_)) {
        joyStick->set_keyboard_direction(arah);
        arah_terkirim_ = arah;
    }
    if (TouchField->is_active_and_enabled())
        TouchField->add_look_delta(masukan.look_delta());
}

VELMORA_COMPONENT(keyboard_controls);

}  // namespace velmora::game
