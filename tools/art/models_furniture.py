"""The ward's furniture and fittings as shapes: chairs, the sofa, cabinets, tables, the stands, the
carts and the wheelchair, the lobby's appliances, the telephone and the keyboard, trays and bins, the
lift's doors and panel, lamp housings, curtains and the signs. Same rules as models_ward.py: each
builder takes the size its scene object gives it, the thing centred on the origin facing +z."""

import math

import bmesh
from mathutils import Vector

from shapes import Part, material

STEEL = "m_logam_sikat"
DARK_STEEL = "m_logam_gelap"
RUBBER = "m_karet"
WOOD = "m_kayu"
FABRIC = "slot_0"


def _castor(p, x, y, z, r=0.035):
    p.box((x, y + r + 0.02, z), (0.03, 0.03, 0.05), DARK_STEEL)
    p.cylinder((x, y + r, z), r, 0.025, RUBBER, axis="x", segments=10)


def chair(size):
    """A chair with a padded seat and back (slot 0) on four steel legs; the back at -z."""
    w, h, d = size
    p = Part("kursi")
    y0 = -h / 2
    seat = y0 + min(0.46, h * 0.52)
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (w / 2 - 0.04), sz * (d / 2 - 0.04)
            p.tube([(x, y0 + 0.01, z), (x, seat - 0.03, z)], 0.012, STEEL)
            p.cylinder((x, y0 + 0.008, z), 0.016, 0.016, RUBBER, segments=8)
    p.box((0, seat - 0.02, 0), (w - 0.04, 0.05, d - 0.04), FABRIC, bevel=0.02)
    if h > 0.6:
        for sx in (-1, 1):
            p.tube([(sx * (w / 2 - 0.04), seat - 0.03, -d / 2 + 0.04), (sx * (w / 2 - 0.04), h / 2 - 0.02, -d / 2 + 0.06)],
                   0.012, STEEL)
        p.box((0, (seat + h / 2) / 2 + 0.08, -d / 2 + 0.06), (w - 0.06, min(0.32, h / 2 - seat), 0.05), FABRIC,
              bevel=0.02)
    return p.build()


def office_chair(size):
    """The nurse's swivel chair: a five-armed base on castors, a gas column, seat and back (slot 0)."""
    w, h, d = size
    p = Part("kursi_kantor")
    y0 = -h / 2
    for i in range(5):
        a = i * 2 * math.pi / 5
        x, z = math.sin(a) * (w / 2 - 0.04), math.cos(a) * (d / 2 - 0.04)
        p.tube([(0, y0 + 0.09, 0), (x, y0 + 0.08, z)], 0.015, DARK_STEEL)
        _castor(p, x, y0, z, 0.028)
    p.cylinder((0, y0 + 0.22, 0), 0.025, 0.26, STEEL, segments=12)
    seat = y0 + 0.47
    p.box((0, seat, 0.03), (w - 0.04, 0.07, d - 0.1), FABRIC, bevel=0.03)
    p.tube([(0, seat - 0.02, -d / 2 + 0.1), (0, seat + 0.1, -d / 2 + 0.04)], 0.015, DARK_STEEL)
    p.box((0, seat + 0.25, -d / 2 + 0.05), (w - 0.08, 0.34, 0.06), FABRIC, bevel=0.03)
    return p.build()


def bench(size):
    """A lobby bench along z: padded seat (slot 0) on a steel frame; a sofa when it is deep."""
    w, h, d = size
    p = Part("bangku")
    y0 = -h / 2
    for sz in (-1, 1):
        z = sz * (d / 2 - 0.08)
        p.tube([(-w / 2 + 0.05, y0 + 0.01, z), (-w / 2 + 0.05, h / 2 - 0.12, z), (w / 2 - 0.05, h / 2 - 0.12, z),
                (w / 2 - 0.05, y0 + 0.01, z)], 0.018, STEEL)
    cushions = max(1, round(d / 0.6))
    step = (d - 0.04) / cushions
    for i in range(cushions):
        z = -d / 2 + 0.02 + step * (i + 0.5)
        p.box((0, h / 2 - 0.06, z), (w - 0.02, 0.12, step - 0.02), FABRIC, bevel=0.035)
    return p.build()


def sofa_back(size):
    """The lobby sofa's backrest against the wall: cushions along z (slot 0) on a frame."""
    w, h, d = size
    p = Part("sandaran_sofa")
    cushions = max(1, round(d / 0.6))
    step = (d - 0.04) / cushions
    for i in range(cushions):
        z = -d / 2 + 0.02 + step * (i + 0.5)
        p.box((0, 0, z), (w, h - 0.04, step - 0.03), FABRIC, bevel=0.04)
    p.box((w / 4, -h / 2 + 0.02, 0), (w / 2, 0.04, d), DARK_STEEL)
    return p.build()


def cabinet(size):
    """A tall cabinet: a body (slot 0, wood) with two doors on its front (+z), handles and a plinth."""
    w, h, d = size
    p = Part("lemari")
    # Its front faces +x when it is deeper than wide (standing against a side wall): turn the doors.
    front_x = d > w
    p.box((0, 0.03, 0), (w - 0.01, h - 0.06, d - 0.01), "slot_0", bevel=0.006)
    p.box((0, -h / 2 + 0.03, 0), (w - 0.04, 0.06, d - 0.04), DARK_STEEL)
    width = d if front_x else w
    for side in (-1, 1):
        u = side * width / 4
        if front_x:
            p.box((w / 2 + 0.005, 0.03, u), (0.015, h - 0.12, width / 2 - 0.015), "slot_0", bevel=0.004)
            p.box((w / 2 + 0.02, 0.05, u - side * (width / 4 - 0.06)), (0.015, 0.18, 0.02), STEEL, bevel=0.005)
        else:
            p.box((u, 0.03, d / 2 + 0.005), (width / 2 - 0.015, h - 0.12, 0.015), "slot_0", bevel=0.004)
            p.box((u - side * (width / 4 - 0.06), 0.05, d / 2 + 0.02), (0.02, 0.18, 0.015), STEEL, bevel=0.005)
    return p.build()


def bedside_cabinet(size):
    """A bedside locker: a body (slot 0) with a drawer over a door, on a plinth, its front at +x."""
    w, h, d = size
    p = Part("nakas")
    p.box((0, 0.02, 0), (w - 0.01, h - 0.04, d - 0.01), "slot_0", bevel=0.008)
    p.box((0, -h / 2 + 0.02, 0), (w - 0.04, 0.04, d - 0.04), DARK_STEEL)
    p.box((w / 2 + 0.004, h / 2 - 0.1, 0), (0.012, 0.14, d - 0.05), "m_kayu_laci", bevel=0.004)
    p.box((w / 2 + 0.004, -0.06, 0), (0.012, h - 0.3, d - 0.05), "m_kayu_laci", bevel=0.004)
    p.box((w / 2 + 0.016, h / 2 - 0.1, 0), (0.012, 0.015, 0.1), STEEL, bevel=0.004)
    p.box((w / 2 + 0.016, 0.0, d / 2 - 0.07), (0.012, 0.1, 0.015), STEEL, bevel=0.004)
    return p.build()


def overbed_table(size):
    """An over-bed table: a top (slot 0) on a column from a C-shaped base on castors."""
    w, h, d = size
    p = Part("meja_makan")
    y0 = -h / 2
    p.box((0, h / 2 - 0.02, 0), (w, 0.03, d), "slot_0", bevel=0.01)
    p.box((-w / 2 + 0.06, h / 2 - 0.05, 0), (0.05, 0.03, d - 0.1), DARK_STEEL)
    p.tube([(-w / 2 + 0.06, y0 + 0.07, -d / 2 + 0.06), (-w / 2 + 0.06, y0 + 0.07, d / 2 - 0.06)], 0.02, DARK_STEEL)
    p.box((-w / 2 + 0.06, 0.0, 0), (0.05, h - 0.15, 0.05), STEEL)
    for sz in (-1, 1):
        p.tube([(-w / 2 + 0.06, y0 + 0.07, sz * (d / 2 - 0.06)), (w / 2 - 0.06, y0 + 0.07, sz * (d / 2 - 0.06))],
               0.018, DARK_STEEL)
        for sx in (-1, 1):
            _castor(p, sx * (w / 2 - 0.06), y0, sz * (d / 2 - 0.06), 0.025)
    return p.build()


def cart(size):
    """A steel equipment cart: two shelves on four posts, castors, a push handle."""
    w, h, d = size
    p = Part("troli")
    y0 = -h / 2
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (w / 2 - 0.03), sz * (d / 2 - 0.03)
            p.tube([(x, y0 + 0.07, z), (x, h / 2 - 0.01, z)], 0.014, STEEL)
            _castor(p, x, y0, z, 0.03)
    for y in (y0 + 0.16, h / 2 - 0.02):
        p.box((0, y, 0), (w - 0.02, 0.025, d - 0.02), "slot_0", bevel=0.006)
    p.tube([(-w / 2 + 0.03, h / 2 - 0.01, d / 2 + 0.02), (-w / 2 + 0.03, h / 2 + 0.0, d / 2 + 0.05),
            (w / 2 - 0.03, h / 2 + 0.0, d / 2 + 0.05), (w / 2 - 0.03, h / 2 - 0.01, d / 2 + 0.02)], 0.01, STEEL)
    return p.build()


def wheelchair(size):
    """A wheelchair: two big wheels with hand rims, small castors in front, a sling seat and back
    (slot 0), armrests and push handles; it faces +z."""
    w, h, d = size
    p = Part("kursi_roda")
    y0 = -h / 2
    r = 0.28
    for sx in (-1, 1):
        x = sx * (w / 2 - 0.03)
        p.cylinder((x, y0 + r, -0.08), r, 0.03, RUBBER, axis="x", segments=24)
        p.cylinder((x, y0 + r, -0.08), r - 0.03, 0.034, STEEL, axis="x", segments=24)
        p.cylinder((x + sx * 0.03, y0 + r, -0.08), r - 0.04, 0.012, STEEL, axis="x", segments=20)
        p.tube([(x - sx * 0.06, y0 + 0.12, d / 2 - 0.08), (x - sx * 0.06, y0 + 0.48, d / 2 - 0.1),
                (x - sx * 0.06, y0 + 0.48, -d / 2 + 0.1), (x - sx * 0.06, h / 2 - 0.02, -d / 2 + 0.06)], 0.012, STEEL)
        p.tube([(x - sx * 0.06, y0 + 0.66, -0.12), (x - sx * 0.06, y0 + 0.66, 0.2)], 0.015, RUBBER)
        _castor(p, x - sx * 0.06, y0, d / 2 - 0.08, 0.05)
        p.tube([(x - sx * 0.06, y0 + 0.1, d / 2 - 0.05), (x - sx * 0.02, y0 + 0.06, d / 2 - 0.01)], 0.01, STEEL)
    p.box((0, y0 + 0.47, 0.04), (w - 0.16, 0.03, 0.42), FABRIC, bevel=0.01)
    p.box((0, y0 + 0.72, -d / 2 + 0.11), (w - 0.16, 0.42, 0.02), FABRIC, bevel=0.008)
    return p.build()


def infusion_stand(size):
    """An infusion stand: a pole on a five-armed base on castors, a hook ring at the top."""
    w, h, d = size
    p = Part("tiang_infus")
    y0 = -h / 2
    for i in range(5):
        a = i * 2 * math.pi / 5 + 0.3
        x, z = math.sin(a) * (w / 2 - 0.04), math.cos(a) * (d / 2 - 0.04)
        p.tube([(0, y0 + 0.08, 0), (x, y0 + 0.06, z)], 0.012, STEEL)
        _castor(p, x, y0, z, 0.022)
    p.tube([(0, y0 + 0.06, 0), (0, h / 2 - 0.06, 0)], 0.012, STEEL)
    for a in (0, math.pi):
        p.tube([(0, h / 2 - 0.06, 0), (math.sin(a) * 0.12, h / 2 - 0.03, math.cos(a) * 0.0),
                (math.sin(a) * 0.13, h / 2 - 0.08, 0)], 0.006, STEEL)
    return p.build()


def infusion_bottle(size):
    """An infusion bag bottle: the see-through body (slot 0), its cap and the drip chamber."""
    w, h, d = size
    p = Part("botol_infus")
    p.cylinder((0, -0.01, 0), w / 2, h * 0.8, "slot_0", segments=16)
    p.cylinder((0, h / 2 - 0.04, 0), w * 0.2, h * 0.12, "m_plastik_putih", segments=10)
    p.cylinder((0, -h / 2 + 0.01, 0), w * 0.15, h * 0.1, "m_plastik_putih", segments=10)
    return p.build()


def tray(size):
    """A steel tray: a shallow base with a rolled rim."""
    w, h, d = size
    p = Part("nampan")
    p.box((0, -h / 2 + 0.004, 0), (w - 0.02, 0.008, d - 0.02), "slot_0", bevel=0.003)
    for sx in (-1, 1):
        p.tube([(sx * (w / 2 - 0.01), h / 2 - 0.006, -d / 2 + 0.01), (sx * (w / 2 - 0.01), h / 2 - 0.006, d / 2 - 0.01)],
               0.006, "slot_0")
    for sz in (-1, 1):
        p.tube([(-w / 2 + 0.01, h / 2 - 0.006, sz * (d / 2 - 0.01)), (w / 2 - 0.01, h / 2 - 0.006, sz * (d / 2 - 0.01))],
               0.006, "slot_0")
    return p.build()


def bin_(size):
    """A pedal bin: a round body (slot 0), a lid, a steel pedal."""
    w, h, d = size
    p = Part("tempat_sampah")
    p.cylinder((0, -0.02, 0), w / 2 - 0.01, h - 0.06, "slot_0", segments=20)
    p.cylinder((0, h / 2 - 0.03, 0), w / 2, 0.04, "slot_0", segments=20)
    p.sphere((0, h / 2 - 0.01, 0), (w * 0.85, 0.06, d * 0.85), "slot_0", segments=16)
    p.box((0, -h / 2 + 0.03, d / 2 - 0.01), (0.12, 0.015, 0.08), STEEL, bevel=0.004)
    return p.build()


def dispenser(size):
    """A floor water dispenser: a cabinet (slot 0) with a drip recess, two taps and a bottle seat."""
    w, h, d = size
    p = Part("dispenser")
    p.box((0, 0, 0), (w, h, d), "slot_0", bevel=0.02)
    p.box((0, h * 0.12, d / 2 - 0.02), (w * 0.7, h * 0.22, 0.05), "m_plastik_gelap", bevel=0.01)
    for sx, mat in ((-1, "m_keran_biru"), (1, "m_keran_merah")):
        p.box((sx * w * 0.18, h * 0.22, d / 2 + 0.01), (0.05, 0.04, 0.05), mat, bevel=0.01)
    p.box((0, h * 0.02, d / 2 - 0.01), (w * 0.6, 0.015, 0.07), "m_plastik_gelap")
    p.cylinder((0, h / 2 + 0.01, 0), w * 0.35, 0.03, "m_plastik_gelap", segments=16)
    return p.build()


def water_bottle(size):
    """The dispenser's upturned water bottle: ribbed clear blue body and neck (slot 0)."""
    w, h, d = size
    p = Part("galon")
    p.cylinder((0, 0.03, 0), w / 2, h - 0.1, "slot_0", segments=20)
    for y in (-0.08, 0.04, 0.12):
        p.cylinder((0, y, 0), w / 2 + 0.004, 0.012, "slot_0", segments=20)
    p.cylinder((0, -h / 2 + 0.03, 0), w * 0.16, 0.06, "slot_0", segments=12)
    return p.build()


def telephone(size):
    """The desk telephone's base (slot 0): a sloped body with a keypad and the cradle."""
    w, h, d = size
    p = Part("telepon")
    p.box((0, -h / 4, 0), (w, h / 2, d), "slot_0", bevel=0.01)
    # Its keypad slopes toward the nurse in front of it (-z); the handset's cradle is behind.
    p.box((0, h / 8, -0.03), (w * 0.9, h / 3, d * 0.6), "slot_0", rot=(-12, 0, 0), bevel=0.01)
    for i in range(4):
        for j in range(3):
            p.box((-0.03 + j * 0.03, h / 4 + 0.005 - i * 0.004, -0.06 + i * 0.022), (0.022, 0.008, 0.016),
                  "m_plastik_putih", rot=(-12, 0, 0), bevel=0.002)
    p.box((0, h / 4, d / 2 - 0.05), (w * 0.8, 0.02, 0.06), "m_plastik_gelap", bevel=0.005)
    return p.build()


def handset(size):
    """The telephone's handset: a bar with an earpiece and a mouthpiece."""
    w, h, d = size
    p = Part("gagang_telepon")
    p.box((0, 0, 0), (w * 0.7, h * 0.5, d * 0.55), "slot_0", bevel=0.01)
    for sx in (-1, 1):
        p.box((sx * w * 0.38, -h * 0.1, 0), (w * 0.24, h * 0.8, d), "slot_0", bevel=0.015)
    return p.build()


def keyboard(size):
    """A keyboard: a low case (slot 0) and rows of keys."""
    w, h, d = size
    p = Part("keyboard")
    p.box((0, -h / 4, 0), (w, h / 2, d), "slot_0", bevel=0.004)
    rows, cols = 5, 15
    kw, kd = (w - 0.02) / cols, (d - 0.02) / rows
    for r in range(rows):
        for c in range(cols):
            if r == 0 and 5 <= c <= 9:
                continue
            p.box((-w / 2 + 0.01 + kw * (c + 0.5), h / 4, -d / 2 + 0.01 + kd * (r + 0.5)), (kw * 0.8, h / 2, kd * 0.8),
                  "m_plastik_tuts", bevel=0.001)
    p.box((0, h / 4, -d / 2 + 0.01 + kd * 0.5), (kw * 5 * 0.95, h / 2, kd * 0.8), "m_plastik_tuts", bevel=0.001)
    return p.build()


def monitor_stand(size):
    """The monitor's stand: a neck on a flat foot."""
    w, h, d = size
    p = Part("kaki_monitor")
    p.box((0, 0.01, 0), (0.05, h - 0.01, 0.03), "slot_0", bevel=0.005)
    p.box((0, -h / 2 + 0.005, 0), (w, 0.01, d), "slot_0", bevel=0.004)
    return p.build()


def lamp_housing(size):
    """A recessed ceiling lamp's housing: a frame with louvres across the diffuser's opening."""
    w, h, d = size
    p = Part("rangka_lampu")
    for sx in (-1, 1):
        p.box((sx * (w / 2 - 0.015), 0, 0), (0.03, h, d), "slot_0")
        p.box((0, 0, sx * (d / 2 - 0.015)), (w - 0.06, h, 0.03), "slot_0")
    for i in range(1, 4):
        p.box((-w / 2 + w * i / 4, -h / 4, 0), (0.012, h / 2, d - 0.06), STEEL)
    return p.build()


def curtain(size):
    """A curtain hanging from its rail: cloth (slot 0, seen from both sides) in soft pleats across x
    (or across z when the curtain is deeper than wide), its hem a little swung."""
    w, h, d = size
    p = Part("tirai")
    along_z = d > w
    length = d if along_z else w
    depth = w if along_z else d
    pleats = max(2, round(length / 0.14))
    segments = pleats * 4
    bm = bmesh.new()
    rows = 6
    verts = []
    for j in range(rows + 1):
        y = h / 2 - h * j / rows
        swing = (j / rows) ** 2 * 0.3
        row = []
        for i in range(segments + 1):
            u = -length / 2 + length * i / segments
            wave = math.sin(i / segments * pleats * 2 * math.pi) * (depth / 2 - 0.005) * (0.8 + swing)
            if along_z:
                row.append(bm.verts.new(Vector((wave, u, y))))
            else:
                row.append(bm.verts.new(Vector((u, wave, y))))
        verts.append(row)
    for j in range(rows):
        for i in range(segments):
            bm.faces.new((verts[j][i], verts[j][i + 1], verts[j + 1][i + 1], verts[j + 1][i]))
    material("slot_0_two_sided", double_sided=True)
    p.sheet(bm, "slot_0_two_sided")
    return p.build()


SIGN_TEXTS = {
    "papan_nama_mawar": "MAWAR 01",
    "papan_nama_gudang": "GUDANG",
    "papan_nama_kamar_mandi": "KAMAR MANDI",
    "papan_farmasi": "FARMASI",
    "papan_nama_melati": "MELATI",
    "papan_keluar": "KELUAR  EXIT",
    "papan_staff": "STAFF ONLY",
}


def sign(name):
    def build(size):
        """A name plate on a wall: a bevelled plate (slot 0) with raised letters in the ward's type."""
        w, h, d = size
        p = Part(name)
        thin = min(w, d)
        turned = d > w     # a plate on a side wall lies along z
        plate = (thin * 0.6, h, d) if turned else (w, h, thin * 0.6)
        p.box((0, 0, 0), plate, "slot_0", bevel=0.004)
        p.text(SIGN_TEXTS[name], height=h * 0.5, depth=thin * 0.4, width=(d if turned else w) * 0.9,
               material_name="m_huruf_papan", turned=turned, front=thin * 0.3)
        return p.build()
    return build


def lift_door(size):
    """A lift door leaf: brushed steel (slot 0, which the game darkens) with a vertical seam groove."""
    w, h, d = size
    p = Part("daun_pintu_lift")
    p.box((0, 0, 0), (w, h, d * 0.8), "slot_0", bevel=0.003)
    for sz in (-1, 1):
        p.box((0, 0, sz * d * 0.42), (0.008, h - 0.04, d * 0.1), DARK_STEEL)
        p.box((0, -h / 2 + 0.06, sz * d * 0.42), (w - 0.02, 0.1, d * 0.1), DARK_STEEL)
    return p.build()


def lift_panel(size):
    """The lift's control plate (slot 0) with a floor display and two rows of buttons."""
    w, h, d = size
    p = Part("panel_lift")
    p.box((0, 0, 0), (w, h, d * 0.6), "slot_0", bevel=0.004)
    p.box((0, h / 2 - 0.1, d * 0.3), (w * 0.6, 0.08, d * 0.5), "m_layar_lift")
    for r in range(5):
        for c in (-1, 1):
            p.cylinder((c * w * 0.2, h / 2 - 0.25 - r * 0.09, d * 0.35), 0.018, d * 0.6, "m_tombol_lift", axis="z",
                       segments=12)
    return p.build()


# How far a model is turned (degrees of yaw) from the way its builder faces it (+z), for things whose
# object stands unturned in the ward while they face another way: the seats face their sitters, the
# appliances the lobby. Only square footprints turn a quarter, so the model keeps its box.
TURNS = {
    "kursi_kantor": 180,
    "kursi_rendah": 90,
    "kursi": 270,
    "lemari_arsip": 180,
    "dispenser": 270,
    "tempat_sampah": 270,
}

MODELS = {
    "kursi": chair,
    "kursi_rendah": chair,
    "lemari_arsip": cabinet,
    "bangku_sofa": bench,
    "kursi_kantor": office_chair,
    "bangku": bench,
    "sandaran_sofa": sofa_back,
    "lemari": cabinet,
    "nakas": bedside_cabinet,
    "meja_makan": overbed_table,
    "troli": cart,
    "kursi_roda": wheelchair,
    "tiang_infus": infusion_stand,
    "botol_infus": infusion_bottle,
    "nampan": tray,
    "tempat_sampah": bin_,
    "dispenser": dispenser,
    "galon": water_bottle,
    "telepon": telephone,
    "gagang_telepon": handset,
    "keyboard": keyboard,
    "kaki_monitor": monitor_stand,
    "rangka_lampu": lamp_housing,
    "tirai": curtain,
    "daun_pintu_lift": lift_door,
    "panel_lift": lift_panel,
    **{name: sign(name) for name in SIGN_TEXTS},
}
