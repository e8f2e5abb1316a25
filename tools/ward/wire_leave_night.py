"""Wires the question the pause panel's "Main menu" asks before the night is left (ui_main._confirmation):
`leave_night_confirmation` on the pause panel's canvas, with "Main menu" and the question's Yes and
Cancel bound to it; Yes goes on to the director's balik_ke_menu_awal. Its click plays on the scene's
button-click source. As in the start menu's confirmation, Enter answers Yes and Esc Cancel."""

from scene_builder import Ref, behaviour, bind_event

TEXTS = ("text_yakin_menu_awal", "text_ket_menu_awal", "text_ya_menu_awal", "text_tidak_menu_awal")
BUTTONS = (("Button_menu_awal", "tombol_menu_awal"), ("tombol_ya_menu_awal", "ya_menu_awal"),
           ("tombol_tidak_menu_awal", "batal_menu_awal"))


def wire_main(b):
    owner = b.find("Canvas_pause")
    fields = {name: Ref(name) for name in ("Panel_konfirmasi_menu_awal",) + TEXTS}
    owner.add(behaviour("leave_night_confirmation", sc_Skenario=Ref("Skenario"), audio_klik=Ref("audio_klik"),
                        suara_klik="suara_klik", **fields))
    for button, method in BUTTONS:
        bind_event(b, button, "Button", "on_click", owner.id, "leave_night_confirmation", method)
    b.find("tombol_ya_menu_awal").component("Button")["default_button"] = True
    b.find("tombol_tidak_menu_awal").component("Button")["cancel_button"] = True
