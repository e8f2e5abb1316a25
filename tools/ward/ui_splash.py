"""The splash screen: the title over the dim corridor for the 5.5 s before the start menu."""

from ui_widgets import DIM_WHITE, canvas, centred, at, ensure_ui_ids, fill, panel, text

TITLE_RED = (0.82, 0.1, 0.1, 1)


def build_splash_ui(b):
    ensure_ui_ids(b)
    c = canvas(b, "Canvas_splash", 0)
    panel(b, "bg_splash", c, fill(), color=(0, 0, 0, 0.7))
    text(b, "text_judul_splash", c, centred((0, 40), (900, 140)), "VELMORA", size=110,
         color=TITLE_RED, align="center")
    text(b, "text_subjudul_splash", c, centred((0, -50), (900, 50)), "Kelanasa", size=36,
         color=DIM_WHITE, align="center")
    text(b, "text_headphone_splash", c, at((0.5, 0), (0, 50), (1000, 80), pivot=(0.5, 0)),
         "A horror story. Best played with headphones.\n"
         "Cerita horor. Lebih seru dengan headphone.",
         size=26, color=DIM_WHITE, align="center", valign="bottom")
