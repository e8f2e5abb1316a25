"""The art tools' reading of the scenes (plain Python, no Blender): which models they name and at
what size, and the builders that answer for them."""

import json
import os
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_models import builder_name, models_of, people_of, scene_files, ModelError  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def scene(name, *renderers):
    objects = [{"id": i + 1, "name": obj, "components": [{"type": "MeshRenderer", "mesh": mesh, "size": size}]}
               for i, (obj, mesh, size) in enumerate(renderers)]
    return {"scene": name, "objects": objects}


class ModelsOfScenes(unittest.TestCase):
    def write(self, folder, data):
        path = os.path.join(folder, data["scene"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f)
        return path

    def test_primitives_are_left_out_and_a_model_shared_at_one_size_is_built_once(self):
        with tempfile.TemporaryDirectory() as d:
            a = self.write(d, scene("a", ("lantai", "cube", [4, 0.2, 4]), ("bed_1", "ranjang", [0.95, 0.6, 2.1])))
            b = self.write(d, scene("b", ("bed_2", "ranjang", [0.95, 0.6, 2.1]), ("ball", "sphere", [1, 1, 1])))
            found = models_of([b, a])
        self.assertEqual(list(found), ["ranjang"])
        size, users = found["ranjang"]
        self.assertEqual(size, (0.95, 0.6, 2.1))
        self.assertEqual(users, [("a", "bed_1"), ("b", "bed_2")])

    def test_a_persons_skinned_model_is_not_built_to_a_box_but_listed_among_the_people(self):
        with tempfile.TemporaryDirectory() as d:
            data = scene("a", ("mesh_ibu", "orang_ibu", [1, 1, 1]), ("bed_1", "ranjang", [0.95, 0.6, 2.1]))
            data["objects"][0]["components"][0]["skinned"] = True
            a = self.write(d, data)
            self.assertEqual(list(models_of([a])), ["ranjang"])
            self.assertEqual(people_of([a]), ["orang_ibu"])

    def test_every_person_the_ward_names_has_a_figure_to_build(self):
        sys.path.insert(0, os.path.join(ROOT, "tools", "ward"))
        from world_characters import FIGURES
        from world_figure import model_name
        people = people_of(scene_files(os.path.join(ROOT, "content")))
        self.assertEqual(people, sorted(model_name(who) for who in FIGURES))

    def test_one_model_at_two_sizes_is_refused_naming_both_objects(self):
        with tempfile.TemporaryDirectory() as d:
            a = self.write(d, scene("a", ("door_1", "daun_pintu", [1.0, 2.1, 0.05]),
                                    ("door_2", "daun_pintu", [0.8, 2.1, 0.05])))
            with self.assertRaises(ModelError) as caught:
                models_of([a])
        self.assertIn("door_2", str(caught.exception))
        self.assertIn("door_1", str(caught.exception))

    def test_every_model_the_ward_names_has_a_builder(self):
        # The builders run in Blender; listing them needs only stand-ins for its modules.
        for name in ("bpy", "bmesh", "mathutils"):
            stand_in = types.ModuleType(name)
            stand_in.Matrix = stand_in.Vector = object
            sys.modules.setdefault(name, stand_in)
        import stage_models
        for name in models_of(scene_files(os.path.join(ROOT, "content"))):
            self.assertIsNotNone(builder_name(name, stage_models.BUILDERS), f"no builder for the model {name}")


if __name__ == "__main__":
    unittest.main()
