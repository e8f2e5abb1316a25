"""The ward's people as figures of primitives, and their poses.

A figure hangs off two objects the game already addresses: the character's renderer (the torso here,
slot 0 the body or face, slot 1 the eyes) and the rig of the head. The limbs hang under the torso;
the head, its face, eyes and hair sit under the rig, so that the rig turns them when it follows the
player. Every other part is a BodyPart of the torso's renderer: it wears the look the game swaps in
there, so a fade, a bloody or a revenge look covers the whole person.

A pose is a table of joint rotations (degrees, the engine's yaw-pitch-roll order) and the torso's
place, over the figure standing straight with its arms at its sides. Each aksi value the game sets
becomes prepared moves named "aksi:N" on every joint any pose turns, so a change of pose blends from
wherever the figure is into the whole of the next pose. Conventions of the figure (it faces +z): a
negative x turn swings a limb forward, a positive z turn swings it to the figure's right (+x); a
positive x turn on the torso or the head leans it forward.
"""

import math
from dataclasses import dataclass, field

from scene_builder import Ref, comp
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

def _part(b, parent, name, pos, mesh, size, materials, torso, slot=0, keep_own=False, shown_with=(),
          layer="Default", rot=(0, 0, 0)):
    keys = {"source": Ref(torso), "slot": slot}
    if keep_own:
        keys["keep_own_when_solid"] = True
    if shown_with:
        keys["shown_with"] = list(shown_with)
    return b.obj(name, parent, pos=pos, rot=rot, layer=layer, components=[
        renderer(mesh, size, materials), comp("BodyPart", **keys)])


def torso(b, parent, name, who, p, look, poses, start, layer="Default"):
    """The character's renderer, shaped as the torso and carrying the arms. Returns its handle."""
    first = poses[start]
    t = b.obj(name, parent, pos=torso_centre(p, first), rot=first["torso"], layer=layer, components=[
        renderer("capsule", (p.shoulders * 2, p.torso + p.depth * 0.4, p.depth), look.materials, skinned=True)])
    for value, the_pose in sorted(poses.items()):
        t.add(pose_tween(value, "position", torso_centre(p, the_pose), BLEND))
        t.add(pose_tween(value, "rotation", the_pose["torso"], BLEND))
    skin, own = _skin(p, look)
    for side, sx in (("kiri", -1), ("kanan", 1)):
        shoulder = _limb_joint(b, t, f"lengan_{side}", who, (sx * (p.shoulders - p.limb * 0.3), p.torso / 2 - 0.04, 0),
                               poses, start, layer)
        _part(b, shoulder, f"{who}_lengan_atas_{side}", (0, -p.upper_arm / 2, 0), "capsule",
              (p.limb, p.upper_arm, p.limb), [look.materials[0]], t, layer=layer)
        elbow = _limb_joint(b, shoulder, f"siku_{side}", who, (0, -p.upper_arm, 0), poses, start, layer)
        _part(b, elbow, f"{who}_lengan_bawah_{side}", (0, -p.forearm / 2, 0), "capsule",
              (p.limb * 0.9, p.forearm, p.limb * 0.9), [look.materials[0]], t, layer=layer)
        _part(b, elbow, f"{who}_telapak_{side}", (0, -p.forearm - 0.04, 0), "sphere",
              (p.limb * 0.9, 0.1, p.limb * 0.6), skin, t, keep_own=own, layer=layer)
    return t


def legs(b, root, who, p, look, poses, start, torso_obj, layer="Default"):
    """The legs, on the character itself so that the upper body bends at the hips without them."""
    for side, sx in (("kiri", -1), ("kanan", 1)):
        hip = _limb_joint(b, root, f"paha_{side}", who, hip_place(p, poses[start], sx), poses, start, layer)
        for value, the_pose in sorted(poses.items()):
            hip.add(pose_tween(value, "position", hip_place(p, the_pose, sx), BLEND))
        _part(b, hip, f"{who}_paha_{side}", (0, -p.thigh / 2, 0), "capsule",
              (p.limb * 1.25, p.thigh + p.limb * 0.4, p.limb * 1.25), [look.materials[0]], torso_obj, layer=layer)
        knee = _limb_joint(b, hip, f"lutut_{side}", who, (0, -p.thigh, 0), poses, start, layer)
        _part(b, knee, f"{who}_betis_{side}", (0, -p.shin / 2, 0), "capsule",
              (p.limb, p.shin + p.limb * 0.3, p.limb), [look.materials[0]], torso_obj, layer=layer)
        _part(b, knee, f"{who}_telapak_kaki_{side}", (0, -p.shin - p.limb * 0.25, 0.05), "cube",
              (p.limb * 0.9, p.limb * 0.5, 0.22), [look.materials[0]], torso_obj, layer=layer)


def _skin(p, look):
    """The material of bare skin and whether the part keeps it while the figure is solid."""
    return ([p.skin], True) if p.skin else ([look.materials[0]], False)


def _limb_joint(b, parent, key, who, pos, poses, start, layer):
    j = b.obj(f"{who}_{key}", parent, pos=pos, rot=poses[start][key], layer=layer)
    for value, the_pose in sorted(poses.items()):
        j.add(pose_tween(value, "rotation", the_pose[key], BLEND))
    return j


def head(b, rig_obj, who, p, look, poses, start, torso_obj, layer="Default"):
    """The head under the rig: the skull wearing slot 0 (or its own skin), eyes wearing slot 1, hair,
    and the mouth and eyelids the faces call for."""
    for value, the_pose in sorted(poses.items()):
        rig_obj.add(pose_tween(value, "position", rig_place(p, the_pose), BLEND))
    k = b.obj(f"{who}_kepala", rig_obj, rot=poses[start]["kepala"], layer=layer)
    for value, the_pose in sorted(poses.items()):
        k.add(pose_tween(value, "rotation", the_pose["kepala"], BLEND))
    r = p.head
    face, own = _skin(p, look)
    _part(b, k, f"{who}_leher", (0, 0.0, -0.01), "cylinder", (r * 0.7, 0.1, r * 0.7), face, torso_obj, keep_own=own,
          layer=layer)
    _part(b, k, f"{who}_tengkorak", (0, r, 0), "sphere", (r * 1.7, r * 2.1, r * 1.9), face, torso_obj, keep_own=own,
          layer=layer)
    for side, sx in (("kiri", -1), ("kanan", 1)):
        _part(b, k, f"{who}_mata_{side}", (sx * r * 0.36, r * 1.1, r * 0.86), "sphere", (r * 0.3, r * 0.22, r * 0.12),
              [look.materials[1]], torso_obj, slot=1, layer=layer)
        if look.eyes_shut:
            _part(b, k, f"{who}_kelopak_{side}", (sx * r * 0.36, r * 1.1, r * 0.9), "sphere",
                  (r * 0.36, r * 0.26, r * 0.12), [look.materials[0]], torso_obj, shown_with=look.eyes_shut,
                  layer=layer)
    _part(b, k, f"{who}_mulut", (0, r * 0.55, r * 0.88), "cube", (r * 0.4, r * 0.05, r * 0.06), ["m_mulut_dalam"],
          torso_obj, keep_own=True, layer=layer)
    if look.gaping:
        _part(b, k, f"{who}_mulut_menganga", (0, r * 0.5, r * 0.86), "sphere", (r * 0.5, r * 0.55, r * 0.16),
              ["m_mulut_dalam"], torso_obj, keep_own=True, shown_with=look.gaping, layer=layer)
    hair = [p.hair_material]
    _part(b, k, f"{who}_rambut", (0, r * 1.3, -r * 0.12), "sphere", (r * 1.85, r * 1.5, r * 2.0), hair, torso_obj,
          keep_own=True, layer=layer)
    if p.hair == "long":
        _part(b, k, f"{who}_rambut_panjang", (0, r * 0.2, -r * 0.6), "cube", (r * 1.8, r * 2.6, r * 0.5), hair,
              torso_obj, keep_own=True, layer=layer)
    elif p.hair == "bun":
        _part(b, k, f"{who}_sanggul", (0, r * 1.45, -r * 0.95), "sphere", (r * 0.9, r * 0.9, r * 0.9), hair,
              torso_obj, keep_own=True, layer=layer)
    return k
