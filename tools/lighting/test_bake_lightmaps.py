"""Tests of the lightmap baker: on a small two-room fixture (determinism, shadows, the naming rule,
stale maps) and on the ward's committed atlases (the bathroom's light shows in them).

    python3 -m unittest discover -s tools/lighting -p "test_*.py"
"""

import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bake_lightmaps  # noqa: E402
from png_io import encode_png, read_png, write_png  # noqa: E402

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


class FixtureBake(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.scene = os.path.join(cls.tmp.name, "scene.json")
        with open(cls.scene, "w", encoding="utf-8") as f:
            json.dump(two_rooms(), f)
        cls.out = os.path.join(cls.tmp.name, "a")
        os.makedirs(os.path.join(cls.out, "lobby_mati_kamar_mandi_hidup"))
        # A map an earlier bake left behind, which this one does not make.
        write_png(os.path.join(cls.out, "lobby_mati_kamar_mandi_hidup", "Lightmap-7_comp_light.png"), 1, 1,
                  bytes(3))
        bake_lightmaps.bake(cls.scene, cls.out, log=lambda _: None)
        with open(os.path.join(cls.out, "layout.json"), encoding="utf-8") as f:
            cls.layout = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def mean(self, folder, name):
        return chart_means(os.path.join(self.out, folder), self.layout, lambda o: o["name"] == name)

    def test_the_same_scene_bakes_to_the_same_bytes(self):
        again = os.path.join(self.tmp.name, "b")
        bake_lightmaps.bake(self.scene, again, log=lambda _: None)
        for folder in sorted(bake_lightmaps.COMBINATIONS):
            for name in sorted(os.listdir(os.path.join(again, folder))):
                with open(os.path.join(self.out, folder, name), "rb") as a, \
                        open(os.path.join(again, folder, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), f"{folder}/{name}")

    def test_each_room_is_lit_by_its_own_lamp_and_the_wall_keeps_the_other_dark(self):
        on = "lobby_mati_kamar_mandi_hidup"
        off = "lobby_mati_kamar_mandi_mati"
        self.assertGreater(self.mean(on, "lantai_kamar_mandi"), self.mean(off, "lantai_kamar_mandi") + 20)
        # The bathroom lamp stands 2.1 m from the lobby floor, well in reach: only the wall's shadow
        # keeps its direct light off (what comes over is the soft indirect term, near the wall).
        self.assertLess(self.mean(on, "lantai_lobby") - self.mean(off, "lantai_lobby"), 3)
        lit_lobby = self.mean("kosong_mati_kamar_mandi_mati", "lantai_lobby")
        self.assertGreater(lit_lobby, self.mean(off, "lantai_lobby") + 20)

    def test_the_start_lighting_is_the_scene_as_it_starts(self):
        # The lobby lit, the empty room's lamp out, the bathroom's lamp disabled.
        for name in ("lantai_lobby", "lantai_kamar_mandi", "tembok_tengah"):
            self.assertEqual(self.mean("awal", name), self.mean("kosong_mati_kamar_mandi_mati", name), name)
        self.assertGreater(self.mean("kosong_hidup_kamar_mandi_mati", "lantai_lobby"),
                           self.mean("kosong_mati_kamar_mandi_mati", "lantai_lobby"))

    def test_an_invisible_blocker_casts_no_shadow(self):
        # Only boxes seen in the ward stop light; the fixture's blocker stands between the lobby lamp
        # and part of the floor, which is as bright as its mirror image across the lamp.
        layout = [o for o in self.layout["objects"] if o["name"] == "lantai_lobby"][0]
        top = [f for f in layout["faces"] if f["axis"] == 1 and f["side"] == 1][0]
        width, _, channels, pixels = read_png(os.path.join(self.out, "kosong_mati_kamar_mandi_mati",
                                                           "Lightmap-0_comp_light.png"))
        size = self.layout["atlas_size"]
        x0, y0 = (round(v * size) for v in top["offset"])
        w, h = (round(v * size) for v in top["scale"])

        def at(i, j):
            k = ((y0 + j) * width + x0 + i) * channels
            return pixels[k]
        # The top face's u runs along z, v along x: texel (i, j) and (w-1-i, j) mirror z about 0.
        for j in range(h):
            for i in range(w // 2):
                self.assertLessEqual(abs(at(i, j) - at(w - 1 - i, j)), 1, (i, j))

    def test_every_folder_keeps_the_naming_rule_and_loses_stale_maps(self):
        for folder in bake_lightmaps.COMBINATIONS:
            names = sorted(os.listdir(os.path.join(self.out, folder)))
            self.assertNotIn("Lightmap-7_comp_light.png", names)
            self.assertTrue(names)
            directions = [n for n in names if "dir" in n]
            colours = [n for n in names if "light" in n]
            self.assertEqual(len(directions), len(colours))
            self.assertLessEqual(len(directions), 12)
            for n in names:
                self.assertRegex(n, r"^Lightmap-\d+_comp_(dir|light)\.png$")
                self.assertFalse("dir" in n and "light" in n, n)
                width, height, channels, _ = read_png(os.path.join(self.out, folder, n))
                self.assertEqual((width, height, channels), (bake_lightmaps.ATLAS_SIZE,) * 2 + (3,))

    def test_a_scene_without_the_lobby_lights_is_refused(self):
        scene = two_rooms()
        scene["objects"] = [o for o in scene["objects"] if o["name"] != "pengatur_lampu"]
        path = os.path.join(self.tmp.name, "broken.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(scene, f)
        with self.assertRaisesRegex(bake_lightmaps.BakeError, "br_sc_lampu_mati"):
            bake_lightmaps.bake(path, os.path.join(self.tmp.name, "c"), log=lambda _: None)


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
        for folder in bake_lightmaps.COMBINATIONS:
            names = sorted(n for n in os.listdir(os.path.join(LIGHTMAPS, folder)) if n.endswith(".png"))
            self.assertEqual(len(names), 2 * self.layout["atlases"], folder)


if __name__ == "__main__":
    unittest.main()
