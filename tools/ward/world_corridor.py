"""The corridor west of the lobby (x -15..0, z 1.0..3.4), the medicine room on its north side and
the walk-in boxes along it.

Walking west from the lobby the nurse passes, in this order: the door closer Cube_penutup_pintu,
the medicine room's hatch, the closer of the finished Mawar room, the stop box before the ghost
group, the glitch box and then the Mawar room's door on the south wall. Further on: the bathroom door
(north), the empty room's curtain (south), and at the far end the closed way into the Melati wing.
"""

import math

from scene_builder import comp
from world_common import (FL, CEIL_Y, WALL_T, NO_RAY, at, renderer, box_collider, solid, prop, trigger_box, look_box,
                          blocker, marker, point_light, floor_slab, ceiling_slab, wall_along_x, wall_along_z,
                          ceiling_lamp)

X0, X1, Z0, Z1 = -15.0, 0.0, 1.0, 3.4
MID_Z = (Z0 + Z1) / 2

MAWAR_DOOR = (-4.6, -3.6)       # opening in the south wall; hinge at the west jamb
EMPTY_OPENING = (-10.9, -9.3)   # the empty room's curtained opening in the south wall
BATH_DOOR = (-8.8, -8.0)        # opening in the north wall; hinge at the east jamb
HATCH = (-2.0, -1.0)            # the medicine room's hatch in the north wall
WINDOW = (-6.4, -4.8)           # the window by the grandmother's room, north wall
FAR_DOOR = (1.6, 2.8)           # the way into the Melati wing, in the west end wall (along z)

OBAT_X0, OBAT_X1, OBAT_Z1 = -3.2, 0.0, 6.4
HATCH_X = (HATCH[0] + HATCH[1]) / 2
LEDGE_TOP = FL + 0.95


def across(x0, x1, h=1.8):
    """Centre and size of a box filling the corridor's width between x0 and x1."""
    return at((x0 + x1) / 2, h / 2, MID_Z), (x1 - x0, h, Z1 - Z0 - 0.2)


def build(b):
    hall = b.obj("lorong")
    floor_slab(b, hall, "lantai_lorong", X0, X1, Z0, Z1, "m_lantai_keramik")
    ceiling_slab(b, hall, "plafon_lorong", X0, X1, Z0, Z1, "m_plafon")
    wall_along_x(b, hall, "tembok", Z0, X0, X1, "m_tembok_rs", openings=[
        (MAWAR_DOOR[0], MAWAR_DOOR[1], 0.0, 2.1), (EMPTY_OPENING[0], EMPTY_OPENING[1], 0.0, 2.2)])
    wall_along_x(b, hall, "tembok", Z1, X0, X1, "m_tembok_rs", openings=[
        (HATCH[0], HATCH[1], 0.9, 1.5), (WINDOW[0], WINDOW[1], 1.0, 2.2), (BATH_DOOR[0], BATH_DOOR[1], 0.0, 2.1)])
    wall_along_z(b, hall, "tembok", X0, Z0, Z1, "m_tembok_rs", openings=[(FAR_DOOR[0], FAR_DOOR[1], 0.0, 2.2)])
    # The store room between the lobby and the Mawar room is locked: a wall with a door on it.
    wall_along_z(b, hall, "tembok", -3.0, -4.0, Z0, "m_tembok_rs")
    prop(b, hall, "pintu_gudang", at(-1.5, 1.05, Z0 - 0.11), (0.9, 2.1, 0.03), "m_pintu_kayu", static=True)
    prop(b, hall, "papan_nama_gudang", at(-1.5, 2.3, Z0 - 0.11), (0.5, 0.14, 0.02), "m_papan_nama",
         static=True, mesh="papan_nama_gudang")
    prop(b, hall, "papan_nama_mawar", at(-4.1, 2.3, Z0 + 0.11), (0.5, 0.14, 0.02), "m_papan_nama",
         static=True, mesh="papan_nama_mawar")

    _window(b, hall)
    _medicine_room(b)
    _far_end(b, hall)
    _lights(b, hall)
    _walk_in_boxes(b)
    _ghost_group_place(b)


def _window(b, hall):
    x = (WINDOW[0] + WINDOW[1]) / 2
    w = WINDOW[1] - WINDOW[0]
    solid(b, hall, "kaca_jendela", at(x, 1.6, Z1), (w, 1.2, 0.02), "m_kaca", nav=None)
    # The lit night outside; it goes out with the lobby lights.
    prop(b, hall, "jendela_deket_kamar_mawar", at(x, 1.6, Z1 + 0.06), (w, 1.2, 0.02), "m_jendela_malam",
         rot=(0, 180, 0))
    prop(b, hall, "kusen_jendela", at(x, 1.0, Z1 - 0.12), (w + 0.1, 0.05, 0.08), "m_kusen", static=True)


def _medicine_room(b):
    room = b.obj("ruang_obat")
    floor_slab(b, room, "lantai_ruang_obat", OBAT_X0, OBAT_X1, Z1, OBAT_Z1, "m_lantai_keramik")
    ceiling_slab(b, room, "plafon_ruang_obat", OBAT_X0, OBAT_X1, Z1, OBAT_Z1, "m_plafon")
    wall_along_z(b, room, "tembok", OBAT_X0, Z1, OBAT_Z1, "m_tembok_rs")
    wall_along_z(b, room, "tembok", OBAT_X1, Z1, OBAT_Z1, "m_tembok_rs")
    wall_along_x(b, room, "tembok", OBAT_Z1, OBAT_X0, OBAT_X1, "m_tembok_rs")
    solid(b, room, "meja_dalam_ruang_obat", at(HATCH_X, 0.475, 3.85), (1.4, 0.95, 0.6), "m_meja_atas")
    for x in (-2.6, -1.5, -0.5):
        solid(b, room, "rak_obat", at(x, 1.0, 6.05), (0.9, 2.0, 0.45), "m_rak_obat")
    ceiling_lamp(b, room, "lampu_ruang_obat", HATCH_X, 5.0, intensity=1.0, rng=5.0)
    prop(b, room, "papan_farmasi", at(HATCH_X, 1.85, Z1 - 0.12), (0.8, 0.18, 0.02), "m_papan_nama",
         static=True, mesh="papan_farmasi")

    # The hatch's ledge in the corridor; the trays slide out onto it and stop at its south end.
    solid(b, room, "meja_loket_obat", at(HATCH_X, 0.475, 3.025), (1.4, 0.95, 0.55), "m_meja_atas")
    look_box(b, "Cube_deteksi_ruangan_obat", at(HATCH_X, 1.0, Z1), (1.0, 0.6, 0.3))
    b.obj("Cube_penghenti", None, pos=(HATCH_X, LEDGE_TOP + 0.05, 2.78), layer=NO_RAY,
          components=[box_collider((0.7, 0.1, 0.06))])

    # Both trays wait inside the hatch on their start marker. The same marker is the out-of-sight
    # place where the mother waits (scenarios 5 and 6) and where the child goes when he vanishes.
    start = (HATCH_X, LEDGE_TOP + 0.02, 3.9)
    marker(b, "Cube_lokasi_nampan", start)
    for name, load in (("nampan_obat", "m_obat"), ("nampan_infus", "m_botol_infus")):
        tray = b.obj(name, None, pos=start, components=[
            renderer("nampan_45x32", (0.45, 0.03, 0.32), ["m_nampan"]),
            box_collider((0.45, 0.08, 0.32), center=(0, 0.03, 0), trigger=True),
            comp("RigidBody", kinematic=True, use_gravity=False),
        ])
        prop(b, tray, "isi_" + name, (0, 0.06, 0), (0.2, 0.09, 0.14), load)


def _far_end(b, hall):
    """The closed way into the Melati wing at the corridor's west end, and the landing behind it."""
    x_end = X0
    zc = (FAR_DOOR[0] + FAR_DOOR[1]) / 2
    width = FAR_DOOR[1] - FAR_DOOR[0]
    frame = b.obj("kusen_rs_melati_1", hall, pos=at(x_end, 1.1, zc), components=[
        box_collider((WALL_T, 2.2, width), nav="obstacle"),
    ])
    prop(b, frame, "kusen", (0, 1.05, 0), (0.26, 0.1, width + 0.1), "m_kusen")
    prop(b, frame, "kusen", (0, 0, -width / 2), (0.26, 2.2, 0.08), "m_kusen")
    prop(b, frame, "kusen", (0, 0, width / 2), (0.26, 2.2, 0.08), "m_kusen")
    prop(b, frame, "pintu_kaca_melati", (0, -0.05, 0), (0.04, 2.1, width - 0.1), "m_kaca")
    b.obj("ngalangin_masuk", hall, pos=at(x_end + 0.5, 0.5, zc), components=[
        renderer("cube", (0.3, 1.0, 1.6), ["m_logam"]),
        box_collider((0.3, 1.0, 1.6), nav="obstacle"),
    ])
    prop(b, hall, "papan_nama_melati", at(x_end + 0.11, 2.4, zc), (0.02, 0.18, 0.9), "m_papan_nama",
         static=True, mesh="papan_nama_melati")
    # The lit exit sign over the way out, in the ward's two languages.
    prop(b, hall, "papan_keluar", at(x_end + 0.11, 2.62, zc), (0.02, 0.16, 0.6), "m_sign_keluar",
         mesh="papan_keluar")
    landing = b.obj("ruang_depan_melati")
    floor_slab(b, landing, "lantai_ruang_depan_melati", -18.0, x_end, Z0, Z1, "m_lantai_keramik")
    ceiling_slab(b, landing, "plafon_ruang_depan_melati", -18.0, x_end, Z0, Z1, "m_plafon")
    wall_along_x(b, landing, "tembok", Z0, -18.0, x_end, "m_tembok_rs")
    wall_along_x(b, landing, "tembok", Z1, -18.0, x_end, "m_tembok_rs")
    wall_along_z(b, landing, "tembok", -18.0, Z0, Z1, "m_tembok_rs")
    b.obj("lampu_ruang_depan_melati", landing, pos=(-16.5, CEIL_Y - 0.1, MID_Z),
          components=[point_light(0.35, 4.0, (0.7, 0.8, 1.0, 1))])


def _lights(b, hall):
    ceiling_lamp(b, hall, "lampu_depan_kamar_mawar", -3.4, MID_Z)
    ceiling_lamp(b, hall, "lampu_atas_lorong_1", -6.6, MID_Z)
    ceiling_lamp(b, hall, "lampu_atas_lorong_2", -10.0, MID_Z)
    ceiling_lamp(b, hall, "lampu_ujung_lorong", -13.2, MID_Z, intensity=0.6)


def _walk_in_boxes(b):
    c, s = across(-0.8, -0.3)
    trigger_box(b, "Cube_penutup_pintu", c, s, active=False)
    c, s = across(-2.4, -1.9)
    trigger_box(b, "Cube_penutup_pintu_kamar_mawar_yg_finish", c, s, active=False)
    c, s = across(-3.5, -3.0)
    trigger_box(b, "Cube_penghenti_melihat_grup_hantu", c, s, active=False)
    c, s = across(-4.2, -3.7)
    trigger_box(b, "Cube_pemuncul_glith", c, s, active=False)
    # The listening box in front of the bathroom (scenario 1).
    c, s = across(BATH_DOOR[0] - 0.8, BATH_DOOR[1] + 0.8)
    trigger_box(b, "cube_mendengar_suara_di_kamar_mandi", c, s, active=False)
    # Keeps a fearful nurse from the dark far end until she has opened the empty room's curtain.
    c, s = across(-13.3, -13.1, h=2.6)
    blocker(b, "penghalang_untuk_penakut", c, s)

    # The trail of blood from the Mawar room's door to the bathroom's, and the doormat before it.
    x_a, z_a = (MAWAR_DOOR[0] + MAWAR_DOOR[1]) / 2, Z0 + 0.3
    x_b, z_b = (BATH_DOOR[0] + BATH_DOOR[1]) / 2, Z1 - 0.45
    length = math.hypot(x_b - x_a, z_b - z_a)
    yaw = math.degrees(math.atan2(-(z_b - z_a), x_b - x_a))
    mid = ((x_a + x_b) / 2, FL + 0.011, (z_a + z_b) / 2)
    marker(b, "lok_jejak_darah", mid, rot=(0, yaw, 0))
    prop(b, None, "jejak_berdarah", mid, (length, 0.004, 0.45), "m_jejak_darah", rot=(0, yaw, 0),
         active=False)
    prop(b, None, "keset", (x_b, FL + 0.006, Z1 - 0.32), (0.8, 0.012, 0.45), "m_keset")


def _ghost_group_place(b):
    """Where the four ghosts gather in front of the Mawar room in scenario 7, facing the nurse who
    comes from the lobby; a blocker keeps her from walking into them but leaves the door free."""
    marker(b, "lokasi_ibu_di_depan_kamar_kosong", at(-5.5, 0, 2.6))
    marker(b, "lokasi_anak_kecil_depan_kamar_kosong", at(-5.4, 0, 1.6))
    # Tagged, so that the look ray takes it: the sight of the ghosts starts their scene.
    look_box(b, "Cube_melihat_grup_hantu", at(-5.7, 0.9, MID_Z), (1.4, 1.8, 2.1), active=False, tag="benda")
    c, s = across(-4.875, -4.725, h=2.6)
    blocker(b, "Cube_penghalang_biar_gak_deket_grup_hantu", c, s, active=False)
