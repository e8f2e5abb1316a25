"""The start menu's screen (scene_menu_awal).

One canvas. The menu panel holds the title and the three button panels, of which the menu shows one
at a time; the decorations panel holds everything else (level field, links, the rate panel) and is
hidden when the night starts. Labels start in English; the menu sets them in the stored language as
it opens.
"""

from ui_widgets import (DIM_WHITE, SMALL_FONT, UI_LAYER, at, button, canvas, centred, ensure_ui_ids,
                        fill, panel, rect, setting_switch, settings_controls, text)
from scene_builder import comp

TITLE_RED = (0.82, 0.1, 0.1, 1)
MENU_BUTTON = (420, 90)
MENU_STEP = 100


def build_menu_ui(b):
    ensure_ui_ids(b)
    c = canvas(b, "Canvas_menu", 0)
    # Darkens the corridor behind the menu so the buttons read well.
    panel(b, "bg_menu_awal", c, fill(), color=(0.02, 0.02, 0.03, 0.55))
    _menu_panel(b, c)
    _decorations(b, c)
    _content_warning(b, c)


def _column(b, parent, first_y, entries):
    """Buttons stacked downwards from first_y, each (button name, label name, label)."""
    for i, (name, label_name, label) in enumerate(entries):
        button(b, name, parent, centred((0, first_y - MENU_STEP * i), MENU_BUTTON), label, label_name,
               label_size=32)


def _menu_panel(b, c):
    menu = panel(b, "Panel_menu_awal", c, fill(),
                 extra=[comp("Animator", controller="panel_menu_awal", params={"aksi": 0})])
    text(b, "Text_judul_game", menu, at((0.5, 1), (0, -40), (600, 120), pivot=(0.5, 1)), "VELMORA",
         size=96, color=TITLE_RED, align="center")

    main = panel(b, "Panel_tombol2x_1", menu, centred((0, -80), (480, 500)))
    _column(b, main, 2 * MENU_STEP, (
        ("tombol_new_game", "text_new_game", "New Game"),
        ("tombol_continue_game", "text_continue_game", "Continue"),
        ("tombol_bahasa", "text_bahasa", "Language/Bahasa"),
        ("tombol_coba_game_lain", "text_coba_game_lain", "Try another game"),
        ("tombol_exit", "text_exit_game", "Exit"),
    ))

    sure = panel(b, "Panel_tombol2x_2_new_game", menu, centred((0, -80), (480, 500)), active=False)
    text(b, "text_are_you_sure", sure, centred((0, 2 * MENU_STEP), (480, 60)), "Are you sure ?",
         size=40, align="center")
    _column(b, sure, MENU_STEP, (
        ("tombol_ya_new_game", "text_ya_new_game", "Yes"),
        ("tombol_no_new_game", "text_no_new_game", "Cancel"),
    ))

    languages = panel(b, "Panel_tombol2x_3_pilih_bahasa", menu, centred((0, -80), (480, 500)),
                      active=False)
    text(b, "text_pilih_bahasa_apa", languages, centred((0, 2 * MENU_STEP), (480, 60)),
         "Choose language", size=40, align="center")
    _column(b, languages, MENU_STEP, (
        ("tombol_english", "text_english", "English"),
        ("tombol_indonesian", "text_indonesian", "Indonesian"),
        ("tombol_cancel_bahasa", "text_cancel_bahasa", "Back"),
    ))


def _decorations(b, c):
    extras = panel(b, "Panel_perintilan", c, fill())

    button(b, "tombol_halaman_game", extras, at((0, 1), (40, -40), (300, 90)),
           "Game page / Halaman game", "text_halaman_game", label_size=24)
    # Opens the content warning again; labelled by the warning's behaviour.
    button(b, "tombol_buka_peringatan", extras, at((0, 1), (40, -140), (300, 90)), "Content warning",
           "text_tombol_buka_peringatan", label_size=24)

    text(b, "Text_bonus_ending", extras, at((0, 0.5), (40, 70), (340, 200), pivot=(0, 0.5)),
         "You have seen every ending, the bonus ending too. Thank you for playing!\n"
         "Semua ending sudah kamu lihat, bonus ending juga. Terima kasih sudah bermain!",
         size=24, valign="top", active=False)
    text(b, "Text_do_like", extras, at((0, 0.5), (40, -110), (340, 150), pivot=(0, 0.5)),
         "If you liked the story, please rate it and tell your friends.\n"
         "Kalau kamu suka ceritanya, beri rating dan ceritakan ke temanmu.",
         size=24, valign="top", active=False)

    _level_field(b, extras)
    _donation_panel(b, extras)
    # The player's settings and the endings page open from the top right corner; the rate pop-up
    # stays above them.
    button(b, "tombol_halaman_ending", extras, at((1, 1), (-40, -140), (260, 90), pivot=(1, 1)), "Endings",
           "text_tombol_halaman_ending")
    settings_controls(b, extras, at((1, 1), (-40, -40), (260, 90), pivot=(1, 1)))
    # Each cover after every button, so that no button shows over one.
    _endings_page(b, extras)
    _rate_panel(b, extras)


def _level_field(b, extras):
    """Jumps straight to a night: the number typed here becomes the stored scenario."""
    text(b, "text_level", extras, at((0, 0), (40, 40), (100, 90)), "Level", valign="middle")
    b.obj("inputField", parent=extras, layer=UI_LAYER, components=[
        at((0, 0), (150, 40), (130, 90)),
        comp("Image", color=[1, 1, 1, 0.14], sprite="", raycast_target=True),
        comp("InputField", text="0", content="integer")])
    text(b, "Text_skenario_skr", extras, at((0, 0), (290, 40), (120, 90)), "0")


def _donation_panel(b, extras):
    gifts = panel(b, "panel_donasi", extras, at((1, 0), (-40, 40), (340, 300)),
                  color=(0.08, 0.08, 0.09, 0.7), active=False)
    text(b, "text_donasi", gifts, rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-32, 76)),
         "Support the story\nDukung ceritanya", size=26, align="center", valign="top")
    for i in (1, 2):
        button(b, f"tombol_donasi_{i}", gifts,
               at((0.5, 0), (0, 16 + 100 * (2 - i)), (300, 90), pivot=(0.5, 0)),
               f"Donate {i} / Donasi {i}", f"text_donasi_{i}", label_size=26)


def _rate_panel(b, extras):
    """Pops up over the whole menu; the menu behind it takes no touch until it is closed."""
    rate = panel(b, "Panel_rate_us", extras, fill(), color=(0, 0, 0, 0.7), raycast=True, active=False,
                 extra=[comp("Animator", controller="rate_us", params={"aksi": 0})])
    card = panel(b, "bg_rate_us", rate, centred((0, 0), (680, 340)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, "text_rate_us", card, rect((0, 1), (1, 1), (0.5, 1), (0, -28), (-56, 150)),
         "Enjoying the story? Please give it a rating.\nSuka ceritanya? Beri rating, ya.",
         align="center", valign="top")
    button(b, "tombol_rate_us", card, at((0.5, 0), (-150, 36), (260, 90), pivot=(0.5, 0)),
           "Rate / Beri rating", "text_tombol_rate_us", label_size=26,
           color=(0.82, 0.1, 0.1, 0.95))
    button(b, "tombol_close_rate_us", card, at((0.5, 0), (150, 36), (260, 90), pivot=(0.5, 0)),
           "Later / Nanti", "text_tombol_close_rate_us", label_size=26)


ENDING_ROWS = 10


def _endings_page(b, extras):
    """The ten endings in two columns of five, over the whole menu until it is closed; written by the
    endings page's behaviour each time it opens."""
    cover = panel(b, "Panel_halaman_ending", extras, fill(), color=(0.01, 0.01, 0.02, 0.94), raycast=True,
                  active=False)
    card = panel(b, "bg_halaman_ending", cover, centred((0, 0), (1100, 700)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, "text_judul_halaman_ending", card, at((0.5, 1), (0, -24), (1040, 60), pivot=(0.5, 1)),
         "Endings", size=44, color=TITLE_RED, align="center")
    text(b, "text_jumlah_ending", card, centred((0, 250), (1000, 40)), "", color=DIM_WHITE, align="center")
    for i in range(ENDING_ROWS):
        column, row = divmod(i, ENDING_ROWS // 2)
        text(b, f"text_daftar_ending_{i + 1}", card, centred((-255 + 510 * column, 170 - 88 * row), (470, 80)),
             "", size=SMALL_FONT)
    button(b, "tombol_tutup_halaman_ending", card, at((1, 0), (-30, 24), (260, 90), pivot=(1, 0)), "Back",
           "text_tutup_halaman_ending")


# The switches of the content warning, each (button, the setting it steps).
WARNING_SWITCHES = (("tombol_peringatan_peka_cahaya", "photosensitive"),
                    ("tombol_peringatan_teks_suara", "captions"))


def _content_warning(b, c):
    """Over everything else of the menu, the rate pop-up too, until it is closed. The texts are set
    by the warning's behaviour in the stored language (the English here is only what shows before)."""
    cover = panel(b, "Panel_peringatan", c, fill(), color=(0.01, 0.01, 0.02, 0.96), raycast=True)
    card = panel(b, "bg_peringatan", cover, centred((0, 0), (1100, 640)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, "text_judul_peringatan", card, at((0.5, 1), (0, -24), (1040, 60), pivot=(0.5, 1)),
         "Content warning", size=44, color=TITLE_RED, align="center")
    text(b, "text_isi_peringatan", card, at((0.5, 1), (0, -96), (1000, 130), pivot=(0.5, 1)), "",
         valign="top")
    for (name, _), line, y in zip(WARNING_SWITCHES, ("text_ket_peka_cahaya", "text_ket_teks_suara"),
                                  (30, -80)):
        setting_switch(b, name, card, centred((-310, y), (400, 90)))
        text(b, line, card, centred((190, y), (580, 90)), "", size=SMALL_FONT, color=DIM_WHITE)
    text(b, "text_catatan_peringatan", card, centred((0, -168), (1000, 60)), "", size=SMALL_FONT,
         color=DIM_WHITE, align="center")
    button(b, "tombol_bahasa_peringatan", card, at((0, 0), (40, 28), (340, 90)), "Bahasa Indonesia",
           "text_tombol_bahasa_peringatan")
    button(b, "tombol_lanjut_peringatan", card, at((1, 0), (-40, 28), (340, 90), pivot=(1, 0)),
           "Continue", "text_tombol_lanjut_peringatan", color=(0.82, 0.1, 0.1, 0.95))
