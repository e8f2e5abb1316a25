"""Wires quitting the game from the pause panel (ui_main._confirmation): `quit_to_desktop` on the
pause panel's canvas, with the pause panel's Quit button and the confirmation's Yes and Cancel bound
to it; its click plays on the scene's button-click source. As in the start menu's confirmation, Enter
answers Yes and Esc Cancel."""

from scene_builder import Ref, behaviour, bind_event

TEXTS = ("text_yakin_keluar", "text_ket_keluar", "text_ya_keluar", "text_tidak_keluar")
BUTTONS = (("Button_keluar_game", "tombol_keluar_game"), ("tombol_ya_keluar", "ya_keluar_game"),
           ("tombol_tidak_keluar", "batal_keluar_game"))


def wire_main(b):
    owner = b.find("Canvas_pause")
    fields = {name: Ref(name) for name in ("Panel_konfirmasi_keluar",) + TEXTS}
    owner.add(behaviour("quit_to_desktop", audio_klik=Ref("audio_klik"), suara_klik="suara_klik", **fields))
    for button, method in BUTTONS:
        bind_event(b, button, "Button", "on_click", owner.id, "quit_to_desktop", method)
    b.find("tombol_ya_keluar").component("Button")["default_button"] = True
    b.find("tombol_tidak_keluar").component("Button")["cancel_button"] = True
