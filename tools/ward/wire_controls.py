"""Wires the controls of a keyboard, a mouse and a gamepad, beside the touch controls.

- `player`: keyboard_controls, the input bridge of keys, mouse buttons and the gamepad: it walks the
  on-screen stick, turns the look field, presses the interact, skip and pause buttons and advances
  lines, and asks for the mouse to be held for looking during a night.
- `Canvas_utama`: controls_hint, the keys' hint `Panel_petunjuk` when a profile's first ride ends.
- Each panel's main button answers Enter, Space and the gamepad's A, its way back Esc and B
  (`default_button`, `cancel_button`); a panel with such a button up frees the mouse.
- The on-screen controls are drawn only while touch is in use, the diagnostics only when asked for
  (`shown_for`); both work the same underneath.
"""

from scene_builder import Ref, behaviour

# (button, main button, way back) of each screen.
MAIN_KEY_BUTTONS = (
    ("Button_lanjut", True, True),
    ("text_to_back_menu", True, False),
    ("tombol_tutup_pengaturan", True, True),
)
MENU_KEY_BUTTONS = (
    # Continue when there is a night to continue, New Game when not (Continue cannot be pressed then).
    ("tombol_new_game", True, False),
    ("tombol_continue_game", True, False),
    ("tombol_ya_new_game", True, False),
    ("tombol_no_new_game", False, True),
    ("tombol_cancel_bahasa", False, True),
    ("tombol_close_rate_us", True, True),
    ("tombol_tutup_pengaturan", True, True),
    ("tombol_lanjut_peringatan", True, False),
)

TOUCH_CONTROLS = ("Panel_tombol2x_controller", "Button_pause")
DIAGNOSTICS = ("display_Text", "display_Text_inter", "text_test")


def _mark_key_buttons(b, buttons):
    for name, main, back in buttons:
        button = b.find(name).component("Button")
        if main:
            button["default_button"] = True
        if back:
            button["cancel_button"] = True


def wire_main(b):
    b.find("player").add(behaviour(
        "keyboard_controls",
        joyStick=Ref("jsContainer"),
        TouchField=Ref("touch_screen"),
        sc_Raycast=Ref("MainCamera_player"),
        Button_skip_dialog=Ref("Button_skip_dialog"),
        Button_pause=Ref("Button_pause"),
    ))
    b.find("Canvas_utama").add(behaviour(
        "controls_hint",
        Panel_tombol2x_controller=Ref("Panel_tombol2x_controller"),
        Panel_petunjuk=Ref("Panel_petunjuk"),
        text_petunjuk=Ref("text_petunjuk"),
    ))
    _mark_key_buttons(b, MAIN_KEY_BUTTONS)
    for name in TOUCH_CONTROLS:
        b.find(name).component("RectTransform")["shown_for"] = "touch"
    for name in DIAGNOSTICS:
        b.find(name).component("RectTransform")["shown_for"] = "diagnostics"


def wire_menu(b):
    _mark_key_buttons(b, MENU_KEY_BUTTONS)
