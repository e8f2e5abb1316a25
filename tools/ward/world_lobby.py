"""The lobby in front of the lift: x 0..8, z -4..4, the corridor leaving west at z 1.0..3.4.

The nurses' desk is an L-shaped counter in the north-east with the staff area behind it; the nurse
works at it from the lobby side, so the telephone and the computer face south.
"""

from scene_builder import comp
from world_common import (FL, CEIL_Y, ROOM_H, at, renderer, box_collider, solid, prop, look_box, blocker,
                          marker, audio, point_light, floor_slab, ceiling_slab, wall_along_x, wall_along_z,
                          ceiling_lamp)
import world_lift

X0, X1, Z0, Z1 = 0.0, 8.0, -4.0, 4.0
COUNTER_TOP = FL + 1.05
BOARD_T = 0.03               # the board laid over the counter
BOARD_TOP = COUNTER_TOP + BOARD_T
NORTH_FACE = Z1 - 0.11       # where wall-mounted things on the north wall sit

# Desk props and the markers they are put on when each night starts (entry i on marker i); heights
# from the top of the desk's board, on which they lie.
DESK_PROPS = [
    ("map_rekam_medis", (6.3, 0.02, 1.35), (0.32, 0.04, 0.24), "m_map"),
    ("wadah_pulpen", (6.85, 0.06, 1.45), (0.08, 0.12, 0.08), "m_plastik_biru"),
    ("gelas_kopi", (7.15, 0.05, 1.3), (0.08, 0.1, 0.08), "m_plastik_putih"),
    ("kotak_tisu", (7.5, 0.05, 1.4), (0.24, 0.1, 0.12), "m_plastik_putih"),
    ("buku_jaga", (3.55, 0.015, 2.1), (0.22, 0.03, 0.3), "m_map"),
]


def build(b):
    lobby = b.obj("lobby")
    floor_slab(b, lobby, "lantai_lobby", X0, X1, Z0, Z1, "m_lantai_keramik")
    ceiling_slab(b, lobby, "plafon_lobby", X0, X1, Z0, Z1, "m_plafon")
    # South wall of the lobby and of the rooms west of it, with the lift doors.
    wall_along_x(b, lobby, "tembok", Z0, -12.2, X1, "m_tembok_rs",
                 openings=[(world_lift.DOOR_X - 0.6, world_lift.DOOR_X + 0.6, 0.0, 2.2)])
    wall_along_x(b, lobby, "tembok", Z1, X0, X1, "m_tembok_rs")
    wall_along_z(b, lobby, "tembok", X1, Z0, Z1, "m_tembok_rs")
    wall_along_z(b, lobby, "tembok", X0, Z0, Z1, "m_tembok_rs", openings=[(1.0, 3.4, 0.0, ROOM_H)])

    world_lift.build_landing(b, lobby)
    _desk(b)
    _furniture(b, lobby)
    _wall_things(b, lobby)
    _lights(b, lobby)
    _markers(b)


def _desk(b):
    desk = b.obj("meja_lobby")
    solid(b, desk, "meja_depan", at(5.55, 0.525, 1.35), (4.7, 1.05, 0.7), "m_kayu", mesh="meja_depan")
    solid(b, desk, "meja_samping", at(3.55, 0.525, 2.35), (0.7, 1.05, 1.3), "m_kayu", mesh="meja_samping")
    # The board over the front counter, and the side counter's from where the front one ends: boards
    # that overlapped would share their top and flicker in stripes.
    front_back = 1.35 + 0.4
    prop(b, desk, "papan_meja", (5.55, COUNTER_TOP + BOARD_T / 2, 1.35), (4.8, BOARD_T, 0.8), "m_meja_atas",
         static=True)
    prop(b, desk, "papan_meja", (3.55, COUNTER_TOP + BOARD_T / 2, (front_back + 3.0) / 2),
         (0.8, BOARD_T, 3.0 - front_back), "m_meja_atas", static=True)
    # Closes the way into the staff area behind the counter; the epilogue removes it.
    blocker(b, "box_collider_meja_lobby", at(3.55, 1.1, 3.45), (0.7, 2.2, 0.9))
    solid(b, desk, "kursi_perawat", at(5.0, 0.45, 2.4), (0.5, 0.9, 0.5), "m_kain_gelap", mesh="kursi_kantor")
    solid(b, desk, "lemari_arsip", at(7.5, 0.65, 3.55), (0.8, 1.3, 0.5), "m_logam", mesh="lemari_arsip")

    phone = b.obj("telepon", desk, pos=(4.3, COUNTER_TOP + 0.05, 1.25), components=[
        renderer("telepon", (0.22, 0.08, 0.2), ["m_telepon"]),
        box_collider((0.34, 0.24, 0.32), center=(0, 0.06, 0)),
        comp("AudioSource", clip="suara_telepon", loop=True, volume=1.0, spatial=True, play_on_enable=True,
             min_distance=1.5, max_distance=25.0, enabled=False),
    ])
    prop(b, phone, "gagang_telepon", (0, 0.06, -0.02), (0.2, 0.05, 0.06), "m_telepon", mesh="gagang_telepon")
    audio(b, "audio_gagang_telepon", phone, clip="suara_angkat_telepon")
    audio(b, "audio_suara_penelepon", phone, pos=(0, 0.1, 0), clip="suara_nafas")

    b.obj("monitor", desk, pos=(5.6, COUNTER_TOP + 0.34, 1.35), rot=(0, 180, 0), components=[
        renderer("screen_box", (0.52, 0.34, 0.04), ["m_plastik_gelap", "m_tampilan_monitor_1"]),
        box_collider((0.6, 0.44, 0.3)),
        comp("AudioSource", clip="suara_keyboard", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=10.0),
    ])
    prop(b, desk, "kaki_monitor", (5.6, BOARD_TOP + 0.07, 1.42), (0.2, 0.14, 0.16), "m_plastik_gelap",
         mesh="kaki_monitor")
    prop(b, desk, "keyboard", (5.6, BOARD_TOP + 0.01, 1.15), (0.44, 0.02, 0.14), "m_plastik_gelap",
         mesh="keyboard")

    for i, (name, (x, h, z), size, mat) in enumerate(DESK_PROPS, start=1):
        pos = (x, BOARD_TOP + h, z)
        marker(b, f"lok_barang_di_meja_{i}", pos, parent=desk)
        prop(b, desk, name, pos, size, mat)


def _furniture(b, lobby):
    # The lobby chair where the nurse puts her bag; its own box collider (the epilogue makes it a trigger).
    # The collider takes in the backrest against the wall: the seat alone lies too low to be looked at
    # within the reach of 1.5 and the look limit of 45 degrees down.
    b.obj("kursi_lobby", lobby, pos=at(7.55, 0.25, -2.3), components=[
        renderer("bangku_sofa", (0.55, 0.5, 1.6), ["m_kain_gelap"]),
        box_collider((0.6, 0.9, 1.65), center=(0, 0.2, 0), nav="obstacle"),
    ])
    prop(b, lobby, "sandaran_kursi_lobby", at(7.75, 0.8, -2.3), (0.12, 0.6, 1.6), "m_kain_gelap",
         mesh="sandaran_sofa")
    prop(b, lobby, "tas", at(7.55, 0.65, -2.6), (0.4, 0.3, 0.22), "m_tas", active=False)
    b.obj("dispenser", lobby, pos=at(7.6, 0.6, 0.3), components=[
        renderer("dispenser", (0.34, 1.2, 0.34), ["m_plastik_putih"]),
        box_collider((0.36, 1.2, 0.36), nav="obstacle"),
    ])
    prop(b, lobby, "galon_dispenser", at(7.6, 1.38, 0.3), (0.26, 0.36, 0.26), "m_galon", mesh="galon")
    b.obj("tempat_sampah", lobby, pos=at(7.6, 0.3, -0.4), components=[
        renderer("tempat_sampah", (0.34, 0.6, 0.34), ["m_tempat_sampah"]),
        box_collider((0.36, 0.6, 0.36), nav="obstacle"),
    ])
    b.obj("kursi_roda", lobby, pos=at(0.8, 0.45, -3.2), rot=(0, 30, 0), components=[
        renderer("kursi_roda", (0.62, 0.9, 0.85), ["m_kursi_roda"]),
        box_collider((0.65, 0.9, 0.9), nav="obstacle"),
    ])
    solid(b, lobby, "kursi_tunggu", at(0.35, 0.25, -1.2), (0.5, 0.5, 1.8), "m_kain_gelap", mesh="bangku")
    solid(b, lobby, "pot_tanaman", at(7.6, 0.4, -3.6), (0.45, 0.8, 0.45), "m_pot", mesh="cylinder")
    prop(b, lobby, "tanaman", at(7.6, 1.1, -3.6), (0.6, 0.7, 0.6), "m_daun", mesh="sphere")


def _wall_things(b, lobby):
    prop(b, lobby, "mesh_banner", at(7.88, 1.75, -2.3), (0.02, 0.9, 2.2), ["m_banner_logo", "m_banner_inggris"],
         rot=(0, 0, 0), mesh="spanduk")
    prop(b, lobby, "sign_staff_only", at(3.55, 2.45, NORTH_FACE), (0.5, 0.16, 0.02), "m_sign_staff_only",
         mesh="papan_staff",
         rot=(0, 180, 0))
    prop(b, lobby, "papan_pengumuman", at(1.8, 1.5, NORTH_FACE), (1.2, 0.8, 0.02), "m_papan_pengumuman",
         rot=(0, 180, 0), static=True)

    # The emergency lamp behind the desk: slot 0 the housing, slots 1 and 2 its two lenses.
    lamp = prop(b, lobby, "emergency_lamp", at(5.2, 2.45, NORTH_FACE - 0.05), (0.36, 0.12, 0.12),
                ["m_lampu_emergency_rangka", "m_lampu_mati", "m_lampu_mati"], rot=(0, 180, 0), mesh="lampu_emergency")
    b.obj("lampu_emergency_nyala", lamp, pos=(0, 0, 0.2), active=False,
          components=[point_light(2.5, 6.0, (1.0, 0.12, 0.08, 1))])

    # The wall clock with two sets of hands: the running ones and, for the epilogue, the stopped ones.
    prop(b, lobby, "jam_dinding", at(6.9, 2.2, NORTH_FACE), (0.36, 0.02, 0.36), "m_jam_dinding",
         rot=(90, 0, 0), mesh="cylinder", static=True)
    _clock_hands(b, lobby, "jarum_jam_dinding_normal", ("jarum_jam", 225.0), ("jarum_menit", 183.0), active=True)
    _clock_hands(b, lobby, "jarum_jam_dinding_mati", ("jarum_jam_mati", 231.0), ("jarum_menit_mati", 252.0),
                 active=False)


def _clock_hands(b, lobby, name, hour, minute, active):
    """One set of hands on the clock face: the hour hand (child 0) and the minute hand (child 1).

    Angles are clockwise from twelve. Each hand turns about the face's normal, and its prepared tween
    moves it on by a quarter of an hour over 15 minutes. The tween interpolates from the hand's
    rotation as read back (an angle in -180..180), so the start angle is written in that range.
    """
    hands = b.obj(name, lobby, pos=at(6.9, 2.2, NORTH_FACE - 0.02), rot=(0, 180, 0), active=active)
    for (hand_name, angle), length, turn, lift in ((hour, 0.1, 7.5, 0.005), (minute, 0.15, 90.0, 0.01)):
        z = -angle % 360
        z = z - 360 if z > 180 else z
        hand = b.obj(hand_name, hands, pos=(0, 0, lift), rot=(0, 0, z),
                     components=[comp("TweenAnimation", tween_id=f"{hand_name}_jalan", property="rotation",
                                      to=[0, 0, z - turn], duration=900.0)])
        prop(b, hand, "batang_jarum", (0, length / 2, 0), (0.012, length, 0.004), "m_jarum_jam")


def _lights(b, lobby):
    ceiling_lamp(b, lobby, "lampu_atas_lobby_1", 2.0, -2.0)
    ceiling_lamp(b, lobby, "lampu_atas_lobby_2", 6.0, -2.0)
    ceiling_lamp(b, lobby, "lampu_atas_lobby_3", 1.8, 2.2)
    ceiling_lamp(b, lobby, "lampu_atas_meja_lobby", 5.6, 2.6, intensity=1.4)


def _markers(b):
    marker(b, "lokasi_player_sudah_mati", at(4.0, 0, -1.2))
    # On the fifth night the daughter comes out to the lobby while the nurse is at the computer, which
    # leaves the nurse unable to walk and her reach at 1.5 m: so the daughter stands right behind the
    # place in front of the monitor, within reach from wherever the computer could be used.
    marker(b, "lokasi_cewek_depan_lobby", at(5.6, 0, -0.3))
    # The child stands still west of the telephone after the breathing call, facing the nurse there,
    # and lunges to a point just in front of her.
    marker(b, "lokasi_anak_kecil_jumpscare_2", at(1.8, 0, 0.45), active=False)
    marker(b, "lokasi_anak_kecil_mematung_maju", at(3.6, 0, 0.45))
    look_box(b, "lokasi_anak_kecil_tag_collider", at(1.8, 0.6, 0.45), (0.7, 1.2, 0.7), active=False)
