"""Wires the start menu's endings page (ui_menu._endings_page): `endings_page` on the menu's canvas,
with the menu's Endings button and the page's Back bound to it; clicks on the menu's effects source."""

from scene_builder import Ref, behaviour, bind_event
from ui_menu import ENDING_ROWS

TEXTS = ("text_judul_halaman_ending", "text_jumlah_ending", "text_tutup_halaman_ending",
         "text_tombol_halaman_ending")


def wire_menu(b):
    owner = b.find("Canvas_menu")
    fields = {name: Ref(name) for name in ("Panel_halaman_ending",) + TEXTS}
    owner.add(behaviour("endings_page", text_daftar_ending=[Ref(f"text_daftar_ending_{i + 1}") for i in range(ENDING_ROWS)],
                        audio_klik=Ref("audio_efek_menu"), suara_klik="suara_klik", **fields))
    bind_event(b, "tombol_halaman_ending", "Button", "on_click", owner.id, "endings_page", "buka_halaman_ending")
    bind_event(b, "tombol_tutup_halaman_ending", "Button", "on_click", owner.id, "endings_page",
               "tutup_halaman_ending")
    back = b.find("tombol_tutup_halaman_ending").component("Button")
    back["default_button"] = True
    back["cancel_button"] = True
