"""The screen of the ward (Scene_fps_fix): HUD, touch controls, pause panel and glitch overlay.

Four canvases, lowest first:
  canvas_glith          (0) the full-screen glitch overlay, under everything that must stay readable
  Canvas_utama          (1) the yellow noise, crosshair, prompt, taskbar, progress caption, dialogue
                            box, date card, the flashback and ending overlays and the end screen
  Canvas_control_mobile (2) the touch controls; above the HUD so a touch always reaches them. The
                            child's lunge lowers this canvas to 0 so that the red screen covers it.
  Canvas_pause          (3) the pause panel, which swallows every touch while it is up
"""

from ui_widgets import (BLACK, DIM_WHITE, SMALL_FONT, YELLOW, UI_LAYER, at, button, canvas, centred,
                        ensure_ui_ids, fill, panel, rect, rgba8, settings_controls, text)
from scene_builder import comp

INTERACT_INACTIVE = rgba8(156, 156, 156, 175)   # the interact button's tint while nothing is in sight
PROGRESS_TRACK = (1, 1, 1, 0.18)
DIALOG_BOX = (0, 0, 0, 0.78)
RED_SCREEN = (0.55, 0, 0, 0.8)
GAME_OVER_BACKDROP = (0, 0, 0, 0.82)
TITLE_RED = (0.82, 0.1, 0.1, 1)

DIALOG_BOX_HEIGHT = 220
NEXT_BUTTON_ROOM = 230      # the right end of the dialogue box that the next button covers
PAUSE_BUTTON = (400, 90)    # the pause panel's buttons, in two columns either side of the centre
PAUSE_LEFT, PAUSE_RIGHT = -210, 210
PAUSE_ROW = 100


def build_main_ui(b):
    ensure_ui_ids(b)
    _glitch_overlay(b)
    hud = canvas(b, "Canvas_utama", 1)
    _hud(b, hud)
    _end_screen(b, hud)
    _sound_captions(b, hud)
    _touch_controls(b)
    _pause_panel(b)


def _glitch_overlay(b):
    """Hidden until a glitch runs; its images never take touches."""
    c = canvas(b, "canvas_glith", 0, active=False)
    panel(b, "Panel_glith_dasar_abu", c, fill(), color=(0.35, 0.35, 0.35, 0.55), active=False)
    panel(b, "Image_glitch_dasar_1", c, fill(), color=(0, 0, 0, 0.35))
    # The glitch behaviour swaps this image's picture and alpha at every step.
    panel(b, "Image_glitch_1", c, fill(), color=(1, 1, 1, 0))


def _hud(b, hud):
    # A faint yellow grain over the ward whenever no glitch is running.
    panel(b, "Panel_yellow_noise", hud, fill(), color=(1, 0.93, 0.45, 0.06))
    panel(b, "Panel_abu2x", hud, fill(), color=(0.5, 0.5, 0.5, 0.45), active=False)
    panel(b, "crosshair", hud, centred((0, 0), (10, 10)), color=(1, 1, 1, 0.85))

    # The prompt under the crosshair: "Interact" on the left, the object's name on the right.
    text(b, "text_e_to_intract", hud, at((0.5, 0.5), (-6, -56), (260, 40), pivot=(1, 0.5)), "",
         color=YELLOW, align="right")
    text(b, "nama_interaksinya", hud, at((0.5, 0.5), (6, -56), (460, 40), pivot=(0, 0.5)), "")

    bar = panel(b, "bg_hitam_taskbar", hud, at((0, 1), (24, -24), (600, 64)),
                color=(0, 0, 0, 0.6), active=False)
    text(b, "text_taskbar", bar, rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-32, 0)), "")

    _diagnostics(b, hud)
    _controls_hint(b, hud)
    _progress_caption(b, hud)
    _dialogue_box(b, hud)


def _diagnostics(b, hud):
    """Frame rate, advert status and gait cue, small in the top right corner, left of the pause button."""
    for i, name in enumerate(("display_Text", "display_Text_inter", "text_test")):
        text(b, name, hud, at((1, 1), (-140, -20 - 34 * i), (260, 32), pivot=(1, 1)), "",
             size=SMALL_FONT, color=DIM_WHITE, align="right")


def _controls_hint(b, hud):
    """The keys' hint at the end of a profile's first ride, in the upper middle; it takes no click."""
    hint = panel(b, "Panel_petunjuk", hud, centred((0, 210), (1000, 110)), color=(0, 0, 0, 0.7),
                 active=False)
    text(b, "text_petunjuk", hint, fill(12), "", size=26, align="center")


def _progress_caption(b, hud):
    back = panel(b, "Panel_bg_text_proses", hud, centred((0, -170), (620, 118)),
                 color=(0, 0, 0, 0.7), active=False)
    caption = b.obj("go_text_proses", parent=back, layer=UI_LAYER, active=False, components=[
        rect((0, 1), (1, 1), (0.5, 1), (0, -12), (-40, 48)),
        comp("Animator", controller="text_proses", params={"aksi": 0})])
    text(b, "text_progressnya", caption, fill(), "", align="center")
    track = panel(b, "image_progressbar_bg", back, rect((0, 0), (1, 0), (0.5, 0), (0, 22), (-60, 22)),
                  color=PROGRESS_TRACK)
    # The bar fills its track by its horizontal scale, growing from the left edge.
    panel(b, "image_progressbar", track, rect((0, 0), (1, 1), (0, 0.5), (0, 0), (0, 0)),
          color=YELLOW, scale=(0, 1, 1))


def _dialogue_box(b, hud):
    box = panel(b, "Panel_bg_dialog", hud,
                rect((0, 0), (1, 0), (0.5, 0), (0, 16), (-48, DIALOG_BOX_HEIGHT)),
                color=DIALOG_BOX, active=False)
    text(b, "text_nama_orang", box, at((0, 1), (28, -14), (640, 40)), "", valign="top")
    text(b, "text_dialog", box,
         rect((0, 0), (1, 1), (0, 1), (28, -58), (-28 - NEXT_BUTTON_ROOM, -58 - 44)), "",
         size=30, valign="top")
    text(b, "text_enter_next", box, at((1, 0), (-NEXT_BUTTON_ROOM, 8), (220, 34)), "",
         size=SMALL_FONT, color=(1, 1, 1, 0.8), align="right")


# The sound captions' four slots at the screen's edges, each (side, placement); the bottom one sits
# over the dialogue box, the top one under the taskbar.
CAPTION_SLOTS = (
    ("kiri", at((0, 0.5), (24, 40), (330, 150), pivot=(0, 0.5)), "left"),
    ("kanan", at((1, 0.5), (-24, 40), (330, 150), pivot=(1, 0.5)), "right"),
    ("atas", at((0.5, 1), (0, -104), (600, 110), pivot=(0.5, 1)), "center"),
    ("bawah", at((0.5, 0), (0, 16 + DIALOG_BOX_HEIGHT + 12), (600, 110), pivot=(0.5, 0)), "center"),
)


def _sound_captions(b, hud):
    """Over the HUD and the end screen, hidden until a caption shows; they take no touches."""
    for side, placement, align in CAPTION_SLOTS:
        backing = panel(b, "bg_teks_suara_" + side, hud, placement, color=(0, 0, 0, 0.62), active=False)
        text(b, "text_teks_suara_" + side, backing, fill(10), "", size=SMALL_FONT, align=align)


def _end_screen(b, hud):
    """Overlays of the endings, over the HUD in the order they stack when they meet."""
    # Ending 7 turns this black through its animator; at rest it is not drawn.
    panel(b, "Panel_bg_hitam_ending_7", hud, fill(), color=BLACK,
          extra=[comp("Animator", controller="bg_hitam_ending_7", params={"aksi": 0})])

    card = panel(b, "bg_hitam_tanggal", hud, fill(), color=BLACK, raycast=True)
    text(b, "text_tanggal", card, centred((0, 0), (1100, 80)), "September 18 2018, 07.30 pm",
         size=40, align="center")
    # Empty unless no night has the stored number: how to get back to the menu from under the card.
    text(b, "text_cara_kembali_ke_menu", card, centred((0, -100), (1000, 90)), "", color=DIM_WHITE,
         align="center")

    panel(b, "bg_merah", hud, fill(), color=RED_SCREEN, raycast=True, active=False)
    panel(b, "bg_Panel_hitam", hud, fill(), color=BLACK, raycast=True, active=False)

    # Always active: its animator keeps it out of sight until aksi 1 brings it in, so it must not
    # take touches meanwhile.
    over = panel(b, "Panel_game_over", hud, fill(), color=GAME_OVER_BACKDROP,
                 extra=[comp("Animator", controller="panel_game_over", params={"aksi": 0})])
    text(b, "text_judul_ending_1", over, centred((0, 80), (1000, 120)), "Velmora", size=88,
         color=TITLE_RED, align="center")
    # The ending's caption is not the panel's: it shows from the moment the ending sets it, on the red or
    # black screen, seconds before the panel comes in beneath it.
    text(b, "text_ending_ke_brp", hud, centred((0, -30), (900, 70)), "", size=48, align="center")

    button(b, "text_to_back_menu", hud, at((0.5, 0), (0, 140), (480, 96)),
           "Go to next story", "textnya_to_back_menu", label_size=30,
           color=(0.16, 0.16, 0.17, 0.92), active=False)


def _touch_controls(b):
    controls = canvas(b, "Canvas_control_mobile", 2)
    # Hidden until the night hands the nurse her movement.
    pad = panel(b, "Panel_tombol2x_controller", controls, fill(), active=False)

    # First child of the panel, so the joystick and buttons after it win a touch over it.
    b.obj("touch_screen", parent=pad, layer=UI_LAYER, components=[
        rect((0.5, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), comp("PointerArea")])

    # Centred pivot: the rim of the background gives a direction of length 1.
    stick = panel(b, "jsContainer", pad, at((0, 0), (190, 190), (260, 260), pivot=(0.5, 0.5)),
                  color=(1, 1, 1, 0.16), raycast=True)
    # The knob takes no touches, so a press on it still lands on the background.
    panel(b, "bola_joystick", stick, centred((0, 0), (110, 110)), color=(1, 1, 1, 0.55))

    button(b, "Button_interak", pad, at((1, 0), (-150, 190), (160, 160), pivot=(0.5, 0.5)),
           "Interact", "text_interak", color=INTERACT_INACTIVE, label_color=(0.08, 0.08, 0.08, 1),
           interactable=False)

    # Outside the panel: conversations hide the panel but still need these two.
    box_middle = 16 + DIALOG_BOX_HEIGHT / 2
    button(b, "Button_next_dialog", controls, at((1, 0), (-40, box_middle), (180, 110), pivot=(1, 0.5)),
           ">>", "text_next_dialog", label_size=40, color=(1, 0.9647, 0.3922, 0.88),
           label_color=(0.08, 0.08, 0.08, 1), active=False)
    button(b, "Button_skip_dialog", controls,
           at((1, 0), (-40, 16 + DIALOG_BOX_HEIGHT + 40), (230, 90), pivot=(1, 0)),
           "Skip / Lewati", "text_skip_dialog", label_size=26, active=False)

    # Also outside the panel: the night can be paused during a conversation.
    button(b, "Button_pause", controls, at((1, 1), (-70, -70), (100, 100), pivot=(0.5, 0.5)),
           "II", "text_pause", label_size=36, color=(0.08, 0.08, 0.09, 0.6))

    _glitch_test_panel(b, controls)


def _glitch_test_panel(b, controls):
    """A developer panel for trying the colour-shift effect; hidden in play."""
    tests = panel(b, "Panel_test_glitch", controls, at((0, 0.5), (24, 0), (300, 520), pivot=(0, 0.5)),
                  color=(0, 0, 0, 0.6), raycast=True, active=False)
    text(b, "text_test_glitch_ket", tests, at((0.5, 1), (0, -16), (268, 64), pivot=(0.5, 1)), "",
         size=SMALL_FONT, align="center")
    labels = (("tombol_test_efek_1", "Efek 1"), ("tombol_test_efek_2", "Efek 2"),
              ("tombol_test_1", "T1 +1"), ("tombol_test_2", "T2 +1"))
    for i, (name, label) in enumerate(labels):
        button(b, name, tests, at((0.5, 1), (0, -96 - 104 * i), (260, 94), pivot=(0.5, 1)),
               label, "text_" + name)


def _pause_panel(b):
    """Two columns under the title: the night's buttons on the left, the player's settings on the right.

    Everything stays clear of the pause button in the top right corner and of what shows through the
    dimmed panel beneath it: the next and skip buttons at the bottom right and the end screen's
    lead-on button at the bottom centre.
    """
    top = canvas(b, "Canvas_pause", 3)
    pause = panel(b, "Panel_game_pause", top, fill(), color=(0, 0, 0, 0.78), raycast=True,
                  active=False)
    text(b, "text_judul_pause", pause, centred((0, 310), (600, 60)), "Paused / Dijeda", size=48,
         align="center")
    rows = [230 - PAUSE_ROW * i for i in range(4)]
    for y, (name, label) in zip(rows, (("Button_lanjut", "Resume / Lanjutkan"),
                                       ("Button_restart", "Restart / Ulangi"),
                                       ("Button_menu_awal", "Main menu / Menu utama"),
                                       ("Button_keluar_game", "Quit game / Keluar game"))):
        button(b, name, pause, centred((PAUSE_LEFT, y), PAUSE_BUTTON), label, "text_" + name[7:])

    # The player's settings: their panel, a cover over the whole screen, holds the look sensitivity too.
    settings_controls(b, pause, centred((PAUSE_RIGHT, rows[0]), PAUSE_BUTTON), look_sensitivity=True)
    _confirmation(b, pause, "menu_awal")
    _confirmation(b, pause, "keluar")


def _confirmation(b, pause, part):
    """The start menu's "Are you sure ?" over the whole pause panel, with a line of what the answer
    costs, Yes and Cancel: for quitting the game ("keluar") and for going back to the start menu
    ("menu_awal"). Its texts are set in the stored language by the behaviour that asks."""
    cover = panel(b, f"Panel_konfirmasi_{part}", pause, fill(), color=(0, 0, 0, 0.82), raycast=True,
                  active=False)
    card = panel(b, f"bg_konfirmasi_{part}", cover, centred((0, 0), (640, 360)), color=(0.1, 0.1, 0.11, 0.96))
    text(b, f"text_yakin_{part}", card, at((0.5, 1), (0, -30), (600, 60), pivot=(0.5, 1)), "Are you sure ?",
         size=40, align="center")
    text(b, f"text_ket_{part}", card, at((0.5, 1), (0, -100), (600, 80), pivot=(0.5, 1)), "",
         size=SMALL_FONT, color=DIM_WHITE, align="center")
    button(b, f"tombol_ya_{part}", card, at((0.5, 0), (-150, 36), (260, 90), pivot=(0.5, 0)), "Yes",
           f"text_ya_{part}")
    button(b, f"tombol_tidak_{part}", card, at((0.5, 0), (150, 36), (260, 90), pivot=(0.5, 0)), "Cancel",
           f"text_tidak_{part}")
