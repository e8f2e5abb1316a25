"""Things hung on the lobby's walls whose material slots the game swaps: the emergency lamp with its two
lenses and the ward's banner in either language."""

import shapes
from shapes import Part

DARK_STEEL = "m_logam_gelap"
STEEL = "m_logam_sikat"


def emergency_lamp(size):
    """The emergency lamp: a housing (slot 0) on a back plate, with two round lenses on its front, each
    in a steel bezel (slots 1 and 2, which the game lights in turn while the alarm sounds), and its
    test button between them. The object faces +z."""
    w, h, d = size
    p = Part("lampu_emergency")
    p.box((0, 0, -d / 2 + 0.01), (w, h, 0.02), DARK_STEEL, bevel=0.004)
    p.box((0, 0, 0.0), (w - 0.02, h - 0.01, d * 0.55), "slot_0", bevel=0.012)
    face = d * 0.275
    radius = h * 0.36
    for slot, side in ((1, -1), (2, 1)):
        x = side * w * 0.27
        p.cylinder((x, 0, face + 0.006), radius, 0.012, STEEL, axis="z", segments=20)
        p.cylinder((x, 0, face + 0.016), radius * 0.82, 0.022, f"slot_{slot}", axis="z", segments=20)
    p.cylinder((0, -h * 0.2, face + 0.004), 0.008, 0.008, "m_tombol_lift", axis="z", segments=10)
    return p.build()


# What the banner says in each language, a line a title and one below it, and the material of its
# slot 1 under which each shows.
BANNER_TEXTS = (
    ("en", "m_banner_inggris", "WELCOME", "PLEASE KEEP THE WARD QUIET"),
    ("id", "m_banner_indo", "SELAMAT DATANG", "HARAP MENJAGA KETENANGAN"),
)


def banner(size):
    """The ward's banner on the lobby's east wall: a white board (slot 0, the logo's ground) with a
    cross and a band in the colour of slot 1, and raised words in that colour, the English ones shown
    while slot 1 holds the English material and the Indonesian ones while it holds the Indonesian one.
    The board lies along z, its face to -x."""
    w, h, d = size
    p = Part("spanduk")
    thin = w
    p.box((0, 0, 0), (thin * 0.6, h, d), "slot_0", bevel=0.003)
    out = thin * 0.3
    # The cross, near the board's left end as the lobby sees it (+z).
    cross_z, arm = d / 2 - 0.36, 0.36
    for size_ in ((thin * 0.3, arm, arm / 3), (thin * 0.3, arm / 3, arm)):
        p.box((-(out + thin * 0.15), 0.06, cross_z), size_, "slot_1", bevel=0.004)
    p.box((-(out + thin * 0.1), -h / 2 + 0.08, 0), (thin * 0.2, 0.05, d - 0.1), "slot_1")
    text_z = -0.22
    for language, shown_with, title, line in BANNER_TEXTS:
        name = f"slot_1_{language}"
        shapes.material(name, slot=1, shown_with=shown_with)
        p.text(title, height=0.15, depth=thin * 0.4, width=1.45, material_name=name, turned=True, front=out,
               at=(0, 0.16, text_z))
        p.text(line, height=0.06, depth=thin * 0.4, width=1.45, material_name=name, turned=True, front=out,
               at=(0, -0.06, text_z))
    return p.build()


MODELS = {
    "lampu_emergency": emergency_lamp,
    "spanduk": banner,
}
