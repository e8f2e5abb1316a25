"""Tops of the scene's boxes that lie in one plane: a depth buffer cannot tell such faces apart, so
where they overlap they show in flickering stripes as the view moves.

Two faces fight when they face the same way in the same plane and overlap with some area. Faces in
one plane that face each other (a book lying on a table: the book's underside and the table's top)
never show together and are not reported. Only the faces that look up are compared: a thing laid on
a surface (a folder on the desk, a shadow on a floor) is seen from above. Side and bottom faces in one
plane are everywhere in the ward where a wall stands on a floor or two walls meet, inside the wall,
where no eye reaches.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lighting"))

from ward_geometry import Affine, Box, SceneGeometry  # noqa: E402

BOX_MESHES = ("cube", "screen_box")
PLANE_SLACK = 1e-4      # metres: faces nearer than this to one plane are in it
SMALLEST_AREA = 1e-4    # square metres of overlap that show (a square centimetre)
UP = 0.999              # the least upward component of a face that looks up


def _faces(box):
    """(normal, offset along it, corners in order) of each face of an oriented box."""
    out = []
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        for side in (-1, 1):
            corners = []
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                local = [0.0, 0.0, 0.0]
                local[axis], local[u], local[v] = 0.5 * side, 0.5 * a, 0.5 * b
                corners.append(box.to_world(local))
            n = box.face_normal(axis, side)
            out.append((n, sum(n[i] * corners[0][i] for i in range(3)), corners))
    return out


def _area(polygon):
    return 0.5 * abs(sum(polygon[i][0] * polygon[i - 1][1] - polygon[i - 1][0] * polygon[i][1]
                         for i in range(len(polygon))))


def _counter_clockwise(polygon):
    signed = sum(polygon[i - 1][0] * polygon[i][1] - polygon[i][0] * polygon[i - 1][1]
                 for i in range(len(polygon)))
    return polygon if signed >= 0 else polygon[::-1]


def _clip(subject, clipper):
    """The part of the convex polygon `subject` inside the convex polygon `clipper` (both 2D)."""
    out = subject
    clipper = _counter_clockwise(clipper)
    for i in range(len(clipper)):
        a, b = clipper[i - 1], clipper[i]

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def meet(p, q):
            d1 = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
            d2 = (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])
            t = d1 / (d1 - d2)
            return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))

        points, out = out, []
        for j in range(len(points)):
            p, q = points[j - 1], points[j]
            if inside(q):
                if not inside(p):
                    out.append(meet(p, q))
                out.append(q)
            elif inside(p):
                out.append(meet(p, q))
        if not out:
            return []
    return out


def _visible(renderer, materials):
    names = renderer.get("materials", [])
    if not names:
        return True
    for name in names:
        m = materials.get(name, {})
        if m.get("color", (1, 1, 1, 1))[3] > 0 or any(m.get("emission", (0, 0, 0))):
            return True
    return False


def coplanar_tops(scene, materials, below, allowed=()):
    """One message for each two boxes of the scene (a scene file's dict) whose tops fight: of the boxes
    shown as the scene starts, the tops lower than `below` (the eyes that look down on them). `allowed`
    holds pairs of names that are never seen together."""
    geometry = SceneGeometry(scene)
    faces = []
    for obj in scene["objects"]:
        if not geometry.active_at_start(obj):
            continue
        for r in SceneGeometry.components(obj, "MeshRenderer"):
            if r.get("mesh", "cube") not in BOX_MESHES or not _visible(r, materials):
                continue
            size = r.get("size", (1, 1, 1))
            shape = Affine([[size[0], 0, 0], [0, size[1], 0], [0, 0, size[2]]], (0, 0, 0))
            box = Box(geometry.world(obj).then(shape))
            faces += [(obj, n, d, corners) for n, d, corners in _faces(box)]
    # Faces a little apart in height never fight: sorted by height, each meets only those just above.
    tops = sorted((face for face in faces if face[1][1] >= UP and face[2] < below), key=lambda face: face[2])
    problems, seen = [], set()
    for i, (a, n, d, corners_a) in enumerate(tops):
        flat_a = [(p[0], p[2]) for p in corners_a]
        for b, _, db, corners_b in tops[i + 1:]:
            if db - d > PLANE_SLACK:
                break
            pair = tuple(sorted((a["id"], b["id"])))
            names = {a["name"], b["name"]}
            if a["id"] == b["id"] or pair in seen or any(names == set(p) for p in allowed):
                continue
            overlap = _clip(flat_a, [(p[0], p[2]) for p in corners_b])
            if len(overlap) >= 3 and _area(overlap) > SMALLEST_AREA:
                seen.add(pair)
                problems.append(f"{a['name']} and {b['name']}: their tops lie in one plane at height {d:.3f} "
                                f"and overlap by {_area(overlap) * 1e4:.0f} cm2, so they flicker in stripes")
    return problems
