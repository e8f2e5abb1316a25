"""The ward's people as smooth skinned meshes, one model for each (content/models/orang_WHO.glb).

Each figure is grown from the build, dress and joints tools/ward gives it (world_characters.FIGURES):
the torso, the arms and the legs are cages of rings lofted along the bones, smoothed by Blender's
subdivision modifier, and the head is a shaped skull with its face, ears, eyes, eyelids, mouth and
hair. Every vertex is weighted to the scene objects the poses turn (the torso's renderer, the
shoulders, elbows, hips and knees, the head under the rig): the game moves those objects, and the
renderer moves the skin with them. The bind pose is the figure standing straight with every joint
unturned, the character's own frame its origin.

The material of each surface follows the person's dress: the skin, the clothes and the hair wear the
renderer's slot 0 or a material of their own (kept while the look is solid), the eyes slot 1, the
mouth and the closed eyelids are drawn only with the faces that call for them.
"""

import math

import bmesh
import bpy
import numpy as np

from glb_writer import GlbWriter


# ---- rings lofted along a chain ----

def _ring(centre, rx, rz, segments, squash=1.0):
    """A horizontal ellipse (scene frame: x right, z forward) round a centre, counter-clockwise seen
    from above."""
    out = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        out.append((centre[0] + rx * math.cos(a), centre[1], centre[2] + rz * math.sin(a) * squash))
    return out


def _frame(direction):
    """Two unit vectors across a direction, steady for bones that hang down or reach forward."""
    d = np.asarray(direction, float)
    d /= np.linalg.norm(d)
    up = np.array([0.0, 0.0, 1.0]) if abs(d[2]) < 0.9 else np.array([0.0, 1.0, 0.0])
    a = np.cross(up, d)
    a /= np.linalg.norm(a)
    b = np.cross(d, a)
    return a, b


def _loft(stations, segments, caps=(0.6, 0.6)):
    """A closed tube through stations [(centre, direction, radius across a, radius across b)],
    capped at both ends by a point, as far beyond the end ring as caps says of its radius (a flat cap
    buried in the body, a round one at a fingertip). Returns (vertices, quads and triangles)."""
    verts, faces = [], []
    for centre, direction, ra, rb in stations:
        a, b = _frame(direction)
        for i in range(segments):
            t = 2 * math.pi * i / segments
            verts.append(tuple(np.asarray(centre) + a * ra * math.cos(t) + b * rb * math.sin(t)))
    n = len(stations)
    for s in range(n - 1):
        for i in range(segments):
            j = (i + 1) % segments
            faces.append((s * segments + i, s * segments + j, (s + 1) * segments + j, (s + 1) * segments + i))
    first = stations[0]
    last = stations[-1]
    d0 = np.asarray(first[1], float) / np.linalg.norm(first[1])
    d1 = np.asarray(last[1], float) / np.linalg.norm(last[1])
    verts.append(tuple(np.asarray(first[0]) - d0 * min(first[2], first[3]) * caps[0]))
    bottom = len(verts) - 1
    verts.append(tuple(np.asarray(last[0]) + d1 * min(last[2], last[3]) * caps[1]))
    top = len(verts) - 1
    for i in range(segments):
        j = (i + 1) % segments
        faces.append((j, i, bottom))
        faces.append(((n - 1) * segments + i, (n - 1) * segments + j, top))
    return verts, faces


def _ellipsoid(centre, radii, rings=8, segments=14, shape=None):
    """A closed ellipsoid, optionally reshaped point by point by shape(x, y, z) -> (x, y, z) on the unit
    sphere before it is scaled."""
    verts, faces = [], []
    for r in range(1, rings):
        phi = math.pi * r / rings
        for s in range(segments):
            theta = 2 * math.pi * s / segments
            p = (math.sin(phi) * math.cos(theta), -math.cos(phi), math.sin(phi) * math.sin(theta))
            if shape:
                p = shape(*p)
            verts.append((centre[0] + p[0] * radii[0], centre[1] + p[1] * radii[1], centre[2] + p[2] * radii[2]))
    for r in range(rings - 2):
        for s in range(segments):
            t = (s + 1) % segments
            faces.append((r * segments + s, (r + 1) * segments + s, (r + 1) * segments + t, r * segments + t))
    low = shape(0, -1, 0) if shape else (0, -1, 0)
    high = shape(0, 1, 0) if shape else (0, 1, 0)
    verts.append((centre[0] + low[0] * radii[0], centre[1] + low[1] * radii[1], centre[2] + low[2] * radii[2]))
    verts.append((centre[0] + high[0] * radii[0], centre[1] + high[1] * radii[1], centre[2] + high[2] * radii[2]))
    bottom, top = len(verts) - 2, len(verts) - 1
    last = (rings - 2) * segments
    for s in range(segments):
        t = (s + 1) % segments
        faces.append((bottom, s, t))
        faces.append((top, last + t, last + s))
    return verts, faces


# ---- Blender: smooth a cage, read back triangles and normals ----

def _smoothed(verts, faces, levels):
    """The cage subdivided `levels` times by Blender's Catmull-Clark modifier: (positions, normals,
    triangles), each triangle counter-clockwise round its outward normal (scene frame numbers)."""
    mesh = bpy.data.meshes.new("cage")
    mesh.from_pydata(verts, [], faces)
    mesh.validate()
    obj = bpy.data.objects.new("cage", mesh)
    bpy.context.scene.collection.objects.link(obj)
    mod = obj.modifiers.new("subdivide", "SUBSURF")
    mod.levels = levels
    mod.render_levels = levels
    smooth = bpy.data.meshes.new_from_object(obj.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    bpy.data.objects.remove(obj)
    bpy.data.meshes.remove(mesh)
    bm = bmesh.new()
    bm.from_mesh(smooth)
    bpy.data.meshes.remove(smooth)
    bmesh.ops.triangulate(bm, faces=bm.faces[:])
    bm.normal_update()
    bm.verts.index_update()
    bm.verts.ensure_lookup_table()
    positions = np.array([tuple(v.co) for v in bm.verts], float)
    normals = np.array([tuple(v.normal) for v in bm.verts], float)
    triangles = np.array([[v.index for v in f.verts] for f in bm.faces], int)
    bm.free()
    # A cage wound the other way round turns its normals inward: turn it out.
    if np.mean(np.sum((positions - positions.mean(axis=0)) * normals, axis=1)) < 0:
        normals = -normals
        triangles = triangles[:, [0, 2, 1]]
    return positions, normals, triangles


class Body:
    """The surfaces of one figure being built: per material, positions, normals, weights, triangles."""

    def __init__(self, joints):
        self.joints = joints          # [(key, scene name, bind place)]
        self.index = {key: i for i, (key, _, _) in enumerate(joints)}
        self.surfaces = {}            # material json -> lists

    def add(self, material, positions, normals, triangles, weigh):
        """Adds a smoothed piece; weigh(position) gives [(joint key, weight)] for each vertex."""
        key = tuple(sorted((k, str(v)) for k, v in material.items()))
        entry = self.surfaces.setdefault(key, [material, [], [], [], [], []])
        base = sum(len(p) for p in entry[1])
        entry[1].append(positions)
        entry[2].append(normals)
        ids, ws = [], []
        for p in positions:
            pairs = sorted(weigh(p), key=lambda kw: -kw[1])[:4]
            total = sum(w for _, w in pairs)
            row_i = [self.index[k] for k, _ in pairs] + [0] * (4 - len(pairs))
            row_w = [w / total for _, w in pairs] + [0.0] * (4 - len(pairs))
            ids.append(row_i)
            ws.append(row_w)
        entry[3].append(np.array(ids, int))
        entry[4].append(np.array(ws, float))
        entry[5].append(triangles + base)

    def write(self, path):
        surfaces = []
        for _, (material, ps, ns, js, ws, ts) in sorted(self.surfaces.items(), key=lambda kv: kv[0]):
            p = np.concatenate(ps)
            n = np.concatenate(ns)
            # Scene frame to glTF's: z turns round, and with it each triangle's winding.
            p[:, 2] *= -1
            n[:, 2] *= -1
            t = np.concatenate(ts)[:, [0, 2, 1]]
            surfaces.append((material, p, n, np.concatenate(js), np.concatenate(ws), t))
        joints = []
        for _, name, place in self.joints:
            m = np.eye(4)
            m[0, 3], m[1, 3], m[2, 3] = place[0], place[1], -place[2]
            joints.append((name, m))
        GlbWriter().write(path, surfaces, joints)


def _material(name, slot=None, own_when_solid=False, shown_with=()):
    """A surface's material: "slot_N" always wears slot N; an own name may follow a slot too."""
    m = {"name": name}
    extras = {}
    if slot is not None and not name.startswith("slot_"):
        extras["slot"] = slot
    if own_when_solid:
        extras["own_when_solid"] = True
    if shown_with:
        extras["shown_with"] = ",".join(shown_with)
    if extras:
        m["extras"] = extras
    return m


def _wear(what):
    """A dress entry ("slot_0" or a material name) as a material that follows slot 0."""
    return _material("slot_0") if what == "slot_0" else _material(what, slot=0, own_when_solid=True)


def _along(p, a, b):
    """Where p lies along the segment a-b: 0 at a, 1 at b (not clamped)."""
    a, b, p = np.asarray(a), np.asarray(b), np.asarray(p)
    d = b - a
    return float(np.dot(p - a, d) / np.dot(d, d))


def _blend(t, at, width):
    """0 before at - width, 1 after at + width, smooth between."""
    x = min(max((t - (at - width)) / (2 * width), 0.0), 1.0)
    return x * x * (3 - 2 * x)


# ---- the figure ----

def build_figure(fig, path):
    from world_figure import bind_joints

    p = fig.build
    joints = bind_joints(p, fig.names)
    place = {key: np.array(at, float) for key, _, at in joints}
    body = Body(joints)
    dress = fig.dress
    skin = _wear(dress.skin)
    clothes = _wear(dress.clothes)
    # One level of smoothing: round enough at the sizes a person is seen, and a phone's budget.
    levels = 1

    # The torso: hips, waist, chest and shoulders, the clothes over it; the neck's base on top.
    leg = p.leg
    hips_y = leg - p.limb * 0.2
    top = leg + p.torso
    sw, hw, d = p.shoulders, p.hips, p.depth / 2
    thigh = hw * 0.5 + p.limb * 0.15
    stations = [
        ((0, hips_y - 0.07, 0), (0, 1, 0), hw * 0.8, d * 0.9),
        ((0, hips_y - 0.02, 0), (0, 1, 0), hw + thigh * 0.6, d * 1.05),
        ((0, leg + p.torso * 0.22, 0), (0, 1, 0), hw + p.limb * 0.3, d * 0.95),
        ((0, leg + p.torso * 0.45, 0), (0, 1, 0), sw * 0.78 * dress.waist, d * 0.85),
        ((0, leg + p.torso * 0.72, 0), (0, 1, 0), sw * 0.92, d * (1.0 + dress.bust)),
        ((0, top - 0.03, 0), (0, 1, 0), sw * 0.95, d * 0.8),
        ((0, top + 0.015, 0), (0, 1, 0), sw * 0.45, d * 0.5),
    ]
    v, f = _loft(stations, 10, caps=(0.3, 0.6))
    pos, nor, tri = _smoothed(v, f, levels)
    # Trousers come up over the hips to the belt; a top or a dress covers the rest.
    belt = leg + p.torso * 0.12 if dress.legs and dress.skirt <= 0 else -1.0
    _add_split(body, pos, nor, tri, lambda q: [("torso", 1.0)], lambda q: q[1] > belt, clothes, _wear(dress.legs or dress.clothes))

    # The skirt of a dress, hanging from the waist, moving with the thighs below it.
    if dress.skirt > 0:
        length = dress.skirt
        ring_y = [leg + p.torso * 0.2, leg - length * 0.35, leg - length * 0.7, leg - length]
        # From the waist's own width, flaring toward the hem.
        stations = [((0, y, 0), (0, -1, 0), hw + p.limb * (0.3 + 0.55 * i), d * (0.95 + 0.35 * i))
                    for i, y in enumerate(ring_y)]
        v, f = _loft(stations, 14)
        pos, nor, tri = _smoothed(v, f, 1)
        hip_y = leg

        def skirt_weights(q):
            down = min(max((hip_y + 0.05 - q[1]) / max(length, 0.1), 0.0), 1.0)
            side = 0.5 + 0.5 * math.tanh(q[0] / 0.05)
            return [("torso", 1.0 - down + 1e-3), ("paha_kanan", down * side + 1e-4),
                    ("paha_kiri", down * (1 - side) + 1e-4)]
        body.add(clothes, pos, nor, tri, skirt_weights)

    # The arms: a sleeve over the upper arm (and the forearm, as far as the dress says), the hand.
    for side, sx in (("kiri", -1), ("kanan", 1)):
        shoulder, elbow = place[f"lengan_{side}"], place[f"siku_{side}"]
        wrist = elbow + np.array([0, -p.forearm, 0])
        down = np.array([0, -1.0, 0])
        r = p.limb * 0.56
        sleeve_end = dress.sleeve          # 0: sleeveless, 1: to the elbow, 2: to the wrist
        # The top of the arm starts inside the shoulder, so the torso's curve runs on into it.
        arm = [
            (shoulder + np.array([-sx * 0.015, 0.0, 0]), down, r * 1.15, r * 1.15),
            (shoulder + np.array([0, -p.upper_arm * 0.3, 0]), down, r * 1.05, r * 1.05),
            (elbow + np.array([0, p.upper_arm * 0.12, 0]), down, r * 0.9, r * 0.85),
            (elbow, down, r * 0.85, r * 0.8),
            (elbow + np.array([0, -p.forearm * 0.35, 0]), down, r * 0.85, r * 0.78),
            (wrist, down, r * 0.6, r * 0.5),
        ]
        v, f = _loft(arm, 8, caps=(0.25, 0.6))
        pos, nor, tri = _smoothed(v, f, levels)

        def arm_weights(q, shoulder=shoulder, elbow=elbow, side=side):
            t = _along(q, shoulder, elbow)
            k = _blend(t, 1.0, 0.12)
            return [(f"lengan_{side}", 1.0 - k + 1e-4), (f"siku_{side}", k + 1e-4)]
        # The sleeve's end by height along the arm: above it the clothes, below it the skin.
        cut_y = {0: shoulder[1] - 0.03, 1: elbow[1] + 0.02, 2: wrist[1] + 0.03}[sleeve_end]
        _add_split(body, pos, nor, tri, arm_weights, lambda q: q[1] > cut_y, clothes, skin)
        # The hand: a palm and the fingers held together, the thumb along them.
        hand = [
            (wrist + np.array([0, 0.01, 0]), down, r * 0.55, r * 0.45),
            (wrist + np.array([0, -0.04, 0]), down, r * 0.95, r * 0.4),
            (wrist + np.array([0, -0.085, 0.005]), down, r * 0.9, r * 0.32),
            (wrist + np.array([0, -0.13, 0.012]), down, r * 0.6, r * 0.26),
        ]
        v, f = _loft(hand, 8)
        pos, nor, tri = _smoothed(v, f, 1)
        body.add(skin, pos, nor, tri, lambda q, side=side: [(f"siku_{side}", 1.0)])

    # The legs: the thigh, the knee, the calf and the foot; trousers or bare legs under a skirt.
    for side, sx in (("kiri", -1), ("kanan", 1)):
        hip, knee = place[f"paha_{side}"], place[f"lutut_{side}"]
        ankle = knee + np.array([0, -p.shin, 0])
        down = np.array([0, -1.0, 0])
        r = p.limb / 2
        # The thigh as thick as the hips make it, buried in the pelvis at its top; the calf behind.
        thick = p.hips * 0.5 + r * 0.3
        leg_rings = [
            (hip + np.array([-sx * 0.01, 0.07, 0]), down, thick, thick * 0.95),
            (hip + np.array([0, -p.thigh * 0.3, 0]), down, thick * 0.92, thick * 0.92),
            (knee + np.array([0, p.thigh * 0.15, 0]), down, thick * 0.62, thick * 0.62),
            (knee, down, thick * 0.55, thick * 0.58),
            (knee + np.array([0, -p.shin * 0.3, -0.01]), down, thick * 0.6, thick * 0.66),
            (ankle + np.array([0, 0.05, 0]), down, thick * 0.34, thick * 0.36),
        ]
        v, f = _loft(leg_rings, 8, caps=(0.25, 0.6))
        pos, nor, tri = _smoothed(v, f, levels)

        def leg_weights(q, hip=hip, knee=knee, side=side):
            t = _along(q, hip, knee)
            k = _blend(t, 1.0, 0.1)
            return [(f"paha_{side}", 1.0 - k + 1e-4), (f"lutut_{side}", k + 1e-4)]
        # Trousers as far down the leg as the dress covers it; under a skirt the leg is bare.
        trousers = _wear(dress.legs) if dress.legs else clothes
        reach = 0.0 if dress.skirt > 0 else dress.covered
        cover_to = hip[1] + 0.05 - reach * (p.thigh + p.shin + 0.05)
        _add_split(body, pos, nor, tri, leg_weights, lambda q, cover_to=cover_to: q[1] > cover_to, trousers, skin)
        length = p.shin * 0.5
        foot = [
            (ankle + np.array([0, 0.0, -length * 0.15]), (0, 0, 1), thick * 0.38, thick * 0.34),
            (ankle + np.array([0, -0.03, length * 0.2]), (0, 0, 1), thick * 0.46, thick * 0.3),
            (ankle + np.array([0, -0.045, length * 0.55]), (0, 0, 1), thick * 0.45, thick * 0.22),
            (ankle + np.array([0, -0.05, length * 0.8]), (0, 0, 1), thick * 0.36, thick * 0.17),
        ]
        v, f = _loft(foot, 8)
        pos, nor, tri = _smoothed(v, f, 1)
        body.add(_wear(dress.shoes), pos, nor, tri, lambda q, side=side: [(f"lutut_{side}", 1.0)])

    _head(body, fig, place["kepala"], levels)
    body.write(path)
    return sum(len(t) for s in body.surfaces.values() for t in s[5])


def _add_split(body, pos, nor, tri, weigh, covered, clothes, skin):
    """Adds a smoothed piece, its triangles wearing the clothes where covered(centre) and the skin
    elsewhere."""
    centres = pos[tri].mean(axis=1)
    mask = np.array([covered(c) for c in centres])
    for material, keep in ((clothes, mask), (skin, ~mask)):
        chosen = tri[keep]
        if len(chosen) == 0:
            continue
        used = np.unique(chosen)
        remap = -np.ones(len(pos), int)
        remap[used] = np.arange(len(used))
        body.add(material, pos[used], nor[used], remap[chosen], weigh)


def _head(body, fig, base, levels):
    """The head on the rig's joint: the skull with its jaw, nose, ears and neck in the skin, eyes,
    eyelids and mouth, the hair."""
    p, look, dress = fig.build, fig.look, fig.dress
    r = p.head
    skin = _wear(dress.skin)
    rigid = lambda q: [("kepala", 1.0)]   # noqa: E731
    cx, cy, cz = base[0], base[1], base[2]

    def skull_shape(x, y, z):
        # The jaw narrows toward the chin; the back of the head is fuller than the face.
        if y < 0:
            narrow = 1.0 - 0.22 * (-y) ** 1.5
            x *= narrow
            z *= 1.0 - 0.1 * (-y)
        if z < 0:
            z *= 1.08
        return (x, y, z)
    head_c = (cx, cy + r * 1.05, cz + r * 0.05)
    v, f = _ellipsoid(head_c, (r * 0.86, r * 1.1, r * 0.98), rings=8, segments=14, shape=skull_shape)
    pos, nor, tri = _smoothed(v, f, 1)
    body.add(skin, pos, nor, tri, rigid)
    # The neck, from inside the torso to under the jaw.
    v, f = _loft([((cx, cy - 0.05, cz - r * 0.1), (0, 1, 0), r * 0.42, r * 0.4),
                  ((cx, cy + r * 0.5, cz - r * 0.08), (0, 1, 0), r * 0.4, r * 0.38)], 10)
    pos, nor, tri = _smoothed(v, f, 1)
    body.add(skin, pos, nor, tri, lambda q: [("kepala", 0.7 + 0.3 * min(max((q[1] - cy) / 0.05, 0), 1)),
                                             ("torso", 0.3 * (1 - min(max((q[1] - cy) / 0.05, 0), 1)) + 1e-4)])
    face_z = cz + r * 0.05 + r * 0.98
    # The nose and the ears; these and the face's small parts are too small to need smoothing.
    v, f = _ellipsoid((cx, cy + r * 0.95, face_z - r * 0.04), (r * 0.1, r * 0.18, r * 0.14), rings=6, segments=8)
    pos, nor, tri = _smoothed(v, f, 0)
    body.add(skin, pos, nor, tri, rigid)
    for sx in (-1, 1):
        v, f = _ellipsoid((cx + sx * r * 0.86, cy + r * 1.05, cz + r * 0.02), (r * 0.08, r * 0.24, r * 0.16),
                          rings=6, segments=8)
        pos, nor, tri = _smoothed(v, f, 0)
        body.add(skin, pos, nor, tri, rigid)
    # The eyes (slot 1), the lids that close over them with the faces of shut eyes.
    eye_y = cy + r * 1.18
    for sx in (-1, 1):
        ex = cx + sx * r * 0.34
        v, f = _ellipsoid((ex, eye_y, face_z - r * 0.2), (r * 0.15, r * 0.1, r * 0.1), rings=6, segments=10)
        pos, nor, tri = _smoothed(v, f, 0)
        body.add(_material("slot_1"), pos, nor, tri, rigid)
        if look.eyes_shut:
            v, f = _ellipsoid((ex, eye_y, face_z - r * 0.19), (r * 0.17, r * 0.12, r * 0.105), rings=6,
                              segments=10)
            pos, nor, tri = _smoothed(v, f, 0)
            body.add(_material("slot_0", shown_with=look.eyes_shut), pos, nor, tri, rigid)
        # The brow above the eye, in the hair's colour.
        v, f = _ellipsoid((ex, eye_y + r * 0.2, face_z - r * 0.1), (r * 0.16, r * 0.03, r * 0.05), rings=4,
                          segments=8)
        pos, nor, tri = _smoothed(v, f, 0)
        body.add(_material(p.hair_material, slot=0, own_when_solid=True), pos, nor, tri, rigid)
    # The closed mouth's line; the scream's gaping mouth with the faces that gape.
    mouth = _material("m_mulut_dalam", slot=0, own_when_solid=True)
    v, f = _ellipsoid((cx, cy + r * 0.6, face_z - r * 0.14), (r * 0.22, r * 0.03, r * 0.06), rings=4, segments=8)
    pos, nor, tri = _smoothed(v, f, 0)
    body.add(mouth, pos, nor, tri, rigid)
    if look.gaping:
        v, f = _ellipsoid((cx, cy + r * 0.5, face_z - r * 0.12), (r * 0.24, r * 0.3, r * 0.1), rings=6, segments=10)
        pos, nor, tri = _smoothed(v, f, 0)
        body.add(_material("m_mulut_dalam", slot=0, own_when_solid=True, shown_with=look.gaping), pos, nor, tri,
                 rigid)
    # The hair: a cap over the skull, open over the face, and the long fall or the bun behind it.
    hair = _material(p.hair_material, slot=0, own_when_solid=True)

    def cap_shape(x, y, z):
        x, y, z = skull_shape(x, y, z)
        if z > 0.25 and y < 0.55:
            # The hairline: the front pulled back and up off the forehead and face.
            y = max(y, 0.55 + (z - 0.25) * 0.4)
            z = 0.25 + (z - 0.25) * 0.3
        if y < -0.2 and z > -0.4:
            y = -0.2
        return (x, y, z)
    v, f = _ellipsoid(head_c, (r * 0.93, r * 1.16, r * 1.05), rings=8, segments=14, shape=cap_shape)
    pos, nor, tri = _smoothed(v, f, 1)
    body.add(hair, pos, nor, tri, rigid)
    if p.hair == "long":
        v, f = _loft([((cx, cy + r * 1.5, cz - r * 0.55), (0, -1, 0), r * 0.8, r * 0.45),
                      ((cx, cy + r * 0.3, cz - r * 0.75), (0, -1, 0), r * 0.95, r * 0.38),
                      ((cx, cy - r * 1.4, cz - r * 0.8), (0, -1, 0), r * 1.05, r * 0.3),
                      ((cx, cy - r * 2.6, cz - r * 0.85), (0, -1, 0), r * 0.9, r * 0.22)], 12)
        pos, nor, tri = _smoothed(v, f, 1)

        def fall_weights(q):
            k = min(max((cy - q[1]) / (r * 2.0), 0.0), 1.0)
            return [("kepala", 1.0 - 0.7 * k), ("torso", 0.7 * k + 1e-4)]
        body.add(hair, pos, nor, tri, fall_weights)
    elif p.hair == "bun":
        v, f = _ellipsoid((cx, cy + r * 1.5, cz - r * 0.95), (r * 0.45, r * 0.42, r * 0.42), rings=8, segments=12)
        pos, nor, tri = _smoothed(v, f, 1)
        body.add(hair, pos, nor, tri, rigid)


def run(out_dir, wanted):
    """Writes every person's model the scenes name (orang_WHO); returns [(model name, triangles)]."""
    import os

    from world_characters import FIGURES
    from world_figure import model_name

    by_model = {model_name(who): fig for who, fig in FIGURES.items()}
    missing = [name for name in wanted if name not in by_model]
    if missing:
        raise ValueError(f"no person for the skinned models {', '.join(missing)}")
    done = []
    for name in sorted(wanted):
        for block in (bpy.data.meshes, bpy.data.objects):
            for item in list(block):
                block.remove(item)
        done.append((name, build_figure(by_model[name], os.path.join(out_dir, name + ".glb"))))
    return done
