"""The ward's people: their builds, dress and joints, and their poses.

A figure hangs off two objects the game already addresses: the character's renderer (the torso here,
slot 0 the body or face, slot 1 the eyes) and the rig of the head. The renderer draws the person's
skinned model (content/models/orang_WHO.glb, made by tools/art/models_people.py from the builds and
dress below), whose joints are the scene objects the poses turn: the torso itself, the shoulders and
elbows under it, the hips and knees on the character, and the head under the rig, so that the rig
turns it when it follows the player. The model's surfaces wear the look the game swaps into the
renderer's slots, so a fade or a revenge look covers the whole person.

A pose is a table of joint rotations (degrees, the engine's yaw-pitch-roll order) and the torso's
place, over the figure standing straight with its arms at its sides. Each aksi value the game sets
becomes prepared moves named "aksi:N" on every joint any pose turns, so a change of pose blends from
wherever the figure is into the whole of the next pose; a walk swings the limbs on from there.
Conventions of the figure (it faces +z): a negative x turn swings a limb forward, a positive z turn
swings it to the figure's right (+x); a positive x turn on the torso or the head leans it forward.
"""

import math
from dataclasses import dataclass, field

from world_common import renderer, pose_tween

BLEND = 0.25        # seconds a change of pose takes
NECK = 0.04         # gap between the top of the torso and the rig at the base of the head



@dataclass
class Build:
    """A person's proportions in metres."""
    torso: float            # hips to shoulders
    shoulders: float        # half the shoulder width
    hips: float             # half the hip width
    depth: float            # front to back of the torso
    upper_arm: float
    forearm: float
    thigh: float
    shin: float
    head: float             # head radius
    limb: float             # thickness of arms and legs
    hair: str = "short"     # "short", "long" or "bun"
    hair_material: str = "m_rambut_hitam"
    skin: str = ""          # own skin of head and hands while solid ("" wears the body look)

    @property
    def leg(self):
        return self.thigh + self.shin + self.limb * 0.6


@dataclass
class Look:
    """What the game swaps: the renderer's two slots, and the faces that show extra parts."""
    materials: list
    gaping: list = field(default_factory=list)      # slot 0 materials with the mouth wide open
    eyes_shut: list = field(default_factory=list)   # slot 0 materials with the eyes closed


@dataclass
class Dress:
    """What a person wears over the skin: each entry is "slot_0" (the look the game swaps in) or a
    material of its own, kept while the look is solid and given up for the look while it is
    see-through."""
    skin: str = "slot_0"
    clothes: str = "slot_0"     # the top, and the skirt of a dress
    legs: str = ""              # trousers ("" the clothes' own)
    shoes: str = "slot_0"
    sleeve: int = 1             # 0 sleeveless, 1 to the elbow, 2 to the wrist
    skirt: float = 0.0          # length of a skirt or a dress's fall from the waist, metres (0: none)
    covered: float = 1.0        # share of the leg, from the hip, the trousers cover
    waist: float = 1.0          # the waist's width against the shoulders' (a woman's narrower)
    bust: float = 0.0           # how much fuller the chest is than the back


@dataclass
class Figure:
    """Everything the art tools need of a person: build, dress, look and the scene's joint names."""
    who: str
    build: Build
    dress: Dress
    look: Look
    names: dict


# ---- small maths: the engine's rotation order, y * x * z ----

def _rot(deg, v):
    x, y, z = (math.radians(a) for a in deg)
    vx, vy, vz = v
    # about z
    vx, vy = vx * math.cos(z) - vy * math.sin(z), vx * math.sin(z) + vy * math.cos(z)
    # about x
    vy, vz = vy * math.cos(x) - vz * math.sin(x), vy * math.sin(x) + vz * math.cos(x)
    # about y
    vx, vz = vx * math.cos(y) + vz * math.sin(y), -vx * math.sin(y) + vz * math.cos(y)
    return (vx, vy, vz)


def _add(a, b):
    return tuple(p + q for p, q in zip(a, b))


# ---- poses ----

def neutral(p):
    """The figure standing, arms a little away from the body: the base every pose overrides."""
    return {"hip_at": (0.0, p.leg, 0.0), "torso": (0, 0, 0),
            "lengan_kiri": (0, 0, -6), "lengan_kanan": (0, 0, 6), "siku_kiri": (-8, 0, 0), "siku_kanan": (-8, 0, 0),
            "paha_kiri": (0, 0, 0), "paha_kanan": (0, 0, 0), "lutut_kiri": (0, 0, 0), "lutut_kanan": (0, 0, 0),
            "kepala": (0, 0, 0)}


def _pose(p, base, joints):
    out = neutral(p)
    out.update(base)
    out.update(joints)
    return out


def standing(p, lean=0.0, **joints):
    """On her feet, the upper body leaning `lean` degrees forward from the hips."""
    return _pose(p, {"torso": (lean, 0, 0)}, joints)


def seated(p, seat, lean=0.0, back=0.0, **joints):
    """Sitting on a seat `seat` m high, `back` m behind the figure's origin: thighs forward, shins down."""
    return _pose(p, {"hip_at": (0.0, seat + p.limb / 2, -back), "torso": (lean, 0, 0),
                     "paha_kiri": (-84, 0, -3), "paha_kanan": (-84, 0, 3),
                     "lutut_kiri": (84, 0, 0), "lutut_kanan": (84, 0, 0)}, joints)


def crouched(p, lean=35.0, **joints):
    """On the knees, thighs upright, shins flat behind, the body bent forward from the hips."""
    return _pose(p, {"hip_at": (0.0, p.thigh + p.limb / 2, 0.0), "torso": (lean, 0, 0),
                     "paha_kiri": (-4, 0, -6), "paha_kanan": (-4, 0, 6),
                     "lutut_kiri": (85, 0, 0), "lutut_kanan": (85, 0, 0)}, joints)


def on_the_floor(p, lean=20.0, **joints):
    """Sitting on the floor with the legs out in front."""
    return _pose(p, {"hip_at": (0.0, p.limb * 0.6, 0.0), "torso": (lean, 0, 0),
                     "paha_kiri": (-84, 0, -5), "paha_kanan": (-84, 0, 5)}, joints)


def lying_back(p, height, hips_z=0.0, **joints):
    """On the back along the figure's z, the head toward -z, the hips `height` m up and at `hips_z`."""
    return _pose(p, {"hip_at": (0.0, height + p.depth / 2, hips_z), "torso": (-88, 0, 0),
                     "paha_kiri": (-88, 0, 0), "paha_kanan": (-88, 0, 0),
                     "lengan_kiri": (0, 0, -4), "lengan_kanan": (0, 0, 4), "siku_kiri": (0, 0, 0),
                     "siku_kanan": (0, 0, 0)}, joints)


def walking(p, step, period, lean=4.0, **joints):
    """On the move: each leg strides `step` degrees either way, the knee bending as the leg swings
    through, the arms swinging against the legs, one whole stride (two steps) every `period` seconds."""
    knee = step * 0.45
    the_pose = standing(p, lean=lean, siku_kiri=(-15, 0, 0), siku_kanan=(-15, 0, 0), lutut_kiri=(knee, 0, 0),
                        lutut_kanan=(knee, 0, 0), **joints)
    the_pose["swing"] = {
        "paha_kiri": ((step, 0, 0), 0), "paha_kanan": ((step, 0, 0), 180),
        "lutut_kiri": ((knee, 0, 0), 270), "lutut_kanan": ((knee, 0, 0), 90),
        "lengan_kiri": ((step * 0.7, 0, 0), 180), "lengan_kanan": ((step * 0.7, 0, 0), 0),
    }
    the_pose["period"] = period
    return the_pose


def stride(step=24.0):
    """The limbs of a step: one leg forward, the other back, the arms swinging against the legs."""
    return {"paha_kiri": (-step, 0, 0), "paha_kanan": (step * 0.7, 0, 0), "lutut_kanan": (step * 0.9, 0, 0),
            "lengan_kiri": (step * 0.8, 0, -5), "lengan_kanan": (-step * 0.8, 0, 5),
            "siku_kiri": (-10, 0, 0), "siku_kanan": (-25, 0, 0)}


def torso_centre(p, the_pose):
    return _add(the_pose["hip_at"], _rot(the_pose["torso"], (0, p.torso / 2, 0)))


def rig_place(p, the_pose):
    """Where the rig (the base of the head) sits for a pose: on top of the torso, turned with it."""
    return _add(the_pose["hip_at"], _rot(the_pose["torso"], (0, p.torso + NECK, 0)))


def hip_place(p, the_pose, sx):
    return _add(the_pose["hip_at"], (sx * p.hips, 0, 0))


# ---- building ----

def model_name(who):
    """The skinned model of a person: content/models/orang_WHO.glb, made by tools/art."""
    return f"orang_{who}"


def joint_names(who, renderer_name):
    """{joint key: scene object} of a figure: the torso is the character's renderer itself."""
    names = {"torso": renderer_name, "kepala": f"{who}_kepala"}
    for limb in ("lengan", "siku", "paha", "lutut"):
        for side in ("kiri", "kanan"):
            names[f"{limb}_{side}"] = f"{who}_{limb}_{side}"
    return names


def shoulder_place(p, sx):
    """A shoulder on the torso, from the torso's centre."""
    return (sx * (p.shoulders - p.limb * 0.3), p.torso / 2 - 0.04, 0)


def bind_joints(p, names):
    """[(key, scene name, place)] of every joint in the bind pose: the figure standing straight, every
    joint unturned, places in the character's own frame. The art tools build the skin in this pose;
    the scene's joints stand so when each pose's turns are zero."""
    the_pose = neutral(p)
    centre = torso_centre(p, {**the_pose, "torso": (0, 0, 0)})
    places = {"torso": centre, "kepala": _add((0.0, p.leg, 0.0), (0, p.torso + NECK, 0))}
    for side, sx in (("kiri", -1), ("kanan", 1)):
        shoulder = _add(centre, shoulder_place(p, sx))
        places[f"lengan_{side}"] = shoulder
        places[f"siku_{side}"] = _add(shoulder, (0, -p.upper_arm, 0))
        hip = (sx * p.hips, p.leg, 0.0)
        places[f"paha_{side}"] = hip
        places[f"lutut_{side}"] = _add(hip, (0, -p.thigh, 0))
    return [(key, names[key], places[key]) for key in sorted(names)]


def torso(b, parent, name, who, p, look, poses, start, layer="Default"):
    """The character's renderer: the person's skinned model, on the torso, which carries the arms.
    Returns its handle."""
    first = poses[start]
    t = b.obj(name, parent, pos=torso_centre(p, first), rot=first["torso"], layer=layer, components=[
        renderer(model_name(who), (1, 1, 1), look.materials, skinned=True)])
    for value, the_pose in sorted(poses.items()):
        t.add(pose_tween(value, "position", torso_centre(p, the_pose), BLEND))
        t.add(pose_tween(value, "rotation", the_pose["torso"], BLEND))
    for side, sx in (("kiri", -1), ("kanan", 1)):
        shoulder = _limb_joint(b, t, f"lengan_{side}", who, shoulder_place(p, sx), poses, start, layer)
        _limb_joint(b, shoulder, f"siku_{side}", who, (0, -p.upper_arm, 0), poses, start, layer)
    return t


def legs(b, root, who, p, poses, start, layer="Default"):
    """The legs' joints, on the character itself so that the upper body bends at the hips without them."""
    for side, sx in (("kiri", -1), ("kanan", 1)):
        hip = _limb_joint(b, root, f"paha_{side}", who, hip_place(p, poses[start], sx), poses, start, layer)
        for value, the_pose in sorted(poses.items()):
            hip.add(pose_tween(value, "position", hip_place(p, the_pose, sx), BLEND))
        _limb_joint(b, hip, f"lutut_{side}", who, (0, -p.thigh, 0), poses, start, layer)


def _limb_joint(b, parent, key, who, pos, poses, start, layer):
    j = b.obj(f"{who}_{key}", parent, pos=pos, rot=poses[start][key], layer=layer)
    for value, the_pose in sorted(poses.items()):
        swing = the_pose.get("swing", {}).get(key)
        j.add(pose_tween(value, "rotation", the_pose[key], BLEND,
                         swing=(swing[0], swing[1], the_pose["period"]) if swing else None))
    return j


def head(b, rig_obj, who, p, poses, start, layer="Default"):
    """The head's joint under the rig, which turns it toward the player over the pose's own turn."""
    for value, the_pose in sorted(poses.items()):
        rig_obj.add(pose_tween(value, "position", rig_place(p, the_pose), BLEND))
    k = b.obj(f"{who}_kepala", rig_obj, rot=poses[start]["kepala"], layer=layer)
    for value, the_pose in sorted(poses.items()):
        k.add(pose_tween(value, "rotation", the_pose["kepala"], BLEND))
    return k
