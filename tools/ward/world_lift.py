"""The lift car at the south of the lobby, its doors, panel, lights and the boxes of the lift nights.

The car is x 2.9..5.1, z -6.4..-4.0; its doors are in the lobby's south wall (z = -4.0) and face
north. The nurse starts every night at lokasi_player_dalam_lift, facing the doors.
"""

from scene_builder import comp
from world_common import (FL, CEIL_Y, NO_RAY, at, renderer, box_collider, prop, trigger_box, look_box,
                          blocker, marker, audio, point_light, animator, pose_tween, floor_slab,
                          ceiling_slab, wall_along_x, wall_along_z)

CAR_X0, CAR_X1, CAR_Z0, CAR_Z1 = 2.9, 5.1, -6.4, -4.0
DOOR_X = 4.0            # centre of the door opening, 1.2 wide
PANEL_X = 4.85          # the control panel on the inside of the front wall, east of the doors
PANEL_Z = -4.12

# Door leaves: local x of each leaf's centre under pintu_lift for closed, open and the crack.
LEAF_W = 0.6
LEAF_CLOSED, LEAF_OPEN, LEAF_CRACK = 0.3, 0.9, 0.42


def build(b):
    car = b.obj("kabin_lift")
    floor_slab(b, car, "lantai_lift", CAR_X0, CAR_X1, CAR_Z0, CAR_Z1, "m_lantai_lift")
    ceiling_slab(b, car, "plafon_lift", CAR_X0, CAR_X1, CAR_Z0, CAR_Z1, "m_tembok_lift")
    wall_along_z(b, car, "dinding_lift", CAR_X0, CAR_Z0, CAR_Z1, "m_tembok_lift")
    wall_along_z(b, car, "dinding_lift", CAR_X1, CAR_Z0, CAR_Z1, "m_tembok_lift")
    wall_along_x(b, car, "dinding_lift", CAR_Z0, CAR_X0, CAR_X1, "m_tembok_lift")
    prop(b, car, "pegangan_lift", at(DOOR_X, 0.95, CAR_Z0 + 0.16), (1.6, 0.04, 0.04), "m_logam", static=True)
    prop(b, car, "pegangan_lift", at(CAR_X0 + 0.16, 0.95, -5.3), (0.04, 0.04, 1.6), "m_logam", static=True)
    prop(b, car, "cermin_lift", at(DOOR_X, 1.5, CAR_Z0 + 0.11), (1.4, 1.2, 0.01), "m_kaca", static=True)

    _doors(b)
    _panel(b, car)
    _lights(b, car)

    # Sound sources of the lift: the machine (also the laugh before scenario 5), the bell, the voice
    # calling for help, all heard inside the car.
    audio(b, "audio_mesin_lift", car, pos=at(DOOR_X, 2.6, -5.2), clip="suara_lift")
    audio(b, "audio_bel_lift", car, pos=at(PANEL_X, 2.3, PANEL_Z), clip="suara_bell_lift")
    audio(b, "audio_suara_lift", car, pos=at(DOOR_X, 2.6, -5.8), clip="suara_minta_tolong_di_lift")

    # Where the nurse stands when each night opens, and where the ghosts of the lift night stand.
    marker(b, "lokasi_player_dalam_lift", at(DOOR_X, 0, -5.5))
    marker(b, "lokasi_bapak_nutup_lift", at(DOOR_X, 0, -4.35))
    marker(b, "Cube_cewek_melihat_dalam_lift", at(DOOR_X, 0, -5.6))

    # Scenario 8, trapped in the car. That night the nurse's capsule has a radius of 0.5 and a walk-in
    # box stops her the moment her capsule touches it. The signal is found against the back wall, so
    # she stops with her front 0.1 m short of the blocker box that the crack's call will lay ahead of
    # her; walking on to the doors she meets it, 1.6 m short of them, with room for the ghost girl
    # staged a metre ahead of her inside the car.
    trigger_box(b, "Cube_dapat_sinyal", at(DOOR_X, 0.9, -6.25), (1.2, 1.8, 0.1), active=False)
    # Tagged, so that the look ray takes it: the doors give their crack as she looks at them.
    look_box(b, "Cube_pembuka_lift_setengah", at(DOOR_X, 1.1, -4.24), (1.2, 2.0, 0.06), active=False,
             tag="benda")
    blocker(b, "Cube_pembatas_lift_setengah_kebuka", at(DOOR_X, 1.3, -4.0), (1.2, 2.6, 0.3), active=False)
    trigger_box(b, "Cube_penghalang_jalan_di_lift", at(DOOR_X, 0.9, -4.9), (2.0, 1.8, 0.4), active=False)
    # Two walls that keep the nurse on the middle line of the car, so that the ghosts staged half a
    # metre to either side of her stay inside it.
    path = b.obj("Cube_biar_gak_keluar_jalur_lift", layer=NO_RAY, active=False)
    for x in (DOOR_X - 0.6, DOOR_X + 0.6):
        blocker(b, "dinding_jalur_lift", (x, FL + 1.3, -5.3), (0.1, 2.6, 2.0), parent=path)

    # Just outside the doors: walking through it closes the lift behind the nurse.
    trigger_box(b, "Cube_penutup_lift", at(DOOR_X, 0.9, -3.0), (3.0, 1.8, 1.0))


def _doors(b):
    doors = b.obj("pintu_lift", pos=at(DOOR_X, 0, -4.0), components=[
        animator("pintu_lift"),
        comp("AudioSource", clip="suara_pintu_lift", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=12.0),
    ])
    for name, side in (("pintu_lift_1", -1), ("pintu_lift_2", 1)):
        def leaf_at(x):
            return (side * x, 1.1, 0.0)
        b.obj(name, doors, pos=leaf_at(LEAF_CLOSED), components=[
            renderer("daun_pintu_lift", (LEAF_W, 2.2, 0.05), ["m_pintu_lift"]),
            box_collider((LEAF_W, 2.2, 0.05)),
            pose_tween(1, "position", leaf_at(LEAF_OPEN), 1.2),
            pose_tween(2, "position", leaf_at(LEAF_CLOSED), 1.2),
            pose_tween(3, "position", leaf_at(LEAF_CRACK), 0.6),
            pose_tween(4, "position", leaf_at(LEAF_CLOSED), 0.6),
        ])
    # The door-open button inside the car; its parent's animator opens the doors.
    b.obj("lift", doors, pos=(PANEL_X - DOOR_X, 1.12, PANEL_Z + 4.0), components=[
        renderer("cube", (0.08, 0.08, 0.02), ["m_tombol_lift"]),
        box_collider((0.3, 0.45, 0.1), trigger=True),
    ])


def _panel(b, car):
    prop(b, car, "panel_tombol_lift", at(PANEL_X, 1.4, PANEL_Z + 0.005), (0.3, 1.0, 0.01), "m_logam",
         mesh="panel_lift", rot=(0, 180, 0),
         static=True)
    b.obj("tombol_lift_dalam", car, pos=at(PANEL_X, 1.72, PANEL_Z), components=[
        renderer("cube", (0.22, 0.3, 0.015), ["m_lift_tombol_mati"]),
        box_collider((0.34, 0.4, 0.1), trigger=True),
        comp("AudioSource", clip="suara_awal_tombol_lift_rusak", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=10.0),
    ])
    b.obj("Spark_tombol_lift", car, pos=at(PANEL_X, 1.72, PANEL_Z - 0.05),
          components=[comp("ParticleSystem", effect="percikan_listrik")])
    b.obj("Smoke_tombol_lift", car, pos=at(PANEL_X, 1.8, PANEL_Z - 0.05),
          components=[comp("ParticleSystem", effect="asap")])


def _lights(b, car):
    prop(b, car, "ceritanya_lampu_lift", (DOOR_X, CEIL_Y - 0.02, -5.2), (0.9, 0.03, 0.9), "m_terang")
    b.obj("lampu_lift", car, pos=(DOOR_X, CEIL_Y - 0.1, -5.2), components=[
        point_light(1.0, 4.0, (1.0, 0.96, 0.88, 1)),
        animator("efek_lampu_lift"),
    ])
    b.obj("efek_petir", car, pos=(DOOR_X, CEIL_Y - 0.3, -5.0), active=False, components=[
        point_light(6.0, 5.0, (0.75, 0.85, 1.0, 1)),
        renderer("quad", (1.6, 2.0, 1), ["m_kilat_listrik"]),
    ])


def build_landing(b, lobby):
    """The lobby side of the lift: call button, floor sign, frame and the closer box."""
    z_face = -4.0 + 0.11
    prop(b, lobby, "kusen_lift", at(DOOR_X, 2.25, z_face), (1.5, 0.1, 0.03), "m_logam", static=True)
    prop(b, lobby, "kusen_lift", at(DOOR_X - 0.7, 1.1, z_face), (0.1, 2.2, 0.03), "m_logam", static=True)
    prop(b, lobby, "kusen_lift", at(DOOR_X + 0.7, 1.1, z_face), (0.1, 2.2, 0.03), "m_logam", static=True)
    b.obj("tombol_lift", lobby, pos=at(5.0, 1.1, z_face), components=[
        renderer("cube", (0.1, 0.16, 0.02), ["m_tombol_lift"]),
        comp("AudioSource", clip="suara_tombol_lift", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=10.0),
    ])
    prop(b, lobby, "elevator_sign", at(DOOR_X, 2.5, z_face), (0.5, 0.25, 0.02), "m_lift_sign_lantai_4")
    marker(b, "lokasi_ibu_di_depan_lift", at(DOOR_X, 0, -2.3))
    # The police tape of the epilogue, across the lift where the nurse died.
    tape = prop(b, None, "police_line", at(DOOR_X, 1.0, -3.55), (2.4, 0.06, 0.01), "m_police_line",
                active=False)
    for x in (-1.25, 1.25):
        prop(b, tape, "tiang_police_line", (x, -0.5, 0), (0.06, 1.0, 0.06), "m_police_line")
