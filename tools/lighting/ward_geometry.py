"""The ward as the baker sees it: the scene file's objects placed in the world, its static boxes,
its lamps and the box colliders that cast shadows.

Placement follows the engine: an object's local matrix is translate * rotate * scale, the rotation
from Euler degrees as yaw, then pitch, then roll (Ry * Rx * Rz), and a primitive mesh fills the unit
box centred on its object, scaled by the renderer's size.
"""

import math

# The meshes whose bounding box is their shape, or close enough for light.
# Every static renderer is baked by the box it fills (a model's faces take the light of the box face
# they look along most), except the flat primitives, which have no box.
FLAT_MESHES = ("plane", "quad")


def _mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _mat_vec(m, v):
    return (m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2])


def _inverse(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    if abs(det) < 1e-12:
        raise ValueError("a box of no volume")
    inv = [[e * i - f * h, c * h - b * i, b * f - c * e],
           [f * g - d * i, a * i - c * g, c * d - a * f],
           [d * h - e * g, b * g - a * h, a * e - b * d]]
    return [[x / det for x in row] for row in inv]


def _rotation(degrees):
    x, y, z = (math.radians(d) for d in degrees)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]
    return _mat_mul(ry, _mat_mul(rx, rz))


class Affine:
    """x -> m x + t."""

    def __init__(self, m, t):
        self.m = m
        self.t = tuple(t)

    @staticmethod
    def identity():
        return Affine([[1, 0, 0], [0, 1, 0], [0, 0, 1]], (0.0, 0.0, 0.0))

    @staticmethod
    def local(position, rotation, scale):
        r = _rotation(rotation)
        m = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
        return Affine(m, position)

    def then(self, child):
        """This transform applied after the child's: parent.then(local) is the child's world."""
        m = _mat_mul(self.m, child.m)
        t = _mat_vec(self.m, child.t)
        return Affine(m, (t[0] + self.t[0], t[1] + self.t[1], t[2] + self.t[2]))

    def apply(self, p):
        v = _mat_vec(self.m, p)
        return (v[0] + self.t[0], v[1] + self.t[1], v[2] + self.t[2])

    def apply_vector(self, v):
        return _mat_vec(self.m, v)

    def origin(self):
        return self.t


class Box:
    """An oriented box: the unit box centred on the origin under an affine map."""

    def __init__(self, to_world):
        self.m = to_world.m
        self.t = to_world.t
        self.inv = _inverse(self.m)
        self.centre = self.t
        half = [0.5 * math.sqrt(sum(self.m[r][c] ** 2 for r in range(3))) for c in range(3)]
        self.radius = math.sqrt(sum(h * h for h in half))

    def edge_length(self, axis):
        return math.sqrt(sum(self.m[r][axis] ** 2 for r in range(3)))

    def to_world(self, local):
        v = _mat_vec(self.m, local)
        return (v[0] + self.t[0], v[1] + self.t[1], v[2] + self.t[2])

    def to_local(self, p):
        return _mat_vec(self.inv, (p[0] - self.t[0], p[1] - self.t[1], p[2] - self.t[2]))

    def face_normal(self, axis, side):
        # Normals go by the inverse transpose: row `axis` of the inverse.
        n = tuple(side * self.inv[axis][r] for r in range(3))
        length = math.sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2])
        return (n[0] / length, n[1] / length, n[2] / length)

    def sphere_distance(self, p):
        d = math.sqrt(sum((p[i] - self.centre[i]) ** 2 for i in range(3)))
        return d - self.radius

    def contains(self, p):
        return all(abs(c) <= 0.5 for c in self.to_local(p))

    def blocks(self, origin, target, eps=1e-4):
        """Whether the segment from origin to target passes through the box (or starts inside it)."""
        inv, t = self.inv, self.t
        ox, oy, oz = origin[0] - t[0], origin[1] - t[1], origin[2] - t[2]
        ex, ey, ez = target[0] - t[0], target[1] - t[1], target[2] - t[2]
        enter, leave = 0.0, 1.0
        for row in inv:
            o = row[0] * ox + row[1] * oy + row[2] * oz
            d = row[0] * ex + row[1] * ey + row[2] * ez - o
            if abs(d) < 1e-12:
                if o < -0.5 or o > 0.5:
                    return False
                continue
            s0 = (-0.5 - o) / d
            s1 = (0.5 - o) / d
            if s0 > s1:
                s0, s1 = s1, s0
            if s0 > enter:
                enter = s0
            if s1 < leave:
                leave = s1
            if enter > leave:
                return False
        return leave > eps and enter < 1.0 - eps


class StaticRenderer:
    def __init__(self, obj, box):
        self.id = obj["id"]
        self.name = obj["name"]
        self.box = box


class SceneGeometry:
    def __init__(self, scene):
        self.objects = scene["objects"]
        self.by_id = {o["id"]: o for o in self.objects}
        self._world = {}
        self.occluders = self._occluders()

    def world(self, obj):
        cached = self._world.get(obj["id"])
        if cached is None:
            local = Affine.local(obj.get("position", (0, 0, 0)), obj.get("rotation", (0, 0, 0)),
                                 obj.get("scale", (1, 1, 1)))
            parent = self.by_id.get(obj.get("parent"))
            cached = self.world(parent).then(local) if parent else local
            self._world[obj["id"]] = cached
        return cached

    def active_at_start(self, obj):
        while obj is not None:
            if not obj.get("active", True):
                return False
            obj = self.by_id.get(obj.get("parent"))
        return True

    def room_of(self, object_id):
        """The name of the object's outermost parent: the part of the ward it belongs to."""
        obj = self.by_id[object_id]
        while self.by_id.get(obj.get("parent")) is not None:
            obj = self.by_id[obj["parent"]]
        return obj["name"]

    @staticmethod
    def components(obj, kind):
        return [c for c in obj.get("components", []) if c.get("type") == kind]

    def static_renderers(self):
        out = []
        for obj in self.objects:
            for r in self.components(obj, "MeshRenderer"):
                if r.get("static") and r.get("mesh", "cube") not in FLAT_MESHES:
                    size = r.get("size", (1, 1, 1))
                    shape = Affine([[size[0], 0, 0], [0, size[1], 0], [0, 0, size[2]]], (0, 0, 0))
                    out.append(StaticRenderer(obj, Box(self.world(obj).then(shape))))
        return out

    def _occluders(self):
        """Solid boxes that are there and seen as the ward starts; an invisible blocker or a trigger
        casts no shadow."""
        out = []
        for obj in self.objects:
            if not self.active_at_start(obj) or not self.components(obj, "MeshRenderer"):
                continue
            for c in self.components(obj, "BoxCollider"):
                if c.get("trigger") or c.get("enabled") is False:
                    continue
                size = c.get("size", (1, 1, 1))
                centre = c.get("center", (0, 0, 0))
                shape = Affine([[size[0], 0, 0], [0, size[1], 0], [0, 0, size[2]]], centre)
                out.append(Box(self.world(obj).then(shape)))
        return out

    def lights(self):
        for obj in self.objects:
            for light in self.components(obj, "Light"):
                yield obj, light

    def shines_at_start(self, object_id):
        obj = self.by_id[object_id]
        return self.active_at_start(obj) and all(l.get("enabled", True) for l in self.components(obj, "Light"))

    def behaviour(self, kind):
        for obj in self.objects:
            for c in self.components(obj, kind):
                return c
        return None

    def bounds(self):
        low, high = [math.inf] * 3, [-math.inf] * 3
        for r in self.static_renderers():
            for corner in ((x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)):
                p = r.box.to_world(corner)
                for a in range(3):
                    low[a] = min(low[a], p[a])
                    high[a] = max(high[a], p[a])
        return low, high
