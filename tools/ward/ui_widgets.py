"""Small makers for the UI objects of the three scenes.

Every UI object sits on the "UI" layer and is placed with a RectTransform at the 1280x720 reference
resolution (x to the right, y up, (0, 0) at the parent's bottom-left corner). The makers only build
objects and components; which behaviour later drives an object is decided by the scene's wiring.
"""

from scene_builder import comp

UI_LAYER = "UI"
UI_FIRST_ID = 20000

WHITE = (1, 1, 1, 1)
BLACK = (0, 0, 0, 1)
CLEAR = (0, 0, 0, 0)
YELLOW = (1, 0.9647, 0.3922, 1)        # the interact button's active tint, opaque
DIM_WHITE = (1, 1, 1, 0.55)
BUTTON_FILL = (0.08, 0.08, 0.09, 0.88)

BODY_FONT = 28          # readable on a phone at reference size
SMALL_FONT = 24         # the smallest text on any screen


def rgba8(r, g, b, a=255):
    """A colour given in 8-bit channels, as the loader's 0..1 floats."""
    return tuple(round(c / 255, 4) for c in (r, g, b, a))


# ---- rectangles ----

def rect(anchor_min, anchor_max, pivot, position, size):
    return comp("RectTransform", anchor_min=list(anchor_min), anchor_max=list(anchor_max),
                pivot=list(pivot), position=list(position), size=list(size))


def at(anchor, position, size, pivot=None):
    """A rectangle of a fixed size, its pivot (default: the anchor point) at position from the anchor."""
    return rect(anchor, anchor, anchor if pivot is None else pivot, position, size)


def centred(position, size):
    return at((0.5, 0.5), position, size)


def fill(inset=0):
    """Stretches over the whole parent, inset by the same margin on every side."""
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset))


# ---- objects ----

def ensure_ui_ids(b):
    """UI objects take ids from 20000, so they never collide with the world's."""
    b.id_range(UI_FIRST_ID)


def canvas(b, name, sort_order, active=True):
    return b.obj(name, layer=UI_LAYER, active=active,
                 components=[comp("Canvas", sort_order=sort_order)])


def panel(b, name, parent, placement, color=CLEAR, raycast=False, active=True, extra=(),
          scale=(1, 1, 1)):
    """An Image-backed panel; raycast=True makes it swallow touches to what lies beneath."""
    return b.obj(name, parent=parent, layer=UI_LAYER, active=active, scale=scale,
                 components=[placement, comp("Image", color=list(color), sprite="",
                                             raycast_target=raycast), *extra])


def text(b, name, parent, placement, content, size=BODY_FONT, color=WHITE, align="left",
         valign="middle", active=True):
    if size < SMALL_FONT:
        raise ValueError(f"{name}: {size} px text is too small to read on a phone")
    return b.obj(name, parent=parent, layer=UI_LAYER, active=active,
                 components=[placement, comp("Text", text=content, color=list(color), font_size=size,
                                             align=align, valign=valign)])


def button(b, name, parent, placement, label, label_name, label_size=BODY_FONT, color=BUTTON_FILL,
           label_color=WHITE, interactable=True, active=True):
    """A touch button: an Image and a Button on one object, its label Text as its only child.

    The click is bound later by the behaviour that handles it (on_click stays empty here).
    """
    size = placement["size"]
    stretched = placement["anchor_min"] != placement["anchor_max"]
    if not stretched and (size[0] < 90 or size[1] < 90):
        raise ValueError(f"{name}: a {size[0]}x{size[1]} button is below the 90x90 touch size")
    o = b.obj(name, parent=parent, layer=UI_LAYER, active=active,
              components=[placement, comp("Image", color=list(color), sprite="", raycast_target=True),
                          comp("Button", interactable=interactable)])
    text(b, label_name, o, fill(8), label, size=label_size, color=label_color, align="center")
    return o


# ---- the player's settings, one panel shared by the start menu and the pause panel ----

# The sliders of the left column, each (slider, label, the settings behaviour's method).
SETTING_SLIDERS = (
    ("slider_volume_master", "text_volume_master", "rubah_volume_master"),
    ("slider_volume_musik", "text_volume_musik", "rubah_volume_musik"),
    ("slider_volume_efek", "text_volume_efek", "rubah_volume_efek"),
    ("slider_kecerahan", "text_kecerahan", "rubah_kecerahan"),
)
# The switches of the right column, each (button, the setting it steps; switch_settings.cpp).
SETTING_SWITCHES = (
    ("tombol_peka_cahaya", "photosensitive"),
    ("tombol_setting_teks_suara", "captions"),
    ("tombol_setting_balik_lihat", "invert_look"),
    ("tombol_setting_tombol_layar", "touch_controls"),
    ("tombol_setting_diagnostik", "diagnostics"),
    ("tombol_setting_layar_penuh", "fullscreen"),
    ("tombol_setting_grafis", "render_scale"),
)
SETTING_ROW = 92            # the sliders' rows, downwards from the top one
SWITCH_SIZE = (270, 90)


def _slider(b, name, parent, placement, value):
    # Tall enough to take a finger; the value goes from the left end (0) to the right end (1).
    return b.obj(name, parent=parent, layer=UI_LAYER, components=[
        placement, comp("Image", color=[1, 1, 1, 0.12], sprite="", raycast_target=True),
        comp("Slider", min=0, max=1, value=value)])


def settings_controls(b, parent, open_placement, look_sensitivity=False):
    """The button that opens the player's settings, and their panel as the parent's last child.

    The panel covers the whole screen and takes every touch while it is up, so nothing under it can be
    pressed until it is closed: on the left the volume and brightness sliders (and, in the ward, the
    look sensitivity the pause panel's director and the character control share, with its reset), on
    the right the switches. Labels are set in the stored language by the settings behaviour and the
    switches' own (the English ones here are only what a scene shows before it runs).
    """
    button(b, "tombol_pengaturan", parent, open_placement, "Settings", "text_tombol_pengaturan")
    cover = panel(b, "Panel_pengaturan", parent, fill(), color=(0, 0, 0, 0.82), raycast=True, active=False)
    card = panel(b, "bg_pengaturan", cover, centred((0, 0), (1200, 680)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, "text_judul_pengaturan", card, at((0.5, 1), (0, -20), (1100, 60), pivot=(0.5, 1)), "Settings",
         size=40, align="center")
    for i, (slider_name, label_name, _) in enumerate(SETTING_SLIDERS):
        y = 200 - SETTING_ROW * i
        text(b, label_name, card, centred((-480, y), (230, 80)), "", size=SMALL_FONT)
        _slider(b, slider_name, card, centred((-190, y), (320, 72)), 1)
    if look_sensitivity:
        y = 200 - SETTING_ROW * len(SETTING_SLIDERS)
        text(b, "text_sensitivitas", card, centred((-480, y), (230, 80)), "Look sensitivity / Sensitivitas",
             size=SMALL_FONT)
        # The director and the character control share this slider: look speed = its value (0.25 = 25).
        _slider(b, "slider", card, centred((-225, y), (250, 72)), 0.25)
        button(b, "Button_reset_sensitivitas", card, centred((-50, y), (90, 90)), "Reset",
               "text_reset_sensitivitas", label_size=SMALL_FONT)
    for i, (name, _) in enumerate(SETTING_SWITCHES):
        column, row = i % 2, i // 2
        setting_switch(b, name, card, centred((160 + 290 * column, 200 - 100 * row), SWITCH_SIZE))
    button(b, "tombol_tutup_pengaturan", card, at((0.5, 0), (0, 24), (300, 90), pivot=(0.5, 0)), "Back",
           "text_tutup_pengaturan")


# ---- a switch of one of the player's settings ----

def setting_switch(b, name, parent, placement, label_size=SMALL_FONT):
    """A button that steps one of the player's settings on; its label ("Captions: Off") is set by
    the switch's behaviour, which the wiring puts on the button with the setting it steps."""
    return button(b, name, parent, placement, "", "text_" + name, label_size=label_size)
