"""Wires the front end: the splash, the start menu, and the advert and frame-rate displays of the ward.

- `latar_splash` carries the splash behaviour.
- `Canvas_menu_awal`'s root object `Panel_menu_awal` ... the start menu behaviour sits on the menu's
  effects source object, with every button of the menu bound to its handler.
- In the ward, `inter_admob` sits on the advert status text and `br_sc_tampil_fps` on the frame-rate text.
"""

from scene_builder import Ref, behaviour, bind_event

MENU_BUTTONS = [
    ("tombol_new_game", "fungsi_tombol_new_game", None),
    ("tombol_continue_game", "fungsi_tombol_continue_game", None),
    ("tombol_bahasa", "fungsi_tombol_pilih_bahasa", None),
    ("tombol_coba_game_lain", "fungsi_tombol_coba_game_lain", None),
    ("tombol_exit", "fungsi_tombol_exit", None),
    ("tombol_ya_new_game", "fungsi_tombol_ya_new_game", None),
    ("tombol_no_new_game", "fungsi_tombol_kembali", None),
    ("tombol_english", "fungsi_tombol_bahasa_inggris", None),
    ("tombol_indonesian", "fungsi_tombol_bahasa_indo", None),
    ("tombol_cancel_bahasa", "fungsi_tombol_kembali", None),
    ("tombol_halaman_game", "OpenURL", 1),
    ("tombol_donasi_1", "OpenURL", 2),
    ("tombol_donasi_2", "OpenURL", 3),
    ("tombol_rate_us", "fungsi_tombol_rate_us", None),
    ("tombol_close_rate_us", "fungsi_tombol_close_rate_us", None),
]

MENU_FIELDS = [
    "Panel_tombol2x_1", "Panel_tombol2x_2_new_game", "Panel_tombol2x_3_pilih_bahasa", "Panel_perintilan",
    "Panel_rate_us", "panel_donasi", "Text_bonus_ending", "Text_do_like", "tombol_new_game",
    "tombol_continue_game", "text_new_game", "text_continue_game", "text_bahasa", "text_exit_game",
    "Text_judul_game", "text_coba_game_lain", "text_ya_new_game", "text_no_new_game", "text_are_you_sure",
    "text_english", "text_indonesian", "text_cancel_bahasa", "text_pilih_bahasa_apa", "Text_skenario_skr",
    "inputField",
]


def wire_splash(b):
    b.find("latar_splash").add(behaviour("br_sc_splashcreen"))


def wire_menu(b):
    menu = b.find("audio_efek_menu")
    fields = {name: Ref(name) for name in MENU_FIELDS}
    fields.update(
        anim_cc_rate_us=Ref("Panel_rate_us"),
        anim_panel_menu_awal=Ref("Panel_menu_awal"),
        audio_musik=Ref("audio_musik_menu"),
        audio_efek=Ref("audio_efek_menu"),
        suara_klik="suara_klik",
    )
    menu.add(behaviour("br_sc_setting", **fields))
    for button, method, arg in MENU_BUTTONS:
        bind_event(b, button, "Button", "on_click", menu.id, "br_sc_setting", method, arg)
    bind_event(b, "inputField", "InputField", "on_submit", menu.id, "br_sc_setting", "fungsi_ganti_level")


def wire_main(b):
    b.find("display_Text_inter").add(behaviour("inter_admob", display_Text_inter=Ref("display_Text_inter")))
    b.find("display_Text").add(behaviour("br_sc_tampil_fps", display_Text=Ref("display_Text")))
