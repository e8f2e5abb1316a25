"""The people of the ward and the nurse herself.

Child order matters: the telephone's staging writes the renderer and the rig of fixed children
(ibu: renderer child 3, rig child 1; anak_kecil: renderer child 1, rig child 2; bapak_1: renderer
child 1, rig child 2; cewek_2: renderer child 0). Every character's renderer has two material slots,
body or face in slot 0 and eyes in slot 1. All characters face their local +z.
"""

from scene_builder import comp
from world_common import (FL, EYE, NO_RAY, at, renderer, box_collider, prop, look_box, marker, audio,
                          animator, pose_tween)


def body(b, parent, name, height, width, materials, pos=None, rot=(0, 0, 0), layer="Default"):
    """A character's skinned body renderer, standing on the character's origin."""
    return b.obj(name, parent, pos=pos if pos is not None else (0, height / 2, 0), rot=rot, layer=layer,
                 components=[renderer("capsule", (width, height, width * 0.75), materials, skinned=True)])


def rig(b, parent, name, pos, layer="Default"):
    """The look-at rig of a character's head."""
    return b.obj(name, parent, pos=pos, layer=layer, components=[comp("Rig", weight=0)])


def shadow(b, parent, name, size=0.6, active=True):
    return prop(b, parent, name, (0, 0.004, 0), (size, 0.002, size), "m_bayangan", active=active)


def build(b):
    _mother(b)
    _child(b)
    _daughter(b)
    _grandmother(b)
    _father(b)
    _second_girl(b)
    build_player(b)


def _mother(b):
    # She starts on her chair beside the empty bed (where she is shown lying in scenario 2 and seated
    # for the flashback); her own scene start hides her, so the object is active in the file.
    ibu = b.obj("ibu", pos=at(-9.0, 0, -2.6), rot=(0, 270, 0), layer="hantu", components=[
        animator("ibu"),
        comp("AudioSource", clip="suara_ibu_nangis_di_kamar_mandi", loop=True, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=10.0),
    ])
    # Her detection capsule fires by sight (in the bathroom, at the lift) as soon as it is shown, so it
    # carries an interactive tag; nothing in the game tags it.
    b.obj("Capsule_deteksi_ibu_kamar_mandi", ibu, tag="benda", layer="hantu", active=False, components=[
        comp("CapsuleCollider", radius=0.3, height=1.7, center=[0, 0.85, 0], trigger=True)])
    rig(b, ibu, "rig_kepala_ibu", (0, 1.5, 0), layer="hantu")
    b.obj("Cube_kepala_ibu", ibu, pos=(0, 1.3, 0), layer="hantu", active=False,
          components=[box_collider((0.45, 0.8, 0.45), trigger=True)])
    body(b, ibu, "mesh_ibu", 1.6, 0.45, ["m_ibu_solid", "m_mata_normal"], layer="hantu")
    prop(b, ibu, "pisau", (0.22, 0.95, 0.25), (0.03, 0.01, 0.22), "m_logam", active=False, layer="hantu")
    b.obj("darah_ngocor", ibu, pos=(0.15, 0.9, 0.2), layer="hantu",
          components=[comp("ParticleSystem", effect="darah_mengalir")])
    audio(b, "audio_teriak_ibu", ibu, pos=(0, 1.5, 0), clip="suara_ibu_bangun_teriak", min_distance=2.0,
          max_distance=20.0, layer="hantu")


def _child(b):
    # In scenario 0 he sits at the foot of the empty bed with his back to the opening.
    kid = b.obj("anak_kecil", pos=at(-10.1, 0, -1.45), rot=(0, 180, 0), components=[
        animator("anak_kecil"),
        comp("AudioSource", clip="suara_anak_kecil_menangis", loop=True, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=12.0),
        comp("CapsuleCollider", radius=0.25, height=1.1, center=[0, 0.55, 0], trigger=True),
    ])
    shadow(b, kid, "bayangan_anak_kecil", 0.45)
    body(b, kid, "muka_anak_kecil", 1.05, 0.32, ["m_anak_kecil_mingkem", "m_mata_normal"])
    rig(b, kid, "rig_kepala_anak_kecil", (0, 0.95, 0))


def _daughter(b):
    # Seated at the bedside on the west of the bed, facing her mother.
    girl = b.obj("cewek", pos=at(-6.6, 0, -2.5), rot=(0, 90, 0), components=[
        animator("cewek_penunggu_nenek"),
        comp("NavMeshAgent", speed=1.2, angular_speed=240, stopping_distance=0.5, radius=0.25, height=1.6,
             enabled=False),
        comp("AudioSource", clip="suara_langkah_kaki", loop=True, volume=0.7, spatial=True,
             min_distance=1.0, max_distance=10.0, enabled=False),
    ])
    body(b, girl, "mesh_cewek_penunggu_nenek", 1.5, 0.42, ["m_cewek_baju", "m_mata_normal"])
    rig(b, girl, "rig_kepala_cewek", (0, 1.2, 0))
    prop(b, girl, "hp", (0.12, 0.72, 0.28), (0.07, 0.01, 0.14), ["m_hp_cewe_1"], rot=(-30, 0, 0))
    shadow(b, girl, "Plane_bayangan", 0.6, active=False)
    # The box through which the nurse talks to her; it goes where she goes.
    b.obj("Cube_ngobrol_sama_cewek", girl, pos=(0, 0.8, 0),
          components=[box_collider((0.8, 1.3, 0.8))])


def _grandmother(b):
    # Lying on her back in bed, head to the south wall.
    nenek = b.obj("nenek", pos=at(-5.6, 0.62, -2.9), components=[animator("nenek")])
    body(b, nenek, "mesh_nenek", 1.55, 0.42, ["m_nenek_tutup_mata", "m_mata_normal"], pos=(0, 0.12, 0),
         rot=(90, 0, 0))
    rig(b, nenek, "rig_head_nenek", (0, 0.22, -0.72))
    marker(b, "Capsule_lihat_nenek", (0, 0.22, -0.72), parent=nenek)


def _father(b):
    # He and the second girl stand with the ghost group in front of the Mawar room (scenario 7) until
    # the telephone's staging moves them.
    dad = b.obj("bapak_1", pos=at(-6.2, 0, 2.9), rot=(0, 90, 0), components=[
        animator("bapak"),
        comp("NavMeshAgent", speed=1.4, angular_speed=360, stopping_distance=0.7, radius=0.3, height=1.8),
        comp("AudioSource", clip="suara_pukul", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=12.0),
    ])
    b.obj("Cube_badan_bapak_1", dad, pos=(0, 0.95, 0), components=[box_collider((0.8, 1.9, 0.5), trigger=True)])
    body(b, dad, "mesh_bapak", 1.8, 0.5, ["m_bapak_solid", "m_mata_normal"])
    rig(b, dad, "rig_kepala_bapak", (0, 1.65, 0))


def _second_girl(b):
    girl = b.obj("cewek_2", pos=at(-6.0, 0, 1.7), rot=(0, 90, 0), components=[animator("cewek_2")])
    body(b, girl, "mesh_cewek_2", 1.55, 0.42, ["m_cewek_2_solid", "m_mata_normal"])
    b.obj("Cube_kepala_cewek_2", girl, pos=(0, 0.75, 0), components=[box_collider((0.6, 1.5, 1.0), trigger=True)])
    rig(b, girl, "rig_kepala_cewek_2", (0, 1.45, 0))


def build_player(b):
    """The nurse: the controller on the root, the body animator carrying the camera (so a fall takes
    the view down with it), the hands and her sound sources."""
    player = b.obj("player", pos=at(4.0, 0, -5.5), tag="Player", components=[
        comp("CharacterController", radius=0.3, height=1.8, center=[0, 0.9, 0], step_offset=0.3,
             slope_limit=45),
    ])
    bod = b.obj("badan_player", player, components=[
        comp("Animator", controller="player", params={"aksi": 0}, enabled=False),
        # 1: falls to the floor before the child; 2: thrown down in the falling lift; 3: knocked down.
        pose_tween(1, "position", (0, -1.3, 0.2), 1.2),
        pose_tween(1, "rotation", (-10, 0, 80), 1.2),
        pose_tween(2, "position", (0, -0.9, 0), 0.5),
        pose_tween(2, "rotation", (15, 0, -20), 0.5),
        pose_tween(3, "position", (0, -1.35, -0.2), 0.6),
        pose_tween(3, "rotation", (-25, 0, 75), 0.6),
    ])
    cam = b.obj("MainCamera_player", bod, pos=(0, EYE, 0), tag="MainCamera", components=[
        comp("Camera", fov=60, near=0.05, far=100),
    ])
    # What she holds, drawn over the world on the hand layer.
    hand = prop(b, cam, "tangan_dan_obat", (0.17, -0.2, 0.38), (0.07, 0.04, 0.16), ["m_kulit_tangan", "m_obat"],
                rot=(-15, -12, 0), layer="tangan", active=False)
    prop(b, hand, "obat_di_tangan", (0, 0.04, 0.05), (0.04, 0.06, 0.04), "m_obat", mesh="cylinder",
         layer="tangan")
    prop(b, cam, "tangan_dan_hp_suster", (0.19, -0.21, 0.4), (0.075, 0.012, 0.15),
         ["m_kulit_tangan", "m_hp_layar_mati"], rot=(-35, -10, 0), layer="tangan", active=False)
    # Camera shakes of the falls and the beating.
    for name, strength, duration in (("screenShake", 1.2, 0.6), ("bergetar_lift_jatuh", 2.0, 1.0),
                                     ("bergetar_lihat_hantu", 1.0, 0.4), ("bergetar_jatuh", 0.8, 0.5),
                                     ("kamera_getar_krn_dihajar", 1.5, 0.3),
                                     ("kamera_getar_krn_ditendang", 1.0, 0.25)):
        b.obj(name, cam, components=[comp("ImpulseSource", strength=strength, duration=duration)])
    # The point the child turns to while she falls: her head, carried by the body.
    head = b.obj("pemindahan_child", bod, pos=(0, EYE - 0.1, 0))
    b.obj("titik_lihat_adik", head)

    audio(b, "audio_langkah_kaki", player, pos=(0, 0.1, 0), clip="suara_langkah_kaki", loop=True,
          spatial=False, enabled=False)
    audio(b, "audio_teriak_player", player, pos=(0, EYE, 0), clip="suara_teriak_lift_jatuh", spatial=False)
    audio(b, "audio_teriak_dipukul", player, pos=(0, EYE, 0), clip="suara_teriak_dipukul", spatial=False)
    audio(b, "audio_aksi", player, pos=(0, 1.0, 0), clip="suara_lampu", spatial=False)
    audio(b, "audio_hp", player, pos=(0, EYE, 0), clip="suara_nada_panggil_hp", loop=True, spatial=False)
    audio(b, "audio_tawa_suster", player, pos=(0, EYE, 0), clip="suara_tawa_suster_1", loop=True,
          spatial=False)
    return player
