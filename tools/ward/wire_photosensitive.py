"""Wires the photosensitivity setting: its switch in the start menu and in the pause panel
(ui_widgets.photosensitive_toggle), and the toned-down lightning on the lift scene's flash.

The switch carries a `setting_switch` for the setting, and its click plays on the scene's
button-click source. The glitch overlay and the emergency lamp read the setting themselves.
"""

from scene_builder import Ref, behaviour
from switch_wiring import wire_switch


def wire_main(b):
    wire_switch(b, "tombol_peka_cahaya", "photosensitive", "audio_klik")
    flash = b.find("efek_petir")
    flash.add(behaviour("photosensitive_lightning", cahaya_kilat=Ref("efek_petir"), r_kilat=Ref("efek_petir")))


def wire_menu(b):
    wire_switch(b, "tombol_peka_cahaya", "photosensitive", "audio_efek_menu")
