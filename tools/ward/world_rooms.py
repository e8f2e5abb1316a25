"""The Mawar room, the empty room Mawar 02 next door and the bathroom across the corridor.

Mawar room x -8..-3, z -4..1 (door in its north wall); empty room x -12.2..-8, z -4..1 (an opening
closed by the long curtain); bathroom x -10.6..-7.4, z 3.4..6.6 (door in its south wall, the switch
outside it in the corridor).
"""

from scene_builder import comp
from world_common import (FL, CEIL_Y, at, renderer, box_collider, solid, prop, trigger_box, look_box, blocker,
                          marker, audio, point_light, animator, pose_tween, floor_slab, ceiling_slab,
                          wall_along_x, wall_along_z, ceiling_lamp)
import world_corridor as hall

MAWAR = (-8.0, -3.0, -4.0, 1.0)
KOSONG = (-12.2, -8.0, -4.0, 1.0)
MANDI = (-10.6, -7.4, 3.4, 6.6)

BED_H = 0.6


def hinged_door(b, name, hinge_pos, hinge_yaw, width, material):
    """A door hanging on its hinge: the hinge object carries the wall's orientation, the door swings
    about it from yaw 0 (closed) to 90 (open, into the room).

    The door object holds the collider (blocking while closed), the animator (aksi 1 open, 2 close) and
    the swing poses; its leaf is a child so that the door's own origin is the hinge line.
    """
    hinge = b.obj("engsel_" + name, pos=hinge_pos, rot=(0, hinge_yaw, 0))
    door = b.obj(name, hinge, tag="pintu", components=[
        box_collider((width, 2.1, 0.05), center=(width / 2, 1.05, 0)),
        animator("pintu"),
        pose_tween(1, "rotation", (0, 90, 0), 1.0),
        pose_tween(2, "rotation", (0, 0, 0), 1.0),
    ])
    # The frame round the opening stays on the hinge line as the door swings.
    prop(b, hinge, "kusen_pintu", (width / 2, 1.1, 0), (width + 0.16, 2.2, 0.26), "m_kusen",
         mesh=f"kusen_pintu_{round(width * 100)}")
    prop(b, door, "daun_pintu", (width / 2, 1.05, 0), (width, 2.1, 0.05), material,
         mesh=f"daun_pintu_{round(width * 100)}")
    prop(b, door, "gagang_pintu", (width - 0.1, 1.0, 0.05), (0.13, 0.1, 0.045), "m_logam", mesh="gagang_pintu")
    prop(b, door, "gagang_pintu", (width - 0.1, 1.0, -0.05), (0.13, 0.1, 0.045), "m_logam", mesh="gagang_pintu",
         rot=(0, 180, 0))
    return door


def wall_switch(b, parent, name, pos, yaw=0):
    """A light switch on a wall; its lever is the switch object itself, turned to x -97 (on) or -83 (off)."""
    sw = b.obj(name, parent, pos=pos, rot=(-83, yaw, 0), components=[
        renderer("cube", (0.08, 0.03, 0.12), ["m_saklar"]),
        box_collider((0.24, 0.14, 0.28), trigger=True),
    ])
    prop(b, parent, "pelat_saklar", (pos[0], pos[1], pos[2] + (0.03 if yaw == 0 else -0.03)),
         (0.14, 0.2, 0.01), "m_plastik_putih", static=True)
    return sw


def build(b):
    _mawar(b)
    _kosong(b)
    _mandi(b)


# ---- the Mawar room ----

def _mawar(b):
    x0, x1, z0, z1 = MAWAR
    room = b.obj("kamar_mawar")
    floor_slab(b, room, "lantai_kamar_mawar", x0, x1, z0, z1, "m_lantai_keramik")
    ceiling_slab(b, room, "plafon_kamar_mawar", x0, x1, z0, z1, "m_plafon")
    wall_along_z(b, room, "tembok", x0, z0, z1, "m_tembok_rs")
    prop(b, room, "jendela_kamar_mawar", at(-5.5, 1.6, z0 + 0.11), (1.6, 1.1, 0.02), "m_jendela_malam",
         static=True)

    hinged_door(b, "pintu_kamar_mawar", at(hall.MAWAR_DOOR[0], 0, hall.Z0), 0,
                hall.MAWAR_DOOR[1] - hall.MAWAR_DOOR[0], "m_pintu_kayu")

    # The grandmother's bed against the south wall, her daughter's chair on its west side.
    solid(b, room, "tempat_tidur_nenek", at(-5.6, BED_H / 2, -2.85), (0.95, BED_H, 2.1), "m_seprai", mesh="ranjang")
    prop(b, room, "kepala_tempat_tidur", at(-5.6, 0.55, -3.88), (1.0, 1.1, 0.05), "m_logam", static=True)
    solid(b, room, "kursi_penunggu", at(-6.75, 0.23, -2.5), (0.45, 0.46, 0.45), "m_kain_gelap", mesh="kursi_rendah")
    solid(b, room, "meja_samping_tempat_tidur", at(-6.6, 0.3, -3.5), (0.45, 0.6, 0.45), "m_kayu", mesh="nakas")
    solid(b, room, "lemari_kamar_mawar", at(-7.6, 0.9, 0.3), (0.5, 1.8, 0.8), "m_kayu", mesh="lemari")

    # The trays the nurse leaves on the bedside table (the second one 1.5 cm higher, set at start).
    tray_top = FL + BED_H + 0.02
    for name in ("nampan_di_meja_1", "nampan_di_meja_2"):
        t = prop(b, room, name, (-6.6, tray_top, -3.5), (0.42, 0.03, 0.3), "m_nampan", active=False,
                 mesh="nampan_42x30")
        prop(b, t, "isi_" + name, (0, 0.05, 0), (0.16, 0.07, 0.1), "m_obat")

    # The over-bed table with the meal tray, full or eaten.
    solid(b, room, "meja_makan_nenek", at(-4.75, 0.4, -1.95), (0.5, 0.8, 0.7), "m_kayu", mesh="meja_makan")
    for name, food, active in (("nampan_makan", "m_makanan", True), ("nampan_udah_makan", "m_makanan_habis", False)):
        t = prop(b, room, name, at(-4.75, 0.82, -1.95), (0.42, 0.03, 0.32), "m_nampan", active=active,
                 mesh="nampan_42x32")
        prop(b, t, "isi_" + name, (0, 0.04, 0), (0.3, 0.05, 0.2), food)

    # The infusion stand at the head of the bed; the bottle (child) is taken down while a task runs.
    prop(b, room, "tiang_infus", at(-4.85, 0.95, -3.45), (0.55, 1.9, 0.55), "m_logam", mesh="tiang_infus",
         collider=box_collider((0.3, 1.9, 0.3), nav="obstacle"))
    bottle = b.obj("botol_infus_dan_selangnya", room, pos=at(-4.85, 1.65, -3.45), components=[
        renderer("cube", (0.01, 0.9, 0.01), ["m_selang_infus"]),
        box_collider((0.36, 0.6, 0.36), center=(0, 0.15, 0), trigger=True),
    ])
    prop(b, bottle, "botol_infus", (0, 0.3, 0), (0.1, 0.22, 0.1), "m_botol_infus", mesh="botol_infus")

    # The heart monitor on its cart, with its sound.
    solid(b, room, "troli_detak_jantung", at(-4.0, 0.45, -3.55), (0.5, 0.9, 0.45), "m_logam", mesh="troli")
    b.obj("mesin_detak_jantung", room, pos=at(-4.0, 1.08, -3.55), rot=(0, 300, 0), components=[
        renderer("screen_box", (0.36, 0.3, 0.16), ["m_plastik_gelap", "m_layar_detak_jantung"]),
        comp("AudioSource", clip="suara_detak_jantung_1", loop=True, volume=0.8, spatial=True,
             min_distance=1.0, max_distance=12.0),
    ])

    # Curtains around the bed: the long one drawn across the room (only in the night of the bloody
    # floor), the short one gathered at the west wall.
    prop(b, room, "rel_tirai", (-5.8, CEIL_Y - 0.05, -1.2), (4.3, 0.03, 0.03), "m_logam", static=True)
    b.obj("tirai_panjang_depan_ruang_nenek", room, pos=at(-5.8, 1.15, -1.2), active=False, components=[
        renderer("tirai_420", (4.2, 2.2, 0.12), ["m_tirai"]),
        box_collider((4.2, 2.2, 0.1)),
    ])
    prop(b, room, "tirai_pendek_ruang_nenek", at(-7.7, 1.15, -1.2), (0.35, 2.2, 0.3), "m_tirai", mesh="tirai_35")

    ceiling_lamp(b, room, "lampu_kamar_mawar", -5.5, -0.6)
    b.obj("penerangan_orang", room, pos=(-5.6, CEIL_Y - 0.25, -2.3), rot=(90, 0, 0), components=[
        point_light(1.2, 4.5, (1.0, 0.92, 0.8, 1), kind="spot", spot_angle=75)])

    trigger_box(b, "Cube_ending_skenario_6", at(-4.1, 0.9, -0.1), (1.6, 1.8, 1.2), active=False)
    trigger_box(b, "Cube_pemuncul_nampan_di_meja", at(-5.5, 0.9, -0.8), (4.8, 1.8, 2.0), active=False)

    # Places of the characters in and in front of the room.
    marker(b, "lokasi_anak_lari_awal", at(-4.1, 0, -0.3))
    marker(b, "lokasi_cewek_depan_kamar_nenek", at(-4.1, 0, 1.3))
    marker(b, "lokasi_cewek_menangis", at(-6.2, 0, -1.4))
    # The epilogue: the nurse talks to the daughter from north of her chair; the ghosts rise east of
    # her, facing her, and the father kicks from beside the spot where she falls.
    marker(b, "lokasi_ibu_mau_balas_dendam", at(-5.3, 0, -0.6))
    marker(b, "lokasi_anak_kecil_mau_balas_dendam", at(-5.6, 0, -0.95))
    marker(b, "lokasi_bapak_mau_balas_dendam", at(-4.7, 0, -1.2))
    marker(b, "lokasi_cewek2_mau_balas_dendam", at(-4.2, 0, -1.7))
    marker(b, "Cube_lok_bapak_tendang", at(-6.0, 0, -1.45))
    # Where the dead nurse stops for good: the box stops her walking and gives her back the look with a
    # reach of 4, so it lies where the daughter is in sight and in reach. It fills the room north of the
    # daughter's chair, west of the bed; coming in through the door towards the daughter she touches it
    # at about (-6.0, -0.9), the place the ghosts and the father above are set round.
    trigger_box(b, "Cube_berbicara_saat_jadi_hantu", at(-7.15, 0.9, -0.6), (1.7, 1.8, 2.4))


# ---- the empty room Mawar 02 ----

def _kosong(b):
    x0, x1, z0, z1 = KOSONG
    ox0, ox1 = hall.EMPTY_OPENING
    ox = (ox0 + ox1) / 2
    room = b.obj("kamar_kosong")
    floor_slab(b, room, "lantai_kamar_kosong", x0, x1, z0, z1, "m_lantai_keramik")
    ceiling_slab(b, room, "plafon_kamar_kosong", x0, x1, z0, z1, "m_plafon")
    wall_along_z(b, room, "tembok", x0, z0, z1, "m_tembok_rs")

    # The long curtain in front of the empty bed, on the corridor side of the opening; the renderer of
    # its cloth is its child. The solid box in the opening keeps the nurse out while it is drawn.
    curtain = b.obj("tirai_panjang_depan_kosong", room, pos=at(ox, 1.1, hall.Z0 + 0.16), components=[
        box_collider((ox1 - ox0, 2.2, 0.12), trigger=True)])
    prop(b, curtain, "tirai_panjang_kamar_kosong_1", (0, 0, 0), (ox1 - ox0, 2.15, 0.1), "m_tirai",
         mesh=f"tirai_{round((ox1 - ox0) * 100)}")
    blocker(b, "Cube_penghalang_masuk_ke_kamar_kosong", at(ox, 1.1, hall.Z0), (ox1 - ox0, 2.2, 0.2),
            parent=room)
    short = b.obj("tirai_pendek_kamar_kosong", room, pos=at(ox0 + 0.15, 1.1, 0.75), active=False)
    prop(b, short, "tirai_panjang_kamar_kosong_2", (0, 0, 0), (0.3, 2.15, 0.25), "m_tirai", mesh="tirai_30")
    prop(b, room, "rel_tirai", (ox, CEIL_Y - 0.6, hall.Z0 + 0.16), (ox1 - ox0 + 0.2, 0.03, 0.03), "m_logam",
         static=True)

    # The switch just inside, on the north wall east of the opening: within half a metre of the
    # strip the nurse can stand in while the room is dark.
    wall_switch(b, room, "Cube_tombol_on_off_kamar_kosong", at(-8.9, 1.35, z1 - 0.14))

    # Blockers: while dark the nurse keeps to the strip by the opening; the others keep her from the
    # back of the room (see docs/ward.md).
    marker(b, "lok_penggelap_kamar_kosong", at(ox, 1.3, -0.2), parent=room)
    blocker(b, "Cube_penghalang", at(ox, 1.3, -0.2), (4.0, 2.6, 0.2), parent=room, active=False)
    blocker(b, "penghalang_kamar_kosong_skenario_1", at(ox, 1.3, -0.8), (4.0, 2.6, 0.2), parent=room)
    blocker(b, "Cube_penghalang_1", at(-8.85, 1.3, -1.9), (1.5, 2.6, 0.2), parent=room)

    solid(b, room, "tempat_tidur_kamar_kosong", at(ox, BED_H / 2, -2.85), (0.95, BED_H, 2.1), "m_seprai",
          mesh="ranjang")
    prop(b, room, "kepala_tempat_tidur", at(ox, 0.55, -3.88), (1.0, 1.1, 0.05), "m_logam", static=True)
    solid(b, room, "kursi_ibu", at(-9.0, 0.45, -2.6), (0.5, 0.9, 0.5), "m_kain_gelap", active=False, mesh="kursi",
          static=False)
    solid(b, room, "meja_kamar_kosong", at(-11.0, 0.3, -3.5), (0.45, 0.6, 0.45), "m_kayu", mesh="nakas")
    solid(b, room, "lemari_kamar_kosong", at(-11.7, 0.9, 0.3), (0.5, 1.8, 0.8), "m_kayu", mesh="lemari")

    _black_cover(b, room)
    prop(b, room, "tembok_berdarah", at(ox, 1.4, z0 + 0.13), (1.4, 1.0, 0.01), "m_darah_tembok", active=False)
    prop(b, room, "tembok_berdarah_2", at(x0 + 0.13, 1.2, -2.0), (0.01, 1.2, 1.6), "m_darah_tembok",
         active=False)

    prop(b, room, "mesh_lampu_atas_kamar_kosong", (ox, CEIL_Y - 0.02, -1.5), (0.6, 0.03, 0.6), "m_lampu_mati")
    b.obj("lampu_kamar_kosong", room, pos=(ox, CEIL_Y - 0.1, -1.5), active=False,
          components=[point_light(1.1, 5.0, (1.0, 0.95, 0.85, 1))])
    b.obj("lampu_penerang_endng_7", room, pos=(-9.4, FL + 2.3, -1.6), active=False,
          components=[point_light(1.3, 4.0, (0.85, 0.9, 1.0, 1))])
    prop(b, room, "Cube_penghalang_lampu_kamar_kosong", (ox, CEIL_Y - 0.06, -1.5), (0.7, 0.02, 0.7), "m_hitam",
         active=False)
    audio(b, "audio_tangis_ibu", room, pos=at(-9.0, 1.1, -2.6), clip="suara_ibu_nangis_1", loop=True)

    # The player's place covers the whole room: leaving it once the mother's head can be looked at
    # spoils that look for the rest of the night, so the nurse must not step out of it by walking
    # closer to her.
    trigger_box(b, "cube_tempat_player_ada_disini", at((x0 + x1) / 2, 0.9, (z0 + z1) / 2 - 0.05),
                (x1 - x0 - 0.2, 1.8, z1 - z0 - 0.3), active=False)
    # Tagged, so that the look ray takes it: the sight of the mother's seat starts the flashback.
    look_box(b, "Cube_melihat_ibu_id_skenario_7", at(-9.0, 0.9, -2.6), (0.8, 1.8, 0.8), active=False,
             tag="benda")
    trigger_box(b, "Cube_penghenti_gerak_di_depan_kamar_kosong", at(ox, 0.9, 2.2), (1.8, 1.8, 2.0),
                active=False)

    marker(b, "lok_ibu_duduk_di_kamar_kosong", at(-9.0, 0, -2.6))
    marker(b, "lokasi_anak_kecil_tidur", at(ox, BED_H, -3.0))


def _black_cover(b, room):
    """Black lining of the empty room's walls, floor and ceiling: the room turns into darkness around
    whoever is lit in it. No colliders, so the look ray goes through."""
    x0, x1, z0, z1 = KOSONG
    ix0, ix1, iz0, iz1 = x0 + 0.1, x1 - 0.1, z0 + 0.1, z1 - 0.1
    w, d = ix1 - ix0, iz1 - iz0
    cx, cz = (ix0 + ix1) / 2, (iz0 + iz1) / 2
    cover = b.obj("penutup_hitam_kamar_kosong", room, active=False)
    h = CEIL_Y - FL
    for pos, size in (((cx, FL + 0.003, cz), (w, 0.004, d)),
                      ((cx, CEIL_Y - 0.003, cz), (w, 0.004, d)),
                      ((cx, FL + h / 2, iz0 + 0.01), (w, h, 0.004)),
                      ((ix0 + 0.01, FL + h / 2, cz), (0.004, h, d)),
                      ((ix1 - 0.01, FL + h / 2, cz), (0.004, h, d))):
        prop(b, cover, "lapisan_hitam", pos, size, "m_hitam")
    ox0, ox1 = hall.EMPTY_OPENING
    for a, e in ((ix0, ox0), (ox1, ix1)):
        prop(b, cover, "lapisan_hitam", ((a + e) / 2, FL + h / 2, iz1 - 0.01), (e - a, h, 0.004), "m_hitam")


# ---- the bathroom ----

def _mandi(b):
    x0, x1, z0, z1 = MANDI
    dx0, dx1 = hall.BATH_DOOR
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    room = b.obj("kamar_mandi")
    floor_slab(b, room, "lantai_kamar_mandi", x0, x1, z0, z1, "m_keramik_kamar_mandi")
    ceiling_slab(b, room, "plafon_kamar_mandi", x0, x1, z0, z1, "m_plafon")
    wall_along_z(b, room, "tembok", x0, z0, z1, "m_keramik_kamar_mandi")
    wall_along_z(b, room, "tembok", x1, z0, z1, "m_keramik_kamar_mandi")
    wall_along_x(b, room, "tembok", z1, x0, x1, "m_keramik_kamar_mandi")

    hinged_door(b, "pintu_kamar_mandi", at(dx1, 0, z0), 180, dx1 - dx0, "m_pintu_kayu")
    prop(b, room, "papan_nama_kamar_mandi", at((dx0 + dx1) / 2, 2.3, z0 - 0.11), (0.4, 0.14, 0.02),
         "m_papan_nama", static=True, mesh="papan_nama_kamar_mandi")
    # The switch outside the door, on the corridor side of the wall.
    wall_switch(b, room, "Cube_tombol_on_off_kamar_mandi", at(dx0 - 0.4, 1.35, z0 - 0.14))

    # The darkness that fills the unlit bathroom, and what can only be seen in the light.
    prop(b, room, "penghitam_di_kamar_mandi", (cx, FL + 1.4, cz), (x1 - x0 - 0.24, 2.76, z1 - z0 - 0.24),
         "m_gelap_kamar_mandi")
    prop(b, room, "lantai_lubang_kamar_mandi", (cx, FL + 0.004, cz), (x1 - x0 - 0.2, 0.008, z1 - z0 - 0.2),
         "m_lantai_lubang", active=False)
    prop(b, room, "kloset", at(-10.1, 0.2, 6.05), (0.4, 0.4, 0.6), "m_kloset", active=False)
    prop(b, room, "wastafel", at(-7.75, 0.85, 5.6), (0.4, 0.15, 0.5), "m_kloset", active=False)
    prop(b, room, "keran", at(-7.58, 1.0, 5.6), (0.06, 0.1, 0.06), "m_logam", active=False)
    prop(b, room, "ember", at(-9.7, 0.17, 5.9), (0.32, 0.34, 0.32), "m_plastik_biru", mesh="cylinder",
         active=False)
    prop(b, room, "ciduk", at(-9.7, 0.38, 5.9), (0.12, 0.08, 0.12), "m_plastik_biru", mesh="cylinder",
         active=False)
    # These two are modelled a hundred times too small and appear at scale 100 in the light.
    prop(b, room, "shower", at(x0 + 0.15, 1.9, 5.0), (0.0015, 0.0008, 0.0015), "m_logam")
    prop(b, room, "tisu_toilet", at(x0 + 0.15, 0.7, 5.6), (0.0012, 0.0011, 0.0012), "m_plastik_putih",
         mesh="cylinder")
    prop(b, room, "jejak_darah_kamar_mandi", at(-9.5, 0.014, 5.4), (0.4, 0.004, 1.4), "m_jejak_darah",
         rot=(0, 30, 0), active=False)

    prop(b, room, "mesh_lampu_atas_kamar_mandi", (cx, CEIL_Y - 0.02, cz), (0.5, 0.03, 0.5), "m_lampu_mati")
    b.obj("lampu_kamar_mandi", room, pos=(cx, CEIL_Y - 0.1, cz),
          components=[point_light(1.0, 4.0, (1.0, 0.97, 0.92, 1), enabled=False)])
    audio(b, "audio_suara_kamar_mandi", room, pos=at(-9.4, 0.6, 5.6), clip="suara_di_kamar_mandi", loop=True,
          enabled=False, play_on_enable=True, max_distance=8.0)

    # The bloody floor and its marker, the stop box in front of the door and the mother's place.
    marker(b, "lok_jejak_darah_kmr_mandi", at(-8.8, 0.012, 4.6))
    prop(b, None, "lantai_kamar_mandi_berdarah", at(-8.8, 0.012, 4.6), (1.6, 0.004, 1.8), "m_darah",
         active=False)
    # The stop box halts the nurse for good once the light shows the mother, so it keeps to the front of
    # the doorway, from where she is in sight through it; a nurse by the switch, west of the door, sees
    # only wall and walks on until she steps in front of the door (no one passes the door without).
    trigger_box(b, "Cube_penghenti_kamar_mandi", at(-8.4, 0.9, 2.6), (0.2, 1.8, 1.4), active=False)
    marker(b, "lokasi_ibu_di_kamar_mandi", at(-8.6, 0, 4.9))
