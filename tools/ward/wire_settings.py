"""Wires the player's settings of the start menu and of the pause panel (ui_widgets.settings_controls).

`settings_panel` sits on the canvas that holds the controls (it stays active, so a pause panel closed
by its resume key still closes and stores the settings), with the open and back buttons and the four
sliders bound to it; each switch carries its own `setting_switch`. Clicks play on the scene's
button-click source. In the ward the look sensitivity row is the director's and the character
control's, wired with them (wire_scenario.py, wire_player.py).
"""

from scene_builder import Ref, behaviour, bind_event
from switch_wiring import wire_switch
from ui_widgets import SETTING_SLIDERS, SETTING_SWITCHES

TEXTS = ("text_tombol_pengaturan", "text_judul_pengaturan", "text_tutup_pengaturan")


def _wire(b, home, click_source):
    owner = b.find(home)
    fields = {name: Ref(name) for name in ("Panel_pengaturan",) + TEXTS}
    for slider, label, _ in SETTING_SLIDERS:
        fields[slider] = Ref(slider)
        fields[label] = Ref(label)
    owner.add(behaviour("settings_panel", audio_klik=Ref(click_source), suara_klik="suara_klik", **fields))
    bind_event(b, "tombol_pengaturan", "Button", "on_click", owner.id, "settings_panel", "buka_pengaturan")
    bind_event(b, "tombol_tutup_pengaturan", "Button", "on_click", owner.id, "settings_panel", "tutup_pengaturan")
    for slider, _, method in SETTING_SLIDERS:
        bind_event(b, slider, "Slider", "on_change", owner.id, "settings_panel", method)
    for button, setting in SETTING_SWITCHES:
        wire_switch(b, button, setting, click_source)


def wire_main(b):
    _wire(b, "Canvas_pause", "audio_klik")


def wire_menu(b):
    _wire(b, "Canvas_menu", "audio_efek_menu")
