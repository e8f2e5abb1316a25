"""The ward's things as shapes: each builder makes one model at the size its scene object gives it.

A builder takes the size (x, y, z metres: width, height, depth, the object facing +z) and builds the
thing centred on the origin as the object's box is, its parts wearing "slot_N" where the game swaps
that slot's material, else a material of the game's own (content/materials.json).
"""

from shapes import Part

STEEL = "m_logam_sikat"
DARK_STEEL = "m_logam_gelap"
RUBBER = "m_karet"
WOOD = "m_kayu"


def bed(size):
    """A hospital bed: a steel frame on four legs with castors, the mattress and its sheet (slot 0,
    which turns bloody), a pillow at the head (-z) and folded side rails along both sides."""
    w, h, d = size
    p = Part("ranjang")
    y0 = -h / 2
    top = h / 2
    frame_y = top - 0.2
    # The frame: a deck and its rim tubes.
    p.box((0, frame_y, 0), (w - 0.08, 0.05, d - 0.06), DARK_STEEL)
    for sx in (-1, 1):
        p.tube([(sx * (w / 2 - 0.04), frame_y, -d / 2 + 0.03), (sx * (w / 2 - 0.04), frame_y, d / 2 - 0.03)],
               0.022, STEEL)
    for sz in (-1, 1):
        p.tube([(-w / 2 + 0.04, frame_y, sz * (d / 2 - 0.03)), (w / 2 - 0.04, frame_y, sz * (d / 2 - 0.03))],
               0.022, STEEL)
    # Legs with castors.
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (w / 2 - 0.08), sz * (d / 2 - 0.1)
            p.tube([(x, y0 + 0.09, z), (x, frame_y, z)], 0.02, STEEL)
            p.box((x, y0 + 0.075, z), (0.05, 0.03, 0.07), DARK_STEEL)
            p.cylinder((x, y0 + 0.04, z + 0.02), 0.04, 0.035, RUBBER, axis="x", segments=12)
    # The mattress and its sheet; the sheet hangs a little over the sides.
    p.box((0, top - 0.09, 0), (w - 0.1, 0.14, d - 0.12), "slot_0", bevel=0.03)
    p.box((0, top - 0.13, 0), (w - 0.06, 0.06, d - 0.08), "slot_0", bevel=0.015)
    # The pillow at the head.
    p.box((0, top + 0.015, -d / 2 + 0.3), (w - 0.3, 0.09, 0.38), "m_bantal", bevel=0.04)
    # Side rails, folded down beside the mattress: two bars on short posts.
    for sx in (-1, 1):
        x = sx * (w / 2 - 0.015)
        for z0, z1 in ((-d / 2 + 0.25, -0.05), (0.15, d / 2 - 0.35)):
            p.tube([(x, frame_y + 0.02, z0), (x, top - 0.02, z0), (x, top - 0.02, z1), (x, frame_y + 0.02, z1)],
                   0.012, STEEL)
            p.tube([(x, top - 0.1, z0), (x, top - 0.1, z1)], 0.009, STEEL)
    return p.build()


def desk_front(size):
    """The long counter of the nurses' desk: a wooden body, a kick plate, a modesty panel on the lobby
    side (-z) and a row of drawers with handles on the staff side (+z)."""
    return _counter(size, "meja_depan", drawers_on=+1)


def desk_side(size):
    """The counter's short arm, its drawers facing the staff area (+x, toward the desk's inside)."""
    return _counter(size, "meja_samping", drawers_on=+1, along="z")


def _counter(size, name, drawers_on, along="x"):
    w, h, d = size
    p = Part(name)
    y0 = -h / 2
    long_, deep = (w, d) if along == "x" else (d, w)

    def at(u, y, v):
        # u along the counter, v across it (+v the staff side)
        return (u, y, v) if along == "x" else (v, y, u)

    def sz(su, sy, sv):
        return (su, sy, sv) if along == "x" else (sv, sy, su)

    p.box(at(0, 0.05, 0), sz(long_ - 0.02, h - 0.1, deep - 0.06), WOOD, bevel=0.01)
    p.box(at(0, y0 + 0.04, 0), sz(long_ - 0.06, 0.08, deep - 0.12), DARK_STEEL)
    # The lobby side's panel, framed by a lip at the top.
    p.box(at(0, 0.06, -deep / 2 + 0.015), sz(long_, h - 0.12, 0.03), "m_kayu_panel", bevel=0.008)
    p.box(at(0, h / 2 - 0.04, -deep / 2 + 0.01), sz(long_ + 0.01, 0.05, 0.04), WOOD, bevel=0.01)
    # The drawers on the staff side, in stacks of three, each with its handle.
    n = max(1, int(long_ / 0.55))
    step = (long_ - 0.1) / n
    for i in range(n):
        u = -long_ / 2 + 0.05 + step * (i + 0.5)
        for j in range(3):
            y = y0 + 0.2 + j * 0.27
            p.box(at(u, y, drawers_on * (deep / 2 - 0.005)), sz(step - 0.03, 0.24, 0.02), "m_kayu_laci",
                  bevel=0.006)
            p.box(at(u, y + 0.06, drawers_on * (deep / 2 + 0.012)), sz(0.12, 0.015, 0.015), STEEL, bevel=0.005)
    return p.build()


def door_leaf(size):
    """A door leaf: the slab (slot 0, its own wood) with two recessed panels on each face and a steel
    kick plate at the foot."""
    w, h, d = size
    p = Part("daun_pintu")
    p.box((0, 0, 0), (w, h, d * 0.8), "slot_0", bevel=0.006)
    for sz_ in (-1, 1):
        z = sz_ * d * 0.42
        p.box((0, h * 0.2, z), (w - 0.2, h * 0.42, d * 0.1), "slot_0", bevel=0.01)
        p.box((0, -h * 0.22, z), (w - 0.2, h * 0.3, d * 0.1), "slot_0", bevel=0.01)
        p.box((0, -h / 2 + 0.1, sz_ * d * 0.45), (w - 0.04, 0.18, d * 0.12), STEEL)
    return p.build()


def door_handle(size):
    """A lever handle on its rose plate, the lever pointing along +x from the rose near -x."""
    w, h, d = size
    p = Part("gagang_pintu")
    p.box((w / 2 - 0.025, 0, -d / 2 + 0.004), (0.04, 0.1, 0.008), STEEL, bevel=0.003)
    p.cylinder((w / 2 - 0.025, 0, -d / 2 + 0.02), 0.011, 0.03, STEEL, axis="z", segments=10)
    p.box((0, 0, d / 2 - 0.008), (w - 0.005, 0.018, 0.016), STEEL, bevel=0.006)
    return p.build()


# How far a door frame stands into its opening, past the wall's cut edges: a jamb flush with the
# wall's end fights it for the same pixels and shows in stripes.
FRAME_LIP = 0.01


def door_frame(size):
    """A door frame (slot 0): two jambs and a head round the opening, with a stop moulding inside.
    The frame is 8 cm wider than the opening on each side and 10 cm taller, its jambs and head
    lining the wall's cut edges and standing a lip into the opening."""
    w, h, d = size
    p = Part("kusen_pintu")
    jamb = 0.08 + FRAME_LIP
    head = 0.1 + FRAME_LIP
    for sx in (-1, 1):
        p.box((sx * (w / 2 - jamb / 2), -head / 2, 0), (jamb, h - head, d), "slot_0", bevel=0.006)
        p.box((sx * (w / 2 - jamb - 0.01), -head / 2, 0), (0.02, h - head, 0.04), "slot_0", bevel=0.004)
    p.box((0, h / 2 - head / 2, 0), (w, head, d), "slot_0", bevel=0.006)
    return p.build()


MODELS = {
    "kusen_pintu": door_frame,
    "ranjang": bed,
    "meja_depan": desk_front,
    "meja_samping": desk_side,
    "daun_pintu": door_leaf,
    "gagang_pintu": door_handle,
}
