"""Wires the photosensitivity setting: its switch in the start menu and in the pause panel
(ui_widgets.photosensitive_toggle), and the toned-down lightning on the lift scene's flash.

The toggle's behaviour sits on the canvas that holds the switch, next to the sound settings', and its
click plays on the same button-click source. The glitch overlay and the emergency lamp read the
setting themselves.
"""

from scene_builder import Ref, behaviour, bind_event


def _wire_toggle(b, home, click_source):
    owner = b.find(home)
    owner.add(behaviour("photosensitive_toggle", text_tombol_peka_cahaya=Ref("text_tombol_peka_cahaya"),
                        audio_klik=Ref(click_source), suara_klik="suara_klik"))
    bind_event(b, "tombol_peka_cahaya", "Button", "on_click", owner.id, "photosensitive_toggle",
               "ganti_peka_cahaya")


def wire_main(b):
    _wire_toggle(b, "Canvas_pause", "audio_klik")
    flash = b.find("efek_petir")
    flash.add(behaviour("photosensitive_lightning", cahaya_kilat=Ref("efek_petir"), r_kilat=Ref("efek_petir")))


def wire_menu(b):
    _wire_toggle(b, "Canvas_menu", "audio_efek_menu")
