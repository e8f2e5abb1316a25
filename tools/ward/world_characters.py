"""The people of the ward and the nurse herself.

Child order matters: the telephone's staging writes the renderer and the rig of fixed children
(ibu: renderer child 3, rig child 1; anak_kecil: renderer child 1, rig child 2; bapak_1: renderer
child 1, rig child 2; cewek_2: renderer child 0). Every character's renderer has two material slots,
body or face in slot 0 and eyes in slot 1. All characters face their local +z.
"""

from scene_builder import Ref, comp
from world_common import EYE, at, box_collider, prop, marker, audio, animator, pose_tween, renderer
from world_figure import (Build, Dress, Figure, Look, joint_names, torso, head, legs, rig_place, seated, standing,
                          crouched, on_the_floor, lying_back, walking)


def rig(b, parent, name, pos, rot=(0, 0, 0), layer="Default"):
    """The look-at rig at the base of a character's head; the head of the figure hangs under it."""
    return b.obj(name, parent, pos=pos, rot=rot, layer=layer, components=[comp("Rig", weight=0)])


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


# ---- the people's builds and poses ----

WOMAN = Build(torso=0.52, shoulders=0.19, hips=0.15, depth=0.2, upper_arm=0.29, forearm=0.26, thigh=0.42,
              shin=0.40, head=0.1, limb=0.085, hair="long")
BOY = Build(torso=0.34, shoulders=0.13, hips=0.095, depth=0.15, upper_arm=0.18, forearm=0.16, thigh=0.25,
            shin=0.24, head=0.1, limb=0.065)
DAUGHTER = Build(torso=0.5, shoulders=0.18, hips=0.15, depth=0.19, upper_arm=0.28, forearm=0.25, thigh=0.41,
                 shin=0.39, head=0.098, limb=0.08, hair="long")
OLD_WOMAN = Build(torso=0.5, shoulders=0.18, hips=0.16, depth=0.22, upper_arm=0.27, forearm=0.24, thigh=0.38,
                  shin=0.36, head=0.095, limb=0.085, hair="bun", hair_material="m_rambut_uban")
MAN = Build(torso=0.6, shoulders=0.23, hips=0.16, depth=0.25, upper_arm=0.33, forearm=0.3, thigh=0.47, shin=0.46,
            head=0.11, limb=0.11)
GIRL = Build(torso=0.48, shoulders=0.17, hips=0.14, depth=0.18, upper_arm=0.27, forearm=0.24, thigh=0.4,
             shin=0.38, head=0.096, limb=0.078, hair="long")


# What the game swaps on each person's renderer, and what each wears under it: the mother's long white
# dress, the patient's gown of the child and the grandmother, the daughter's own skin and clothes
# (her look is her clothes, which the next evening turns white).
FIGURES = {
    "ibu": Figure("ibu", WOMAN, Dress(clothes="m_baju_ibu", sleeve=2, skirt=0.86, waist=0.82, bust=0.25),
                  Look(["m_ibu_solid", "m_mata_normal"], gaping=["m_ibu_mulut_kebuka"]),
                  joint_names("ibu", "mesh_ibu")),
    "anak_kecil": Figure("anak_kecil", BOY, Dress(clothes="m_baju_pasien", sleeve=1, covered=0.45),
                         Look(["m_anak_kecil_mingkem", "m_mata_normal"], gaping=["m_anak_kecil_mangap"],
                              eyes_shut=["m_anak_kecil_merem"]),
                         joint_names("anak_kecil", "muka_anak_kecil")),
    "cewek": Figure("cewek", DAUGHTER, Dress(skin="m_kulit_cewek", legs="m_celana_jeans", shoes="m_sepatu",
                                             sleeve=2, waist=0.85, bust=0.2),
                    Look(["m_cewek_baju", "m_mata_normal"]),
                    joint_names("cewek", "mesh_cewek_penunggu_nenek")),
    "nenek": Figure("nenek", OLD_WOMAN, Dress(clothes="m_baju_pasien", sleeve=1, skirt=0.55, waist=0.95, bust=0.15),
                    Look(["m_nenek_tutup_mata", "m_mata_normal"], eyes_shut=["m_nenek_tutup_mata"]),
                    joint_names("nenek", "mesh_nenek")),
    "bapak": Figure("bapak", MAN, Dress(clothes="m_baju_bapak", legs="m_celana_bapak", shoes="m_sepatu", sleeve=1),
                    Look(["m_bapak_solid", "m_mata_normal"]),
                    joint_names("bapak", "mesh_bapak")),
    "cewek_2": Figure("cewek_2", GIRL, Dress(clothes="m_baju_cewek_2", shoes="m_sepatu", sleeve=1, skirt=0.5,
                                             waist=0.84, bust=0.2),
                      Look(["m_cewek_2_solid", "m_mata_normal"]),
                      joint_names("cewek_2", "mesh_cewek_2")),
}

def mother_poses(p):
    # Her chair is the box at her own place; the empty bed is 0.6 m in front of her.
    return {
        0: seated(p, 0.47, lean=55, lengan_kiri=(-72, 0, -8), lengan_kanan=(-72, 0, 8), siku_kiri=(-30, 0, 0),
                  siku_kanan=(-30, 0, 0), kepala=(20, 0, 18)),                       # asleep on the bed's edge
        1: standing(p, lean=-10, lengan_kiri=(-80, 0, -25), lengan_kanan=(-80, 0, 25), siku_kiri=(-15, 0, 0),
                    siku_kanan=(-15, 0, 0), kepala=(-15, 0, 0)),                     # rises screaming
        2: standing(p, lean=6, lengan_kiri=(-5, 0, -3), lengan_kanan=(-5, 0, 3), kepala=(14, 0, 0)),
        3: seated(p, 0.47, lean=5, lengan_kiri=(-35, 0, -5), lengan_kanan=(-35, 0, 5), siku_kiri=(-45, 0, 0),
                  siku_kanan=(-45, 0, 0), kepala=(18, 0, 0)),                        # watching her son
        4: seated(p, 0.55, lean=32, paha_kiri=(-60, 0, -3), paha_kanan=(-60, 0, 3), lutut_kiri=(60, 0, 0),
                  lutut_kanan=(60, 0, 0), lengan_kiri=(-20, 0, -10), lengan_kanan=(-20, 0, 10),
                  kepala=(20, 0, 0)),                                                # half up from the seat
        5: standing(p, lean=4, kepala=(26, 0, 0)),                                 # up, head hanging
        6: standing(p, lean=15, lengan_kiri=(-45, 0, -12), lengan_kanan=(-42, 0, 12), siku_kiri=(-72, 0, 0),
                    siku_kanan=(-70, 0, 0), kepala=(28, 0, 0)),                      # the knife at her belly
        7: standing(p, lean=3, lengan_kiri=(-10, 0, -4), lengan_kanan=(-10, 0, 4), kepala=(6, 0, 0)),
        8: crouched(p, lean=40, lengan_kiri=(-78, 0, -10), lengan_kanan=(-78, 0, 10), siku_kiri=(-12, 0, 0),
                    siku_kanan=(-12, 0, 0)),                                         # clutching the nurse's leg
        9: standing(p, lengan_kiri=(-22, 0, 8), lengan_kanan=(-20, 0, -8), siku_kiri=(-86, 62, 0),
                    siku_kanan=(-80, -62, 0), kepala=(4, 0, 0)),                     # arms crossed
    }


def child_poses(p):
    hands_on_face = dict(lengan_kiri=(-62, 0, 14), lengan_kanan=(-62, 0, -14), siku_kiri=(-80, 30, 0),
                         siku_kanan=(-80, -30, 0))
    hug = dict(lengan_kiri=(-66, 0, -18), lengan_kanan=(-66, 0, 18), siku_kiri=(-45, 45, 0),
               siku_kanan=(-45, -45, 0))
    return {
        0: on_the_floor(p, lean=30, kepala=(32, 0, 0), **hands_on_face),             # crying, face in his hands
        1: on_the_floor(p, lean=12, lengan_kiri=(-30, 0, -6), lengan_kanan=(-30, 0, 6), siku_kiri=(-30, 0, 0),
                        siku_kanan=(-30, 0, 0), kepala=(0, 0, 0)),                    # stops, lifts his head
        2: on_the_floor(p, lean=8, torso=(8, 38, 0), lengan_kiri=(-20, 0, -10), lengan_kanan=(-35, 0, 10),
                        kepala=(0, 35, 0)),                                           # turns over his shoulder
        3: standing(p, lean=10, lengan_kiri=(-72, 0, -8), lengan_kanan=(-72, 0, 8), siku_kiri=(-10, 0, 0),
                    siku_kanan=(-10, 0, 0), kepala=(-5, 0, 0)),                       # up and reaching
        4: standing(p, lean=12, paha_kiri=(-30, 0, 0), paha_kanan=(8, 0, 0), lutut_kanan=(25, 0, 0),
                    lengan_kiri=(15, 0, -6), lengan_kanan=(-25, 0, 6), siku_kanan=(-35, 0, 0)),  # ready to run
        5: standing(p, lengan_kiri=(0, 0, -2), lengan_kanan=(0, 0, 2), siku_kiri=(0, 0, 0), siku_kanan=(0, 0, 0),
                    kepala=(-6, 0, 0)),                                               # stock-still, staring
        6: lying_back(p, 0.0, kepala=(0, 0, 14)),                                      # asleep in his bed
        7: standing(p, lean=6, kepala=(10, 0, 0), **hug),                             # holding his mother
        8: crouched(p, lean=30, lengan_kiri=(-72, 0, -14), lengan_kanan=(-72, 0, 14), siku_kiri=(-32, 32, 0),
                    siku_kanan=(-32, -32, 0)),                                        # holding the nurse's leg
    }


def daughter_poses(p):
    on_chair = dict(seat=0.46, back=0.12)
    return {
        0: seated(p, lean=10, lengan_kiri=(-32, 0, -4), lengan_kanan=(-32, 0, 4), siku_kiri=(-62, 22, 0),
                  siku_kanan=(-62, -22, 0), kepala=(30, 0, 0), **on_chair),          # on her phone
        1: seated(p, lean=2, lengan_kiri=(-24, 0, -5), lengan_kanan=(-24, 0, 5), siku_kiri=(-40, 0, 0),
                  siku_kanan=(-40, 0, 0), kepala=(0, 0, 0), **on_chair),             # looks up
        2: standing(p, kepala=(0, 0, 0)),
        3: walking(p, 22, 1.05),                                                   # at her agent's 1.2 m/s
        4: standing(p, lean=25, lengan_kiri=(-52, 0, 16), lengan_kanan=(-52, 0, -16), siku_kiri=(-86, 36, 0),
                    siku_kanan=(-86, -36, 0), kepala=(30, 0, 0)),                     # crying into her hands
    }


def grandmother_poses(p):
    # Lying on her back, the head at the rig's place toward the south wall.
    asleep = lying_back(p, 0.0, hips_z=-0.18)
    return {
        0: asleep,
        1: lying_back(p, 0.0, hips_z=-0.18, lengan_kanan=(-22, 0, 14), siku_kanan=(-30, 0, 0)),  # awake
        2: asleep,
    }


def father_poses(p):
    return {
        0: standing(p, kepala=(8, 0, 0)),
        1: standing(p, lengan_kiri=(0, 0, -82), lengan_kanan=(0, 0, 82), siku_kiri=(0, 0, 0), siku_kanan=(0, 0, 0),
                    kepala=(6, 0, 0)),                                               # arms across the lift
        2: standing(p, lean=10, lengan_kiri=(-82, 0, -10), lengan_kanan=(-82, 0, 10), siku_kiri=(0, 0, 0),
                    siku_kanan=(0, 0, 0)),                                           # pushing on the doors
        3: walking(p, 26, 1.25, lean=8),                                          # walking at her, 1.4 m/s
        4: standing(p, lean=6, torso=(6, -18, 0), lengan_kanan=(-86, 0, 0), siku_kanan=(0, 0, 0),
                    lengan_kiri=(-40, 0, -10), siku_kiri=(-80, 0, 0), paha_kiri=(-18, 0, -4),
                    paha_kanan=(8, 0, 4)),                                           # the punch
        5: standing(p, lean=-10, paha_kanan=(-50, 0, 0), lutut_kanan=(18, 0, 0), paha_kiri=(14, 0, 0),
                    lengan_kiri=(-12, 0, -32), lengan_kanan=(-12, 0, 32)),          # the kick, low at her
    }


def second_girl_poses(p):
    return {
        0: standing(p, kepala=(12, 0, 0)),
        1: crouched(p, lean=42, lengan_kiri=(-80, 0, -10), lengan_kanan=(-80, 0, 10), siku_kiri=(-12, 0, 0),
                    siku_kanan=(-12, 0, 0)),                                         # holding the nurse's leg
    }


def _mother(b):
    # She starts on her chair beside the empty bed (where she is shown asleep over the bed's edge in
    # scenario 2 and seated for the flashback); her own scene start hides her, so the object is active
    # in the file.
    p, poses = WOMAN, mother_poses(WOMAN)
    ibu = b.obj("ibu", pos=at(-9.0, 0, -2.6), rot=(0, 270, 0), layer="hantu", components=[
        animator("ibu"),
        comp("AudioSource", clip="suara_ibu_nangis_di_kamar_mandi", loop=True, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=10.0),
    ])
    # Her detection capsule fires by sight (in the bathroom, at the lift) as soon as it is shown, so it
    # carries an interactive tag; nothing in the game tags it.
    b.obj("Capsule_deteksi_ibu_kamar_mandi", ibu, tag="benda", layer="hantu", active=False, components=[
        comp("CapsuleCollider", radius=0.3, height=1.7, center=[0, 0.85, 0], trigger=True)])
    head_rig = rig(b, ibu, "rig_kepala_ibu", rig_place(p, poses[0]), layer="hantu")
    b.obj("Cube_kepala_ibu", ibu, pos=(0, 1.3, 0), layer="hantu", active=False,
          components=[box_collider((0.45, 0.8, 0.45), trigger=True)])
    look = FIGURES["ibu"].look
    torso(b, ibu, "mesh_ibu", "ibu", p, look, poses, 0, layer="hantu")
    prop(b, ibu, "pisau", (0.22, 0.95, 0.25), (0.03, 0.01, 0.22), "m_logam", active=False, layer="hantu")
    b.obj("darah_ngocor", ibu, pos=(0.15, 0.9, 0.2), layer="hantu",
          components=[comp("ParticleSystem", effect="darah_mengalir")])
    audio(b, "audio_teriak_ibu", ibu, pos=(0, 1.5, 0), clip="suara_ibu_bangun_teriak", min_distance=2.0,
          max_distance=20.0, layer="hantu")
    head(b, head_rig, "ibu", p, poses, 0, layer="hantu")
    legs(b, ibu, "ibu", p, poses, 0, layer="hantu")


def _child(b):
    # In scenario 0 he sits at the foot of the empty bed with his back to the opening.
    p, poses = BOY, child_poses(BOY)
    kid = b.obj("anak_kecil", pos=at(-10.1, 0, -1.45), rot=(0, 180, 0), components=[
        animator("anak_kecil"),
        comp("AudioSource", clip="suara_anak_kecil_menangis", loop=True, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=12.0),
        comp("CapsuleCollider", radius=0.25, height=1.1, center=[0, 0.55, 0], trigger=True),
    ])
    shadow(b, kid, "bayangan_anak_kecil", 0.45)
    look = FIGURES["anak_kecil"].look
    torso(b, kid, "muka_anak_kecil", "anak_kecil", p, look, poses, 0)
    head_rig = rig(b, kid, "rig_kepala_anak_kecil", rig_place(p, poses[0]))
    head(b, head_rig, "anak_kecil", p, poses, 0)
    legs(b, kid, "anak_kecil", p, poses, 0)


def _daughter(b):
    # Seated at the bedside on the west of the bed, facing her mother; her chair is just behind her.
    p, poses = DAUGHTER, daughter_poses(DAUGHTER)
    girl = b.obj("cewek", pos=at(-6.6, 0, -2.5), rot=(0, 90, 0), components=[
        animator("cewek_penunggu_nenek"),
        comp("NavMeshAgent", speed=1.2, angular_speed=240, stopping_distance=0.5, radius=0.25, height=1.6,
             enabled=False),
        comp("AudioSource", clip="suara_langkah_kaki", loop=True, volume=0.7, spatial=True,
             min_distance=1.0, max_distance=10.0, enabled=False),
    ])
    look = FIGURES["cewek"].look
    torso(b, girl, "mesh_cewek_penunggu_nenek", "cewek", p, look, poses, 0)
    head_rig = rig(b, girl, "rig_kepala_cewek", rig_place(p, poses[0]))
    prop(b, girl, "hp", (0.12, 0.72, 0.28), (0.07, 0.01, 0.14), ["m_hp_cewe_1"], rot=(-30, 0, 0))
    shadow(b, girl, "Plane_bayangan", 0.6, active=False)
    # The box through which the nurse talks to her; it goes where she goes.
    b.obj("Cube_ngobrol_sama_cewek", girl, pos=(0, 0.8, 0),
          components=[box_collider((0.8, 1.3, 0.8))])
    head(b, head_rig, "cewek", p, poses, 0)
    legs(b, girl, "cewek", p, poses, 0)


def _grandmother(b):
    # Lying on her back in bed, head to the south wall, a blanket over her legs.
    p, poses = OLD_WOMAN, grandmother_poses(OLD_WOMAN)
    nenek = b.obj("nenek", pos=at(-5.6, 0.62, -2.9), components=[animator("nenek")])
    look = FIGURES["nenek"].look
    torso(b, nenek, "mesh_nenek", "nenek", p, look, poses, 0)
    # The rig turns her face (its forward) up from the pillow.
    head_rig = rig(b, nenek, "rig_head_nenek", rig_place(p, poses[0]), rot=(-88, 0, 0))
    marker(b, "Capsule_lihat_nenek", (0, 0.22, -0.72), parent=nenek)
    head(b, head_rig, "nenek", p, poses, 0)
    legs(b, nenek, "nenek", p, poses, 0)
    prop(b, nenek, "selimut_nenek", (0, 0.2, 0.3), (0.75, 0.07, 0.95), "m_selimut")


def _father(b):
    # He and the second girl stand with the ghost group in front of the Mawar room (scenario 7) until
    # the telephone's staging moves them.
    p, poses = MAN, father_poses(MAN)
    dad = b.obj("bapak_1", pos=at(-6.2, 0, 2.9), rot=(0, 90, 0), components=[
        animator("bapak"),
        comp("NavMeshAgent", speed=1.4, angular_speed=360, stopping_distance=0.7, radius=0.3, height=1.8),
        comp("AudioSource", clip="suara_pukul", loop=False, volume=1.0, spatial=True,
             min_distance=1.0, max_distance=12.0),
    ])
    b.obj("Cube_badan_bapak_1", dad, pos=(0, 0.95, 0), components=[box_collider((0.8, 1.9, 0.5), trigger=True)])
    look = FIGURES["bapak"].look
    torso(b, dad, "mesh_bapak", "bapak", p, look, poses, 0)
    head_rig = rig(b, dad, "rig_kepala_bapak", rig_place(p, poses[0]))
    head(b, head_rig, "bapak", p, poses, 0)
    legs(b, dad, "bapak", p, poses, 0)


def _second_girl(b):
    p, poses = GIRL, second_girl_poses(GIRL)
    girl = b.obj("cewek_2", pos=at(-6.0, 0, 1.7), rot=(0, 90, 0), components=[animator("cewek_2")])
    look = FIGURES["cewek_2"].look
    torso(b, girl, "mesh_cewek_2", "cewek_2", p, look, poses, 0)
    b.obj("Cube_kepala_cewek_2", girl, pos=(0, 0.75, 0), components=[box_collider((0.6, 1.5, 1.0), trigger=True)])
    head_rig = rig(b, girl, "rig_kepala_cewek_2", rig_place(p, poses[0]))
    head(b, head_rig, "cewek_2", p, poses, 0)
    legs(b, girl, "cewek_2", p, poses, 0)


# The box a hand's model fills: palm at its centre, fingers toward +z, the sleeve's cuff toward -z.
HAND_BOX = (0.12, 0.16, 0.36)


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
    # What she holds, drawn over the world on the hand layer: the hand is the renderer the game
    # addresses, a smooth model (tools/art/models_hands.py) with its fingers curled round the medicine.
    hand = prop(b, cam, "tangan_dan_obat", (0.17, -0.2, 0.38), HAND_BOX, ["m_kulit_tangan", "m_obat"],
                rot=(-15, -12, 0), layer="tangan", active=False, mesh="tangan_obat")
    prop(b, hand, "obat_di_tangan", (0, 0.035, 0.03), (0.04, 0.06, 0.04), "m_obat", mesh="cylinder",
         layer="tangan")
    # The fingers lie flat under the phone, clear of its screen.
    phone_hand = prop(b, cam, "tangan_dan_hp_suster", (0.19, -0.21, 0.4), HAND_BOX,
                      ["m_kulit_tangan", "m_hp_layar_mati"], rot=(-35, -10, 0), layer="tangan", active=False,
                      mesh="tangan_hp")
    # The phone lies in the palm; its screen wears the hand renderer's slot 1, which the game swaps.
    prop(b, phone_hand, "hp_suster", (0, 0.018, 0.035), (0.068, 0.01, 0.14), "m_plastik_gelap", layer="tangan")
    b.obj("layar_hp_suster", phone_hand, pos=(0, 0.024, 0.037), layer="tangan", components=[
        renderer("cube", (0.058, 0.002, 0.12), ["m_hp_layar_mati"]),
        comp("BodyPart", source=Ref(phone_hand), slot=1)])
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
