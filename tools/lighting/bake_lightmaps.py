#!/usr/bin/env python3
"""Bakes the ward's static lighting into lightmap atlases (`make lightmaps`).

From content/scenes/Scene_fps_fix.json it lights every static box of the ward (each MeshRenderer
marked static, by its bounding box) for the scene's start lighting and for each lighting combination
the light switching behaviours swap in: direct light from the lamps, shadowed by ray queries
against the scene's box colliders, plus a soft indirect term gathered from a grid of light probes.
Each combination's folder under content/lightmaps/ gets, per atlas N, "Lightmap-N_comp_light.png"
(the colour map) and "Lightmap-N_comp_dir.png" (the direction map), the names the lighting
behaviour sorts by. content/lightmaps/layout.json tells where each static object's faces lie in
the atlases. The bake is deterministic: the same scene gives the same bytes.

    python3 tools/lighting/bake_lightmaps.py [--scene FILE] [--out DIR]

How a renderer draws static geometry with the atlases:
- layout.json lists every static object by scene id with its atlas index and its six faces. A
  face is a side of the object's unit box (axis 0, 1, 2 = x, y, z; side -1 or +1, in the object's
  own space); for a vertex at local position p of the unit box (any mesh, cylinders too, by the
  dominant axis of its normal), its lightmap uv is
      offset + (p[u_axis] + 0.5, p[v_axis] + 0.5) * scale
  with v counting image rows from the top, as a PNG's rows come (upload them unflipped).
- Atlas N of the set in use is LightmapSettings' entry N (colour map and direction map); before
  any set is applied the scene's own lighting is the folder "awal".
- A colour texel is linear light: rgb / 255 * colour_range. The static pixel is the material's
  colour times that light, plus its emission, plus the real-time lights that are not baked
  (layout.json's baked_lights are in the maps already and must not be added again).
- A direction texel is the unit vector (rgb / 255 * 2 - 1, world space) the direct light mostly
  comes from; it may shade bumps or be ignored on flat faces.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from png_io import write_png  # noqa: E402
from ward_geometry import SceneGeometry  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

ATLAS_SIZE = 256            # texels a side: small enough for a phone
TEXELS_PER_METRE = 4.0
MAX_CHART = 96              # the longest chart edge in texels
GUTTER = 1                  # texels around each chart, filled from its edge against filtering bleed
NIGHT_AMBIENT = (0.018, 0.02, 0.028)   # the night outside, through the windows; never pitch black
COLOUR_RANGE = 2.0          # a colour map's 255 stands for this much light (linear)
PROBE_SPACING = 0.75        # metres between the indirect term's light probes
BOUNCE = 0.22               # how much of the light reaching a point comes back off the room around it
SURFACE_OFFSET = 0.01       # shadow rays start this far off the surface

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


# ---- indirect light: a grid of probes lit directly, blurred, sampled near each surface ----

class ProbeGrid:
    def __init__(self, low, high):
        self.low = tuple(low[i] - PROBE_SPACING for i in range(3))
        self.n = tuple(int(math.ceil((high[i] - low[i]) / PROBE_SPACING)) + 3 for i in range(3))

    def point(self, i, j, k):
        return (self.low[0] + i * PROBE_SPACING, self.low[1] + j * PROBE_SPACING,
                self.low[2] + k * PROBE_SPACING)

    def index(self, i, j, k):
        return (i * self.n[1] + j) * self.n[2] + k

    def light(self, lamp):
        """Each probe's light from one lamp: its reach, where the lamp can see the probe."""
        values = [0.0] * (self.n[0] * self.n[1] * self.n[2])
        r = lamp.range
        lo = [max(0, int(math.floor((lamp.position[a] - r - self.low[a]) / PROBE_SPACING))) for a in range(3)]
        hi = [min(self.n[a] - 1, int(math.ceil((lamp.position[a] + r - self.low[a]) / PROBE_SPACING)))
              for a in range(3)]
        for i in range(lo[0], hi[0] + 1):
            for j in range(lo[1], hi[1] + 1):
                for k in range(lo[2], hi[2] + 1):
                    p = self.point(i, j, k)
                    reach, _, _ = lamp.falloff(p)
                    if reach > 0.0 and lamp.visible_from(p):
                        values[self.index(i, j, k)] = reach
        return self.blur(values)

    def blur(self, values):
        """Three passes of a 1-2-1 filter, one along each axis."""
        n0, n1, n2 = self.n
        strides = (n1 * n2, n2, 1)
        for axis in range(3):
            out = list(values)
            stride = strides[axis]
            count = self.n[axis]
            for index in range(len(values)):
                c = (index // stride) % count
                left = values[index - stride] if c > 0 else values[index]
                right = values[index + stride] if c < count - 1 else values[index]
                out[index] = 0.25 * left + 0.5 * values[index] + 0.25 * right
            values = out
        return values

    def sample(self, values, p):
        f = [(p[a] - self.low[a]) / PROBE_SPACING for a in range(3)]
        base = [min(max(int(math.floor(f[a])), 0), self.n[a] - 2) for a in range(3)]
        t = [min(max(f[a] - base[a], 0.0), 1.0) for a in range(3)]
        total = 0.0
        for di in (0, 1):
            wi = t[0] if di else 1.0 - t[0]
            for dj in (0, 1):
                wj = t[1] if dj else 1.0 - t[1]
                for dk in (0, 1):
                    wk = t[2] if dk else 1.0 - t[2]
                    total += wi * wj * wk * values[self.index(base[0] + di, base[1] + dj, base[2] + dk)]
        return total


# ---- the bake ----

class Texel:
    __slots__ = ("chart", "i", "j", "point", "normal")

    def __init__(self, chart, i, j, point, normal):
        self.chart, self.i, self.j, self.point, self.normal = chart, i, j, point, normal


def chart_texels(chart):
    box = chart.renderer.box
    normal = box.face_normal(chart.axis, chart.side)
    texels = []
    for j in range(chart.h):
        for i in range(chart.w):
            local = [0.0, 0.0, 0.0]
            local[chart.axis] = 0.5 * chart.side
            local[chart.u_axis] = (i + 0.5) / chart.w - 0.5
            local[chart.v_axis] = (j + 0.5) / chart.h - 0.5
            texels.append(Texel(chart, i, j, box.to_world(local), normal))
    return texels


def light_per_lamp(texels, lamps, grid):
    """Per lamp: each texel's direct light (with its direction) and indirect light, as scalars."""
    per_lamp = {}
    for lamp_id in sorted(lamps):
        lamp = lamps[lamp_id]
        probes = grid.light(lamp)
        direct, indirect, directions = [], [], []
        for texel in texels:
            p, n = texel.point, texel.normal
            reach, to_light, _ = lamp.falloff(p)
            amount = 0.0
            if reach > 0.0:
                facing = n[0] * to_light[0] + n[1] * to_light[1] + n[2] * to_light[2]
                if facing > 0.0:
                    origin = (p[0] + n[0] * SURFACE_OFFSET, p[1] + n[1] * SURFACE_OFFSET,
                              p[2] + n[2] * SURFACE_OFFSET)
                    if lamp.visible_from(origin):
                        amount = reach * facing
            direct.append(amount)
            directions.append(to_light if amount > 0.0 else None)
            near = (p[0] + n[0] * 0.35, p[1] + n[1] * 0.35, p[2] + n[2] * 0.35)
            indirect.append(BOUNCE * grid.sample(probes, near))
        per_lamp[lamp_id] = (direct, indirect, directions)
    return per_lamp


def soften(chart, values):
    """A 3x3 blur inside one chart: softer shadow edges, as from lamps of some size."""
    w, h = chart.w, chart.h
    out = []
    for j in range(h):
        for i in range(w):
            total, weight = [0.0, 0.0, 0.0], 0.0
            for dj in (-1, 0, 1):
                for di in (-1, 0, 1):
                    x, y = i + di, j + dj
                    if 0 <= x < w and 0 <= y < h:
                        k = (2 if di == 0 else 1) * (2 if dj == 0 else 1)
                        v = values[y * w + x]
                        total[0] += k * v[0]
                        total[1] += k * v[1]
                        total[2] += k * v[2]
                        weight += k
            out.append((total[0] / weight, total[1] / weight, total[2] / weight))
    return out


def _byte(value):
    return max(0, min(255, int(math.floor(value * 255.0 + 0.5))))


def render_combination(charts, texels_of, per_lamp, lamps, lit, atlas_count):
    """The colour and direction atlases of one combination, as rows of RGB bytes."""
    colour = [bytearray(ATLAS_SIZE * ATLAS_SIZE * 3) for _ in range(atlas_count)]
    direction = [bytearray(ATLAS_SIZE * ATLAS_SIZE * 3) for _ in range(atlas_count)]
    order = sorted(lit)
    for chart in charts:
        texels, first = texels_of[chart]
        light_values, dir_values = [], []
        for t, texel in enumerate(texels):
            index = first + t
            r, g, b = NIGHT_AMBIENT
            n = texel.normal
            dx, dy, dz = n[0] * 0.05, n[1] * 0.05, n[2] * 0.05
            for lamp_id in order:
                direct, indirect, directions = per_lamp[lamp_id]
                c = lamps[lamp_id].colour
                amount = direct[index] + indirect[index]
                if amount <= 0.0:
                    continue
                r += c[0] * amount
                g += c[1] * amount
                b += c[2] * amount
                to_light = directions[index]
                if to_light is not None:
                    weight = direct[index] * (c[0] + c[1] + c[2])
                    dx += to_light[0] * weight
                    dy += to_light[1] * weight
                    dz += to_light[2] * weight
            light_values.append((r, g, b))
            dir_values.append(_normalise((dx, dy, dz)))
        light_values = soften(chart, light_values)
        _blit(colour[chart.atlas], chart, [tuple(_byte(v / COLOUR_RANGE) for v in rgb) for rgb in light_values])
        _blit(direction[chart.atlas], chart, [tuple(_byte(v * 0.5 + 0.5) for v in d) for d in dir_values])
    return colour, direction


def _blit(atlas, chart, values):
    """Writes a chart's texels, then its gutter from the nearest edge texel. Row 0 is the image's top
    row; texel row j of a chart lies at image row y + j (the v coordinate runs down the image)."""
    for j in range(-GUTTER, chart.h + GUTTER):
        for i in range(-GUTTER, chart.w + GUTTER):
            si = min(max(i, 0), chart.w - 1)
            sj = min(max(j, 0), chart.h - 1)
            offset = ((chart.y + j) * ATLAS_SIZE + chart.x + i) * 3
            atlas[offset:offset + 3] = bytes(values[sj * chart.w + si])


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


def bake(scene_path, out_dir, log=print):
    with open(scene_path, encoding="utf-8") as f:
        geometry = SceneGeometry(json.load(f))
    renderers = geometry.static_renderers()
    if not renderers:
        raise BakeError(f"{scene_path}: no static geometry to bake")
    charts = [Chart(r, axis, side) for r in renderers for axis in range(3) for side in (-1, 1)]
    # One object's faces stay in one atlas: pack object by object when they spill over.
    atlas_count = pack(charts)
    _keep_objects_whole(charts)
    atlas_count = max(c.atlas for c in charts) + 1
    if atlas_count > 12:
        raise BakeError(f"{atlas_count} atlases: a lightmap set holds at most 12")

    lamps = lamps_of(geometry)
    groups = lamp_groups(geometry, lamps)
    texels, texels_of = [], {}
    for chart in charts:
        own = chart_texels(chart)
        texels_of[chart] = (own, len(texels))
        texels.extend(own)
    low, high = geometry.bounds()
    grid = ProbeGrid(low, high)
    log(f"bake: {len(renderers)} static objects, {len(texels)} texels in {atlas_count} atlas(es), "
        f"{len(lamps)} lamps, {len(geometry.occluders)} occluders")
    per_lamp = light_per_lamp(texels, lamps, grid)

    written = []
    for folder, combination in COMBINATIONS.items():
        lit = lit_lamps(geometry, lamps, groups, combination)
        colour, direction = render_combination(charts, texels_of, per_lamp, lamps, lit, atlas_count)
        path = os.path.join(out_dir, folder)
        os.makedirs(path, exist_ok=True)
        names = set()
        for n in range(atlas_count):
            for kind, image in (("light", colour[n]), ("dir", direction[n])):
                name = f"Lightmap-{n}_comp_{kind}.png"
                write_png(os.path.join(path, name), ATLAS_SIZE, ATLAS_SIZE, image)
                names.add(name)
        # A map of an earlier bake that this one no longer makes would still be sorted into the set.
        for stale in sorted(os.listdir(path)):
            if stale.endswith(".png") and stale not in names:
                os.remove(os.path.join(path, stale))
        written.append(folder)
    with open(os.path.join(out_dir, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(layout_of(geometry, charts, atlas_count, lamps, groups), f, indent=1, sort_keys=True)
        f.write("\n")
    log(f"bake: wrote {', '.join(written)} and layout.json under {out_dir}")
    return written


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


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scene", default=os.path.join(ROOT, "content", "scenes", "Scene_fps_fix.json"))
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "lightmaps"))
    args = parser.parse_args(argv)
    try:
        bake(args.scene, args.out)
    except (BakeError, OSError, ValueError, KeyError) as e:
        print(f"bake_lightmaps: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
