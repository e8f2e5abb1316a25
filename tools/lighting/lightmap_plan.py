#!/usr/bin/env python3
"""The plan of the ward's baked light, shared by the bake (tools/art/stage_lightmaps.py, Cycles in
Blender, run by make lightmaps) and its tests: which static objects are baked, where each of their
faces lies in the atlases, which lamps shine in each lighting set, and the files a set is written as.

How a renderer draws static geometry with the atlases:
- layout.json lists every static object by scene id with its atlas index and its six faces. A
  face is a side of the object's unit box (axis 0, 1, 2 = x, y, z; side -1 or +1, in the object's
  own space); for a vertex at local position p of the unit box (any mesh, a model too, by the
  dominant axis of its normal), its lightmap uv is
      offset + (p[u_axis] + 0.5, p[v_axis] + 0.5) * scale
  with v counting image rows from the top, as a PNG's rows come (upload them unflipped).
- Atlas N of the set in use is LightmapSettings' entry N (colour map and direction map); before
  any set is applied the scene's own lighting is the folder "awal".
- A colour texel is linear light: rgb / 255 * colour_range. The static pixel is the material's
  colour times that light, plus its emission, plus the real-time lights that are not baked
  (layout.json's baked_lights are in the maps already and must not be added again).
- A direction texel is the unit vector (rgb / 255 * 2 - 1, world space) the direct light mostly
  comes from.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ward_geometry import SceneGeometry  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

ATLAS_SIZE = 512            # texels a side: small enough for a phone
TEXELS_PER_METRE = 8.0
MAX_CHART = 160             # the longest chart edge in texels
GUTTER = 1                  # texels around each chart, filled from its edge against filtering bleed
NIGHT_AMBIENT = (0.018, 0.02, 0.028)   # the night outside, through the windows; never pitch black
COLOUR_RANGE = 3.0          # a colour map's 255 stands for this much light (linear)

# The lighting combinations: folder -> (lobby lit, empty room lit, bathroom lit). A room a folder's
# name does not speak of is lit as the ward starts (the lobby lit, the empty room dark). "awal" is
# the scene's own start lighting, drawn until the first set is applied.
COMBINATIONS = {
    "awal": None,
    "lobby_mati_kamar_mandi_mati": (False, False, False),
    "lobby_mati_kamar_mandi_hidup": (False, False, True),
    "kosong_hidup_kamar_mandi_mati": (True, True, False),
    "kosong_hidup_kamar_mandi_hidup": (True, True, True),
    "kosong_mati_kamar_mandi_mati": (True, False, False),
    "kosong_mati_kamar_mandi_hidup": (True, False, True),
    "kamar_kosong_nyala_mandi_nyala": (True, True, True),
    "kamar_kosong_nyala_mandi_mati": (True, True, False),
}

EMPTY_ROOM_LAMP = "lampu_kamar_kosong"
BATHROOM_LAMP = "lampu_kamar_mandi"
# The fields of the lobby's light behaviour that name the lobby's lights it puts out.
LOBBY_LIGHT_FIELDS = ("lampu_depan_kamar_mawar", "lampu_atas_lobby_1", "lampu_atas_lobby_2",
                      "lampu_atas_lobby_3", "lampu_atas_lorong_1", "lampu_atas_lorong_2",
                      "lampu_atas_meja_lobby", "lampu_lift")


class BakeError(Exception):
    pass


# ---- the atlas layout ----

class Chart:
    """One face of a static box: texels w x h, placed at (x, y) of atlas `atlas` (gutter outside)."""

    def __init__(self, renderer, axis, side):
        self.renderer = renderer
        self.axis = axis
        self.side = side
        self.u_axis = (axis + 1) % 3
        self.v_axis = (axis + 2) % 3
        box = renderer.box
        self.w = _texels(box.edge_length(self.u_axis))
        self.h = _texels(box.edge_length(self.v_axis))
        self.atlas = self.x = self.y = 0

    def key(self):
        return (-(self.h + 2 * GUTTER), -(self.w + 2 * GUTTER), self.renderer.id, self.axis, self.side)


def _texels(metres):
    return max(1, min(MAX_CHART, int(math.ceil(metres * TEXELS_PER_METRE - 1e-9))))


def pack(charts):
    """Shelf packing, tallest first, in a fixed order; a new atlas when one is full."""
    atlas, x, y, shelf = 0, 0, 0, 0
    for chart in sorted(charts, key=Chart.key):
        w, h = chart.w + 2 * GUTTER, chart.h + 2 * GUTTER
        if x + w > ATLAS_SIZE:
            x, y, shelf = 0, y + shelf, 0
        if y + h > ATLAS_SIZE:
            atlas, x, y, shelf = atlas + 1, 0, 0, 0
        chart.atlas, chart.x, chart.y = atlas, x + GUTTER, y + GUTTER
        x += w
        shelf = max(shelf, h)
    return atlas + 1 if charts else 0


# ---- light ----

class Lamp:
    def __init__(self, name, position, colour, intensity, light_range, direction=None, cone=None):
        self.name = name
        self.position = position
        self.colour = tuple(c * intensity for c in colour[:3])
        self.range = max(light_range, 0.01)
        self.direction = direction
        self.cone = cone        # cos of the spot's half angle; None for a point light
        self.occluders = []

    def falloff(self, point):
        """The light's reach at a point as the renderer draws it, without shadows or the surface."""
        dx, dy, dz = (self.position[i] - point[i] for i in range(3))
        d2 = dx * dx + dy * dy + dz * dz
        k = 1.0 - d2 / (self.range * self.range)
        if k <= 0.0:
            return 0.0, (0.0, 1.0, 0.0), 0.0
        d = math.sqrt(max(d2, 1e-12))
        to_light = (dx / d, dy / d, dz / d)
        cone = 1.0
        if self.cone is not None:
            c = -(to_light[0] * self.direction[0] + to_light[1] * self.direction[1] +
                  to_light[2] * self.direction[2])
            edge1 = self.cone + (1.0 - self.cone) * 0.3
            t = min(max((c - self.cone) / max(edge1 - self.cone, 1e-6), 0.0), 1.0)
            cone = t * t * (3.0 - 2.0 * t)
        return k * k * cone, to_light, d

    def visible_from(self, origin):
        target = self.position
        for box in self.occluders:
            if box.blocks(origin, target):
                return False
        return True


def lamps_of(geometry):
    lamps = {}
    for obj, light in geometry.lights():
        if light.get("kind", "point") not in ("point", "spot"):
            continue
        m = geometry.world(obj)
        direction = cone = None
        if light.get("kind") == "spot":
            direction = _normalise(m.apply_vector((0.0, 0.0, 1.0)))
            cone = math.cos(math.radians(light.get("spot_angle", 60.0) * 0.5))
        lamps[obj["id"]] = Lamp(obj["name"], m.origin(), light.get("color", (1, 1, 1, 1)),
                                light.get("intensity", 1.0), light.get("range", 5.0), direction, cone)
    for lamp in lamps.values():
        reach = lamp.range
        lamp.occluders = [box for box in geometry.occluders
                          if box.sphere_distance(lamp.position) < reach and not box.contains(lamp.position)]
    return lamps


def _normalise(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def lamp_groups(geometry, lamps):
    """Which lamps each switchable room has, and which lamps shine as they are at the start."""
    by_name = {}
    for lamp_id, lamp in lamps.items():
        by_name.setdefault(lamp.name, []).append(lamp_id)
    lobby = set()
    behaviour = geometry.behaviour("br_sc_lampu_mati")
    if behaviour is None:
        raise BakeError("the scene has no br_sc_lampu_mati, so no lobby lights to switch")
    for field in LOBBY_LIGHT_FIELDS:
        ref = behaviour["fields"].get(field)
        if ref in lamps:
            lobby.add(ref)
    if not lobby:
        raise BakeError("br_sc_lampu_mati names no light of the lobby")
    groups = {"lobby": lobby}
    for room, name in (("kosong", EMPTY_ROOM_LAMP), ("mandi", BATHROOM_LAMP)):
        if name not in by_name:
            raise BakeError(f"the scene has no lamp named {name}")
        groups[room] = set(by_name[name])
    return groups


def lit_lamps(geometry, lamps, groups, combination):
    """The lamps of one combination: the switchable rooms as it says, the rest as at the start."""
    lit = {lamp_id for lamp_id in lamps if geometry.shines_at_start(lamp_id)}
    if combination is None:
        return lit
    switched = set().union(*groups.values())
    # Lamps that only flash for a moment or light one ending are not part of any room's lighting.
    lit = {lamp_id for lamp_id in lit if lamp_id not in switched}
    for room, on in zip(("lobby", "kosong", "mandi"), combination):
        if on:
            lit |= groups[room]
    return lit


def layout_of(geometry, charts, atlas_count, lamps, groups):
    objects = {}
    for chart in charts:
        r = chart.renderer
        entry = objects.setdefault(r.id, {"id": r.id, "name": r.name, "room": geometry.room_of(r.id),
                                          "atlas": chart.atlas, "faces": []})
        if entry["atlas"] != chart.atlas:
            raise BakeError(f"{r.name}: faces split over two atlases")
        entry["faces"].append({
            "axis": chart.axis, "side": chart.side, "u_axis": chart.u_axis, "v_axis": chart.v_axis,
            # The face's rectangle in atlas uv: uv = offset + (local[u_axis] + 0.5, local[v_axis] + 0.5) * scale
            "scale": [chart.w / ATLAS_SIZE, chart.h / ATLAS_SIZE],
            "offset": [chart.x / ATLAS_SIZE, chart.y / ATLAS_SIZE],
        })
    baked = sorted({lamps[i].name for i in set().union(*groups.values())} |
                   {lamps[i].name for i in lamps if geometry.shines_at_start(i)})
    return {
        "atlas_size": ATLAS_SIZE,
        "atlases": atlas_count,
        "colour_range": COLOUR_RANGE,
        "baked_lights": baked,
        "objects": [objects[k] for k in sorted(objects)],
    }


def plan(geometry):
    """The charts of every static object, packed into atlases, and how many atlases they fill."""
    renderers = geometry.static_renderers()
    if not renderers:
        raise BakeError("no static geometry to bake")
    charts = [Chart(r, axis, side) for r in renderers for axis in range(3) for side in (-1, 1)]
    pack(charts)
    # One object's faces stay in one atlas: pack object by object when they spill over.
    _keep_objects_whole(charts)
    atlas_count = max(c.atlas for c in charts) + 1
    if atlas_count > 12:
        raise BakeError(f"{atlas_count} atlases: a lightmap set holds at most 12")
    return charts, atlas_count


def map_names(atlas_count):
    """The files of one set, by the rule the lighting behaviour sorts a folder by: per atlas N, a
    colour map ("light" in its name) and a direction map ("dir")."""
    return [(n, kind, f"Lightmap-{n}_comp_{kind}.png") for n in range(atlas_count) for kind in ("light", "dir")]


def _keep_objects_whole(charts):
    """Moves every face of an object into the atlas its first face went to, repacking the spill."""
    by_object = {}
    for chart in charts:
        by_object.setdefault(chart.renderer.id, []).append(chart)
    split = [group for group in by_object.values() if len({c.atlas for c in group}) > 1]
    if not split:
        return
    moved = [c for group in split for c in group]
    others = [c for c in charts if c not in moved]
    last = max((c.atlas for c in others), default=-1)
    pack(moved)
    for chart in moved:
        chart.atlas += last + 1
