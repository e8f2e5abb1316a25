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


# ---- the sound settings, shared by the start menu and the pause panel ----

VOLUME_SLIDERS = ("slider_volume_master", "slider_volume_musik", "slider_volume_efek")
VOLUME_LABELS = ("text_volume_master", "text_volume_musik", "text_volume_efek")


def volume_controls(b, parent, open_placement):
    """The button that opens the sound settings, and their panel as the parent's last child.

    The panel covers the whole screen and takes every touch while it is up, so nothing under it
    can be pressed until it is closed. Its labels are set in the stored language by the volume
    behaviour (the English ones here are only what a scene shows before it runs).
    """
    button(b, "tombol_volume", parent, open_placement, "Sound", "text_tombol_volume")
    cover = panel(b, "Panel_volume", parent, fill(), color=(0, 0, 0, 0.82), raycast=True, active=False)
    card = panel(b, "bg_volume", cover, centred((0, 0), (820, 520)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, "text_volume_judul", card, at((0.5, 1), (0, -24), (760, 60), pivot=(0.5, 1)), "Sound volume",
         size=40, align="center")
    for i, (slider_name, label_name) in enumerate(zip(VOLUME_SLIDERS, VOLUME_LABELS)):
        y = 110 - 100 * i
        text(b, label_name, card, centred((-215, y), (330, 80)), "", align="left")
        # Tall enough to take a finger; the value goes from the left end (0) to the right end (1).
        b.obj(slider_name, parent=card, layer=UI_LAYER, components=[
            centred((165, y), (420, 80)),
            comp("Image", color=[1, 1, 1, 0.12], sprite="", raycast_target=True),
            comp("Slider", min=0, max=1, value=1)])
    button(b, "tombol_tutup_volume", card, at((0.5, 0), (0, 28), (300, 90), pivot=(0.5, 0)), "Back",
           "text_tutup_volume")


# ---- a switch of one of the player's settings ----

def setting_switch(b, name, parent, placement, label_size=SMALL_FONT):
    """A button that steps one of the player's settings on; its label ("Captions: Off") is set by
    the switch's behaviour, which the wiring puts on the button with the setting it steps."""
    return button(b, name, parent, placement, "", "text_" + name, label_size=label_size)


# ---- the photosensitivity switch, shared by the start menu and the pause panel ----

def photosensitive_toggle(b, parent, placement):
    """The switch that turns the photosensitivity setting on and off (a setting_switch)."""
    setting_switch(b, "tombol_peka_cahaya", parent, placement)
