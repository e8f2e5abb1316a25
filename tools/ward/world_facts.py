"""Facts of the ward that the game's behaviours rely on, checked on every generation.

Each check names what the game does with the object, so a failure says which night would break.
"""

import json
from pathlib import Path

from world_common import FL
from world_lobby import DESK_PROPS

# The look ray's table of what the nurse can look at and use, as the game exports it
# (build/velmora --dump-interactions > tools/ward/interactions.json; a test of the game keeps it so):
# rows matching a scene name exactly or as a contained part.
INTERACTIONS = json.loads((Path(__file__).parent / "interactions.json").read_text())
INTERACTION_NAMES = [r["name"] for r in INTERACTIONS if r["match"] == "exact"]
INTERACTION_PARTS = [r["name"] for r in INTERACTIONS if r["match"] == "contains"]

# Objects that behaviours look up by scene name: each must be the only active object of that name. The
# press finds what it acts on by name too: the table's whole names join these.
FOUND_BY_NAME = [
    "telepon", "monitor", "anak_kecil", "ibu", "bapak_1", "pintu_lift", "botol_infus_dan_selangnya",
    "Cube_deteksi_ruangan_obat", "Cube_penghenti", "nampan_obat", "nampan_infus", "Cube_dapat_sinyal",
    "Cube_penghalang_jalan_di_lift", "Cube_berbicara_saat_jadi_hantu",
] + INTERACTION_NAMES

# (object, child index, what the child must carry)
CHILD_PARTS = [
    ("ibu", 1, "Rig"), ("ibu", 3, "skin"),
    ("anak_kecil", 1, "skin"), ("anak_kecil", 2, "Rig"),
    ("bapak_1", 1, "skin"), ("bapak_1", 2, "Rig"),
    ("cewek_2", 0, "skin"),
    ("jarum_jam_dinding_mati", 0, "TweenAnimation"), ("jarum_jam_dinding_mati", 1, "TweenAnimation"),
]

# (object, component it needs, slots if a renderer)
PARTS = [
    ("telepon", "AudioSource", None), ("monitor", "MeshRenderer", 2), ("tombol_lift_dalam", "MeshRenderer", 1),
    ("elevator_sign", "MeshRenderer", 1), ("emergency_lamp", "MeshRenderer", 3), ("mesh_banner", "MeshRenderer", 2),
    ("tangan_dan_hp_suster", "MeshRenderer", 2), ("hp", "MeshRenderer", 1), ("keset", "MeshRenderer", 1),
    ("mesh_nenek", "MeshRenderer", 2), ("mesh_cewek_penunggu_nenek", "MeshRenderer", 1),
    ("tempat_tidur_kamar_kosong", "MeshRenderer", 1), ("tirai_panjang_kamar_kosong_1", "MeshRenderer", 1),
    ("tirai_panjang_kamar_kosong_2", "MeshRenderer", 1), ("mesh_lampu_atas_kamar_mandi", "MeshRenderer", 1),
    ("mesh_lampu_atas_kamar_kosong", "MeshRenderer", 1), ("ceritanya_lampu_lift", "MeshRenderer", 1),
    ("pintu_lift_1", "MeshRenderer", 1), ("pintu_lift_2", "MeshRenderer", 1),
    ("pintu_lift", "Animator", None), ("pintu_kamar_mawar", "Animator", None), ("pintu_kamar_mandi", "Animator", None),
    ("lampu_lift", "Light", None), ("lampu_lift", "Animator", None), ("badan_player", "Animator", None),
    ("nenek", "Animator", None), ("cewek", "Animator", None), ("cewek", "NavMeshAgent", None),
    ("bapak_1", "NavMeshAgent", None), ("cewek_2", "Animator", None), ("rig_head_nenek", "Rig", None),
    ("Capsule_deteksi_ibu_kamar_mandi", "CapsuleCollider", None), ("Cube_kepala_cewek_2", "BoxCollider", None),
    ("Cube_ngobrol_sama_cewek", "BoxCollider", None), ("player", "CharacterController", None),
    ("MainCamera_player", "Camera", None), ("nampan_obat", "RigidBody", None), ("nampan_infus", "RigidBody", None),
    ("jarum_jam", "TweenAnimation", None), ("jarum_menit", "TweenAnimation", None),
    ("Spark_tombol_lift", "ParticleSystem", None), ("Smoke_tombol_lift", "ParticleSystem", None),
    ("darah_ngocor", "ParticleSystem", None), ("lampu_emergency_nyala", "Light", None),
    # The epilogue turns these box colliders into triggers so the dead nurse walks through them.
    ("kursi_lobby", "BoxCollider", None), ("dispenser", "BoxCollider", None), ("kursi_roda", "BoxCollider", None),
    ("pintu_kamar_mawar", "BoxCollider", None), ("pintu_kamar_mandi", "BoxCollider", None),
    ("tempat_sampah", "BoxCollider", None), ("ngalangin_masuk", "BoxCollider", None),
    ("kusen_rs_melati_1", "BoxCollider", None), ("box_collider_meja_lobby", "BoxCollider", None),
]

# The game moves the first object to the second's local position: both must have the same parent.
PLACED_ON = [
    ("player", "lokasi_player_dalam_lift"), ("player", "lokasi_player_sudah_mati"),
    ("jejak_berdarah", "lok_jejak_darah"), ("lantai_kamar_mandi_berdarah", "lok_jejak_darah_kmr_mandi"),
    ("nampan_obat", "Cube_lokasi_nampan"), ("nampan_infus", "Cube_lokasi_nampan"),
    ("ibu", "Cube_lokasi_nampan"), ("anak_kecil", "Cube_lokasi_nampan"),
    ("ibu", "lokasi_ibu_di_kamar_mandi"), ("ibu", "lokasi_ibu_di_depan_lift"),
    ("ibu", "lokasi_ibu_di_depan_kamar_kosong"), ("ibu", "lok_ibu_duduk_di_kamar_kosong"),
    ("ibu", "lokasi_ibu_mau_balas_dendam"), ("anak_kecil", "lokasi_anak_lari_awal"),
    ("anak_kecil", "lokasi_anak_kecil_jumpscare_2"), ("anak_kecil", "lokasi_anak_kecil_mematung_maju"),
    ("anak_kecil", "lokasi_anak_kecil_tidur"), ("anak_kecil", "lokasi_anak_kecil_depan_kamar_kosong"),
    ("anak_kecil", "lokasi_anak_kecil_mau_balas_dendam"), ("cewek", "lokasi_cewek_depan_kamar_nenek"),
    ("cewek", "lokasi_cewek_depan_lobby"), ("cewek", "lokasi_cewek_menangis"),
    ("bapak_1", "lokasi_bapak_nutup_lift"), ("bapak_1", "lokasi_bapak_mau_balas_dendam"),
    ("bapak_1", "Cube_lok_bapak_tendang"), ("cewek_2", "lokasi_cewek2_mau_balas_dendam"),
    ("Cube_penghalang", "lok_penggelap_kamar_kosong"), ("nampan_di_meja_2", "nampan_di_meja_1"),
    ("cewek_2", "player"), ("bapak_1", "player"), ("anak_kecil", "player"), ("ibu", "player"),
] + [(name, f"lok_barang_di_meja_{i}") for i, (name, *_rest) in enumerate(DESK_PROPS, start=1)]

# Things whose tops lie in one plane, never seen together: the two trays (and their loads) wait on one
# marker inside the hatch, out of sight, and slide out one at a time.
NEVER_SEEN_TOGETHER = [("nampan_obat", "nampan_infus"), ("isi_nampan_obat", "isi_nampan_infus")]

# The child's lift-staging and the father's kick read positions in world space.
AT_ORIGIN = ["Skenario"]

# A walk-in box stops the nurse the moment her capsule touches it.
LIFT_NIGHT_RADIUS = 0.5     # her capsule on the lift night
NURSE_RADIUS = 0.3
EYE = FL + 1.6              # the height of her eyes
GHOST_TALK_REACH = 4.0      # the look's reach once the dead nurse's box has stopped her
ROOM_DATA_REACH = 1.5       # the look's reach from the daughter's room request to the end of the fifth night


def _components(o, type_name):
    return [c for c in o.components if c["type"] == type_name]


def _active_in_hierarchy(o):
    while o is not None:
        if not o.active:
            return False
        o = o.parent
    return True


def check_main(b):
    """Returns a list of problems in the main scene (empty when the ward is sound)."""
    problems = []
    by_name = {}
    for o in b.objects:
        by_name.setdefault(o.name, []).append(o)

    def one(name):
        found = by_name.get(name, [])
        if len(found) != 1:
            problems.append(f"{name}: expected exactly one object of that name, found {len(found)}")
            return None
        return found[0]

    for name in FOUND_BY_NAME:
        active = [o for o in by_name.get(name, []) if _active_in_hierarchy(o)]
        if not by_name.get(name):
            problems.append(f"{name}: looked up by name but missing")
        elif len(active) > 1:
            problems.append(f"{name}: looked up by name but {len(active)} objects of that name are active")

    # A press runs every row whose part a name contains, so a part stands for one thing the look ray
    # can hit (besides things the table names in full): a second one would run the first one's action.
    for part in INTERACTION_PARTS:
        hit = [o.name for o in b.objects
               if part in o.name and o.name not in INTERACTION_NAMES and o.layer != "Ignore Raycast"
               and any(c["type"] in ("BoxCollider", "CapsuleCollider") for c in o.components)]
        if not hit:
            problems.append(f"'{part}': the interaction row for names containing it matches nothing the "
                            f"look ray can hit")
        elif len(hit) > 1:
            problems.append(f"{', '.join(hit)}: the look ray can hit each and each name contains '{part}', "
                            f"so pressing on any of them runs the action of one thing")

    for name, index, part in CHILD_PARTS:
        o = one(name)
        if o is None:
            continue
        kids = o.children()
        if index >= len(kids):
            problems.append(f"{name}: needs a child {index}, has {len(kids)} children")
            continue
        kid = kids[index]
        if part == "skin":
            r = _components(kid, "MeshRenderer")
            if not r or not r[0].get("skinned") or len(r[0].get("materials", [])) < 2:
                problems.append(f"{name} child {index} ({kid.name}): needs a skinned renderer with two slots")
        elif not _components(kid, part):
            problems.append(f"{name} child {index} ({kid.name}): needs a {part}")

    for name, part, slots in PARTS:
        o = one(name)
        if o is None:
            continue
        found = _components(o, part)
        if not found:
            problems.append(f"{name}: needs a {part}")
        elif slots is not None and len(found[0].get("materials", [])) < slots:
            problems.append(f"{name}: its renderer needs at least {slots} material slots")

    for moved, place in PLACED_ON:
        a, m = one(moved), one(place)
        if a is not None and m is not None and a.parent is not m.parent:
            pa = a.parent.name if a.parent else "the scene root"
            pm = m.parent.name if m.parent else "the scene root"
            problems.append(f"{moved} is placed on {place}'s local position but their parents differ "
                            f"({pa} / {pm})")

    for name in AT_ORIGIN:
        o = one(name)
        if o is not None and (o.parent is not None or any(o.pos) or any(o.rot) or o.scale != (1, 1, 1)):
            problems.append(f"{name}: must sit at the origin of the scene, unrotated, unscaled")

    lift = one("lift")
    if lift is not None and (lift.parent is None or not _components(lift.parent, "Animator")):
        problems.append("lift: its parent must carry the lift's animator")
    short = one("tirai_pendek_kamar_kosong")
    room = one("kamar_kosong")
    if short is not None and short.parent is not room:
        problems.append("tirai_pendek_kamar_kosong: its parent must be kamar_kosong, which carries the "
                        "curtain conversation")
    talk = one("Cube_ngobrol_sama_cewek")
    if talk is not None and (talk.parent is None or talk.parent.name != "cewek"):
        problems.append("Cube_ngobrol_sama_cewek: must go where the daughter goes (a child of cewek)")

    problems += _lift_night_boxes(one("Cube_dapat_sinyal"), one("Cube_penghalang_jalan_di_lift"))
    problems += _ghost_talk_box(one("Cube_berbicara_saat_jadi_hantu"), one("cewek"), talk)
    problems += _daughter_in_the_lobby(one("lokasi_cewek_depan_lobby"), one("monitor"), one("meja_depan"), talk)
    return problems


def _box_z_range(o):
    size = _components(o, "BoxCollider")[0]["size"]
    return o.pos[2] - size[2] / 2, o.pos[2] + size[2] / 2


def _lift_night_boxes(signal, blocker):
    """Stopped by the signal spot on her way back from the doors, the nurse must stand clear of the
    blocker box that the call lays out between her and the doors later, or its scene starts at once,
    in the middle of the call's."""
    if signal is None or blocker is None:
        return []
    front = _box_z_range(signal)[1] + 2 * LIFT_NIGHT_RADIUS
    if front >= _box_z_range(blocker)[0]:
        return [f"Cube_dapat_sinyal: the nurse it stops reaches z {front:.2f}, into Cube_penghalang_jalan_di_lift"]
    return []


def _ghost_talk_box(box, daughter, talk):
    """Wherever the dead nurse touches her box, the daughter's talk box must be within the look's reach."""
    if box is None or daughter is None or talk is None:
        return []
    size = _components(box, "BoxCollider")[0]["size"]
    far = 0.0
    for sx in (-1, 1):
        for sz in (-1, 1):
            x = box.pos[0] + sx * (size[0] / 2 + NURSE_RADIUS)
            z = box.pos[2] + sz * (size[2] / 2 + NURSE_RADIUS)
            dy = EYE - (daughter.pos[1] + talk.pos[1])
            far = max(far, ((x - daughter.pos[0]) ** 2 + (z - daughter.pos[2]) ** 2 + dy ** 2) ** 0.5)
    if far > GHOST_TALK_REACH:
        return [f"Cube_berbicara_saat_jadi_hantu: the daughter can be {far:.2f} m away, beyond the reach "
                f"{GHOST_TALK_REACH} it gives"]
    return []


def _box(centre, collider):
    """The world extent of an unrotated box collider whose object sits at `centre`, per axis."""
    return [(c + o - n / 2, c + o + n / 2) for c, o, n in zip(centre, collider["center"], collider["size"])]


def _distance_to_box(point, box):
    return sum(max(lo - p, 0.0, p - hi) ** 2 for p, (lo, hi) in zip(point, box)) ** 0.5


def _daughter_in_the_lobby(place, monitor, desk, talk):
    """On the fifth night the daughter comes out to the lobby while the nurse is at the computer, which
    leaves the nurse unable to walk: from every place in front of the desk from which the monitor could
    be used, the daughter's talk box at her lobby place must be within the look's reach too."""
    if place is None or monitor is None or desk is None or talk is None:
        return []
    screen = _box(monitor.pos, _components(monitor, "BoxCollider")[0])
    front = _box(desk.pos, _components(desk, "BoxCollider")[0])[2][0]
    girl = _box([p + t for p, t in zip(place.pos, talk.pos)], _components(talk, "BoxCollider")[0])
    far = 0.0
    steps = 100
    for i in range(steps + 1):
        for k in range(steps + 1):
            x = 0.0 + NURSE_RADIUS + i * (8.0 - 2 * NURSE_RADIUS) / steps
            z = -4.0 + NURSE_RADIUS + k * (front - NURSE_RADIUS - (-4.0 + NURSE_RADIUS)) / steps
            if _distance_to_box((x, EYE, z), screen) <= ROOM_DATA_REACH:
                far = max(far, _distance_to_box((x, EYE, z), girl))
    if far > ROOM_DATA_REACH:
        return [f"lokasi_cewek_depan_lobby: from the computer the daughter can be {far:.2f} m away, beyond "
                f"the reach {ROOM_DATA_REACH} of the fifth night"]
    return []
