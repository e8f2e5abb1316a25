#!/usr/bin/env python3
"""Draws docs/ward-map.svg, a top view of the ward, from content/scenes/Scene_fps_fix.json.

    python3 tools/ward/ward_map.py

Floors are pale, walls and furniture dark, doors brown; walk-in trigger boxes are orange, look boxes
blue, invisible blockers red, markers small rings and the characters filled dots, each with its
name. Objects that start hidden are drawn dashed. North is up.
"""

import json
import math
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENE = os.path.join(ROOT, "content", "scenes", "Scene_fps_fix.json")
OUT = os.path.join(ROOT, "docs", "ward-map.svg")

PX = 72             # pixels per metre
MARGIN = 40
OVERHEAD = 1.8      # colliders whose bottom is higher than this (ceilings, lintels) are not drawn
CHARACTERS = {"player", "ibu", "anak_kecil", "cewek", "nenek", "bapak_1", "cewek_2"}

STYLE = {
    "floor": 'fill="#e9ecef" stroke="none"',
    "wall": 'fill="#495057" stroke="none"',
    "door": 'fill="#a0522d" stroke="#5c2e12" stroke-width="1"',
    "trigger": 'fill="#fd7e14" fill-opacity="0.12" stroke="#e8590c" stroke-width="1.2"',
    "look": 'fill="#228be6" fill-opacity="0.12" stroke="#1864ab" stroke-width="1.2"',
    "blocker": 'fill="#e03131" fill-opacity="0.15" stroke="#c92a2a" stroke-width="1.2"',
}
LABEL = {"trigger": "#d9480f", "look": "#1864ab", "blocker": "#c92a2a", "door": "#5c2e12"}


# ---- transforms ----

def _rot(euler):
    """Rotation matrix of Euler degrees applied about z, then x, then y (R = Ry Rx Rz)."""
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return _mul(ry, _mul(rx, rz))


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


class World:
    """World placement of every object: (position, rotation matrix, scale)."""

    def __init__(self, objects):
        self.by_id = {o["id"]: o for o in objects}
        self.cache = {}

    def transform(self, oid):
        if oid in self.cache:
            return self.cache[oid]
        o = self.by_id[oid]
        pos, rot, scale = o.get("position", [0, 0, 0]), _rot(o.get("rotation", [0, 0, 0])), o.get("scale", [1, 1, 1])
        if "parent" in o:
            ppos, prot, pscale = self.transform(o["parent"])
            scaled = [pos[i] * pscale[i] for i in range(3)]
            pos = [ppos[i] + _apply(prot, scaled)[i] for i in range(3)]
            rot = _mul(prot, rot)
            scale = [scale[i] * pscale[i] for i in range(3)]
        self.cache[oid] = (pos, rot, scale)
        return self.cache[oid]

    def point(self, oid, local):
        pos, rot, scale = self.transform(oid)
        v = _apply(rot, [local[i] * scale[i] for i in range(3)])
        return [pos[i] + v[i] for i in range(3)]

    def active(self, oid):
        o = self.by_id[oid]
        while True:
            if not o.get("active", True):
                return False
            if "parent" not in o:
                return True
            o = self.by_id[o["parent"]]


def _hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


FONT = 10


class LabelPlacer:
    """Places labels one after another, nudging each sideways of its line until it no longer
    overlaps a label already placed (or keeping its own place after a few tries)."""

    def __init__(self):
        self.boxes = []

    def _box(self, x, y, w, h, centred, upright, step):
        if upright:     # reads bottom to top; the line runs along y
            left, top = x - h / 2 + step * (h + 1), y - w / 2 if centred else y - w
            return (left, top, left + h, top + w)
        left, top = x - w / 2 if centred else x, y - h + step * (h + 1)
        return (left, top, left + w, top + h)

    def _free(self, box):
        return not any(box[0] < o[2] and o[0] < box[2] and box[1] < o[3] and o[1] < box[3] for o in self.boxes)

    def text(self, x, y, name, size, style, centred=False, upright=False):
        w, h = 0.56 * size * len(name), size
        box = self._box(x, y, w, h, centred, upright, 0)
        for step in (1, -1, 2, -2, 3, -3, 4, -4):
            if self._free(box):
                break
            box = self._box(x, y, w, h, centred, upright, step)
        else:
            if not self._free(box):
                box = self._box(x, y, w, h, centred, upright, 0)
        self.boxes.append(box)
        if upright:
            tx, ty = box[0] + h * 0.8, (box[1] + box[3]) / 2
            return (f'<text x="{tx:.1f}" y="{ty:.1f}" font-size="{size}" text-anchor="middle" '
                    f'transform="rotate(-90 {tx:.1f} {ty:.1f})" {style}>{escape(name)}</text>')
        tx = (box[0] + box[2]) / 2 if centred else box[0]
        anchor = ' text-anchor="middle"' if centred else ""
        return f'<text x="{tx:.1f}" y="{box[3] - 2:.1f}" font-size="{size}"{anchor} {style}>{escape(name)}</text>'


# ---- classification ----

def _kind(o, collider):
    name, layer = o["name"], o.get("layer", "Default")
    nav = collider.get("nav", "none")
    trigger = collider.get("trigger", False)
    if nav == "walkable":
        return "floor"
    if o.get("tag") == "pintu" or name in ("pintu_lift_1", "pintu_lift_2"):
        return "door"
    if trigger:
        return "trigger" if layer == "Ignore Raycast" else "look"
    if layer == "Ignore Raycast" and nav == "none":
        return "blocker"
    if nav == "obstacle":
        return "wall"
    return "look" if name.startswith(("Cube_", "lokasi_")) else "wall"


def _footprint(world, o, c):
    size = c.get("size", [1, 1, 1])
    centre = c.get("center", [0, 0, 0])
    if c["type"] == "CapsuleCollider":
        r = c.get("radius", 0.5)
        size = [2 * r, c.get("height", 2), 2 * r]
    corners = []
    bottom = None
    for dx in (-0.5, 0.5):
        for dy in (-0.5, 0.5):
            for dz in (-0.5, 0.5):
                p = world.point(o["id"], [centre[0] + dx * size[0], centre[1] + dy * size[1],
                                          centre[2] + dz * size[2]])
                corners.append((round(p[0], 4), round(p[2], 4)))
                bottom = p[1] if bottom is None else min(bottom, p[1])
    return _hull(corners), bottom


def draw(scene):
    objects = scene["objects"]
    world = World(objects)
    shapes = {k: [] for k in STYLE}
    labels = []
    markers = []
    xs, zs = [], []
    for o in objects:
        for c in o.get("components", []):
            if c["type"] not in ("BoxCollider", "CapsuleCollider"):
                continue
            kind = _kind(o, c)
            poly, bottom = _footprint(world, o, c)
            if bottom > OVERHEAD:
                continue    # ceilings and lintels would hide what lies under them
            xs += [p[0] for p in poly]
            zs += [p[1] for p in poly]
            shapes[kind].append((poly, world.active(o["id"])))
            if kind in LABEL:
                cx = sum(p[0] for p in poly) / len(poly)
                cz = sum(p[1] for p in poly) / len(poly)
                w = max(p[0] for p in poly) - min(p[0] for p in poly)
                d = max(p[1] for p in poly) - min(p[1] for p in poly)
                labels.append((cx, cz, o["name"], LABEL[kind], world.active(o["id"]), d > 1.5 * w and d > 1.0))
        if not o.get("components") and o["name"].startswith(("lok", "Cube_lok", "Cube_cewek_melihat")):
            p = world.point(o["id"], [0, 0, 0])
            markers.append((p[0], p[2], o["name"], False, world.active(o["id"])))
        elif o["name"] in CHARACTERS and "parent" not in o:
            p = world.point(o["id"], [0, 0, 0])
            markers.append((p[0], p[2], o["name"], True, True))

    x0, x1, z0, z1 = min(xs), max(xs), min(zs), max(zs)
    width = (x1 - x0) * PX + 2 * MARGIN
    height = (z1 - z0) * PX + 2 * MARGIN + 60

    def sx(x):
        return (x - x0) * PX + MARGIN

    def sy(z):
        return (z1 - z) * PX + MARGIN

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}" '
           f'viewBox="0 0 {width:.0f} {height:.0f}" font-family="sans-serif">',
           '<rect width="100%" height="100%" fill="white"/>']
    for kind in ("floor", "wall", "door", "blocker", "trigger", "look"):
        for poly, active in shapes[kind]:
            pts = " ".join(f"{sx(x):.1f},{sy(z):.1f}" for x, z in poly)
            style = STYLE[kind]
            if not active:
                style += ' stroke-dasharray="4 3"'
                if kind == "wall":
                    style = 'fill="#adb5bd" stroke="#495057" stroke-width="1" stroke-dasharray="4 3"'
            out.append(f'<polygon points="{pts}" {style}/>')
    placer = LabelPlacer()
    for x, z, name, is_character, active in markers:
        if is_character:
            out.append(f'<circle cx="{sx(x):.1f}" cy="{sy(z):.1f}" r="6" fill="#2f9e44"/>')
            out.append(placer.text(sx(x) + 8, sy(z) - 6, name, 13, 'font-weight="bold" fill="#2b8a3e"'))
        else:
            out.append(f'<circle cx="{sx(x):.1f}" cy="{sy(z):.1f}" r="3.5" fill="none" stroke="#7048e8" '
                       f'stroke-width="1.5"/>')
            out.append(placer.text(sx(x) + 5, sy(z) + 3, name, FONT, 'fill="#5f3dc4"'))
    for x, z, name, colour, active, upright in labels:
        style = f'fill="{colour}"' + ("" if active else ' font-style="italic"')
        out.append(placer.text(sx(x), sy(z), name, FONT, style, centred=True, upright=upright))
    # Scale bar and legend.
    ly = height - 30
    out.append(f'<line x1="{MARGIN}" y1="{ly}" x2="{MARGIN + 5 * PX}" y2="{ly}" stroke="black" stroke-width="2"/>')
    out.append(f'<text x="{MARGIN}" y="{ly - 6}" font-size="11">5 m</text>')
    legend = [("walk-in trigger", STYLE["trigger"]), ("look box", STYLE["look"]), ("blocker", STYLE["blocker"]),
              ("door", STYLE["door"]), ("wall / furniture", STYLE["wall"])]
    lx = MARGIN + 6 * PX
    for text, style in legend:
        out.append(f'<rect x="{lx}" y="{ly - 10}" width="14" height="10" {style}/>')
        out.append(f'<text x="{lx + 18}" y="{ly}" font-size="11">{text}</text>')
        lx += 150
    out.append(f'<text x="{lx}" y="{ly}" font-size="11">dashed / italic: hidden when the night starts; '
               f'rings: markers; green: characters; north is up</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    svg = draw(scene)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg)
    print(f"wrote {os.path.relpath(OUT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
