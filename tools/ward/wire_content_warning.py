"""Wires the start menu's content warning (ui_menu._content_warning).

`content_warning` sits on the menu's canvas, which stays active, with its continue, language and
reopen buttons bound to it; it reaches the menu's own language choice through `sc_setting`. Each of
its two switches carries a `setting_switch` for the setting it steps. Clicks play on the menu's
effects source.
"""

from scene_builder import Ref, behaviour, bind_event
from switch_wiring import wire_switch
from ui_menu import WARNING_SWITCHES

TEXTS = ("text_judul_peringatan", "text_isi_peringatan", "text_ket_peka_cahaya", "text_ket_teks_suara",
         "text_catatan_peringatan", "text_tombol_bahasa_peringatan", "text_tombol_lanjut_peringatan",
         "text_tombol_buka_peringatan")
BUTTONS = (("tombol_lanjut_peringatan", "tutup_peringatan"),
           ("tombol_bahasa_peringatan", "ganti_bahasa_peringatan"),
           ("tombol_buka_peringatan", "buka_peringatan"))


def wire_menu(b):
    owner = b.find("Canvas_menu")
    fields = {name: Ref(name) for name in ("Panel_peringatan",) + TEXTS}
    owner.add(behaviour("content_warning", sc_setting=Ref("audio_efek_menu"), audio_klik=Ref("audio_efek_menu"),
                        suara_klik="suara_klik", **fields))
    for button, method in BUTTONS:
        bind_event(b, button, "Button", "on_click", owner.id, "content_warning", method)
    for button, setting in WARNING_SWITCHES:
        wire_switch(b, button, setting, "audio_efek_menu")
