"""Tests of the baked light's plan on a small two-room fixture (charts, which lamps each set lights)
and of the ward's committed atlases, as Cycles baked them (the rooms' lights show in them, the naming
rule holds, nothing stale is left).

    python3 -m unittest discover -s tools/lighting -p "test_*.py"
"""

import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import lightmap_plan  # noqa: E402
from png_io import encode_png, read_png  # noqa: E402
from ward_geometry import SceneGeometry  # noqa: E402

LIGHTMAPS = os.path.normpath(os.path.join(HERE, "..", "..", "content", "lightmaps"))


def _box(oid, name, position, size, parent=None, static=True, collider=True, active=True):
    components = [{"type": "MeshRenderer", "mesh": "cube", "size": size, "materials": ["m"], "static": static}]
    if collider:
        components.append({"type": "BoxCollider", "size": size, "center": [0, 0, 0]})
    return {"id": oid, "name": name, "parent": parent, "active": active, "position": position,
            "rotation": [0, 0, 0], "scale": [1, 1, 1], "components": components}


def _lamp(oid, name, position, active=True, enabled=True):
    light = {"type": "Light", "kind": "point", "intensity": 1.2, "range": 5.0, "color": [1, 1, 1, 1]}
    if not enabled:
        light["enabled"] = False
    return {"id": oid, "name": name, "parent": None, "active": active, "position": position,
            "rotation": [0, 0, 0], "scale": [1, 1, 1], "components": [light]}


def two_rooms():
    """A lobby (x < 0) and a bathroom (x > 0), split by a solid wall at x = 0, each with its lamp;
    the empty room's lamp hangs in the lobby, out as the ward starts."""
    objects = [
        _box(1, "lantai_lobby", [-2.1, 0, 0], [4, 0.2, 4]),
        _box(2, "lantai_kamar_mandi", [2.1, 0, 0], [4, 0.2, 4]),
        _box(3, "tembok_tengah", [0, 1.5, 0], [0.2, 3, 4]),
        _box(4, "penghalang_tak_terlihat", [-2.1, 1.0, 1.0], [0.5, 2, 0.5], static=False),
        _lamp(10, "lampu_atas_lobby_1", [-2.1, 2.8, 0]),
        _lamp(11, "lampu_kamar_kosong", [-3.0, 2.8, 0], active=False),
        _lamp(12, "lampu_kamar_mandi", [2.1, 2.8, 0], enabled=False),
        {"id": 20, "name": "pengatur_lampu", "parent": None, "active": True, "position": [0, 0, 0],
         "rotation": [0, 0, 0], "scale": [1, 1, 1],
         "components": [{"type": "br_sc_lampu_mati", "fields": {"lampu_atas_lobby_1": 10}}]},
    ]
    # The invisible blocker keeps its collider but no renderer: it must cast no shadow.
    objects[3]["components"] = [c for c in objects[3]["components"] if c["type"] == "BoxCollider"]
    return {"scene": "fixture", "objects": objects}


def chart_means(folder, layout, chosen):
    """The mean colour byte of the chosen objects' charts in one folder's colour atlases."""
    images = {}
    total = count = 0
    for obj in layout["objects"]:
        if not chosen(obj):
            continue
        atlas = obj["atlas"]
        if atlas not in images:
            images[atlas] = read_png(os.path.join(folder, f"Lightmap-{atlas}_comp_light.png"))
        width, _, channels, pixels = images[atlas]
        for face in obj["faces"]:
            x0, y0 = (round(v * layout["atlas_size"]) for v in face["offset"])
            w, h = (round(v * layout["atlas_size"]) for v in face["scale"])
            for y in range(y0, y0 + h):
                for x in range(x0, x0 + w):
                    i = (y * width + x) * channels
                    total += sum(pixels[i:i + 3])
                    count += 3
    if count == 0:
        raise AssertionError("no chart of the chosen objects in the layout")
    return total / count


class Plan(unittest.TestCase):
    """The plan the bake follows, on a small two-room fixture."""

    def setUp(self):
        self.geometry = SceneGeometry(two_rooms())

    def test_every_static_face_has_a_chart_of_its_own_inside_one_atlas(self):
        charts, atlas_count = lightmap_plan.plan(self.geometry)
        self.assertEqual(len(charts), 3 * 6)
        self.assertEqual(atlas_count, 1)
        taken = set()
        for c in charts:
            self.assertTrue(c.x >= 1 and c.y >= 1 and c.x + c.w < lightmap_plan.ATLAS_SIZE and
                            c.y + c.h < lightmap_plan.ATLAS_SIZE, (c.renderer.name, c.axis, c.side))
            cells = {(c.atlas, x, y) for x in range(c.x - 1, c.x + c.w + 1) for y in range(c.y - 1, c.y + c.h + 1)}
            self.assertFalse(cells & taken, "two charts overlap, gutters included")
            taken |= cells

    def test_the_start_lighting_is_the_scene_as_it_starts_and_each_set_switches_its_rooms(self):
        lamps = lightmap_plan.lamps_of(self.geometry)
        groups = lightmap_plan.lamp_groups(self.geometry, lamps)
        names = lambda ids: sorted(lamps[i].name for i in ids)  # noqa: E731
        self.assertEqual(names(lightmap_plan.lit_lamps(self.geometry, lamps, groups, None)), ["lampu_atas_lobby_1"])
        self.assertEqual(names(lightmap_plan.lit_lamps(self.geometry, lamps, groups, (False, True, True))),
                         ["lampu_kamar_kosong", "lampu_kamar_mandi"])

    def test_a_scene_without_the_lobby_lights_is_refused(self):
        scene = two_rooms()
        scene["objects"] = [o for o in scene["objects"] if o["name"] != "pengatur_lampu"]
        geometry = SceneGeometry(scene)
        with self.assertRaisesRegex(lightmap_plan.BakeError, "br_sc_lampu_mati"):
            lightmap_plan.lamp_groups(geometry, lightmap_plan.lamps_of(geometry))


class PngRoundTrip(unittest.TestCase):
    def test_what_is_written_reads_back(self):
        pixels = bytes(range(2 * 3 * 3 * 7))[:2 * 7 * 3]
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "x.png")
            with open(path, "wb") as f:
                f.write(encode_png(2, 7, pixels))
            self.assertEqual(read_png(path), (2, 7, 3, bytearray(pixels)))


class CommittedWardLightmaps(unittest.TestCase):
    """The atlases in content/lightmaps/ as the game ships them."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(LIGHTMAPS, "layout.json"), encoding="utf-8") as f:
            cls.layout = json.load(f)

    def mean(self, folder, room):
        return chart_means(os.path.join(LIGHTMAPS, folder), self.layout, lambda o: o["room"] == room)

    def test_the_bathroom_is_measurably_brighter_with_its_light_on(self):
        for lit, dark in (("kosong_mati_kamar_mandi_hidup", "kosong_mati_kamar_mandi_mati"),
                          ("lobby_mati_kamar_mandi_hidup", "lobby_mati_kamar_mandi_mati"),
                          ("kosong_hidup_kamar_mandi_hidup", "kosong_hidup_kamar_mandi_mati")):
            with self.subTest(lit=lit):
                self.assertGreater(self.mean(lit, "kamar_mandi"), self.mean(dark, "kamar_mandi") * 1.5 + 5)

    def test_the_lobby_goes_dark_and_the_layout_matches_the_atlases(self):
        self.assertLess(self.mean("lobby_mati_kamar_mandi_mati", "lobby"), self.mean("awal", "lobby") / 2)
        for folder in lightmap_plan.COMBINATIONS:
            names = sorted(n for n in os.listdir(os.path.join(LIGHTMAPS, folder)) if n.endswith(".png"))
            # The names the lighting behaviour sorts by, and no map left over from an earlier bake.
            self.assertEqual(names, sorted(n for _, _, n in lightmap_plan.map_names(self.layout["atlases"])), folder)
            for n in names:
                self.assertFalse("dir" in n and "light" in n, n)
                width, height, channels, _ = read_png(os.path.join(LIGHTMAPS, folder, n))
                self.assertEqual((width, height, channels), (self.layout["atlas_size"],) * 2 + (3,))


if __name__ == "__main__":
    unittest.main()
