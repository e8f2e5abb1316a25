"""Wires the sound settings of the start menu and of the pause panel (ui_widgets.volume_controls).

`volume_panel` sits on the canvas that holds the controls (it stays active, so a pause panel closed
by its resume key still closes and stores the settings), with the open and back buttons and the three
sliders bound to it. Its click plays on the scene's button-click source.
"""

from scene_builder import Ref, behaviour, bind_event
from ui_widgets import VOLUME_LABELS, VOLUME_SLIDERS

SLIDER_METHODS = ("rubah_volume_master", "rubah_volume_musik", "rubah_volume_efek")
TEXTS = ("text_tombol_volume", "text_volume_judul", "text_tutup_volume") + VOLUME_LABELS


def _wire(b, home, click_source):
    owner = b.find(home)
    fields = {name: Ref(name) for name in ("Panel_volume",) + VOLUME_SLIDERS + TEXTS}
    owner.add(behaviour("volume_panel", audio_klik=Ref(click_source), suara_klik="suara_klik", **fields))
    bind_event(b, "tombol_volume", "Button", "on_click", owner.id, "volume_panel", "buka_panel_volume")
    bind_event(b, "tombol_tutup_volume", "Button", "on_click", owner.id, "volume_panel", "tutup_panel_volume")
    for slider, method in zip(VOLUME_SLIDERS, SLIDER_METHODS):
        bind_event(b, slider, "Slider", "on_change", owner.id, "volume_panel", method)


def wire_main(b):
    _wire(b, "Canvas_pause", "audio_klik")


def wire_menu(b):
    _wire(b, "Canvas_menu", "audio_efek_menu")
