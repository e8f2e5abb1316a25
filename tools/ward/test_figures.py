"""Tests of the ward's people: a pose for every aksi the game sets, the child order the game addresses,
and figures that add no colliders.

    python3 -m unittest discover -s tools/ward -p 'test_*.py'
"""

import glob
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_scenes  # noqa: E402

GAME = os.path.normpath(os.path.join(HERE, "..", "..", "src", "game"))

# Every aksi value the game sets on each person's animator.
AKSI = {
    "ibu": {1, 2, 3, 4, 5, 6, 7, 8, 9},
    "anak_kecil": {0, 1, 2, 3, 4, 5, 6, 7, 8},
    "cewek": {0, 1, 2, 3, 4},
    "nenek": {1, 2},
    "bapak_1": {0, 1, 2, 3, 4, 5},
    "cewek_2": {0, 1},
}

# How the game's code names each person's animator when it sets aksi.
RECEIVERS = {
    "anim_cc_ibu": "ibu", "ibu->get_component_in_children<Animator>()": "ibu",
    "anim_cc_anak_kecil": "anak_kecil", "anak_kecil->get_component_in_children<Animator>()": "anak_kecil",
    "anim_cc_cewek_penunggu_nenek": "cewek",
    "anim_cc_nenek": "nenek",
    "anim_cc_bapak": "bapak_1", "bapak_1->get_component_in_children<Animator>()": "bapak_1",
    'scene().find("bapak_1")': "bapak_1",
    "anim_cc_cewek2": "cewek_2", "cewek_2->get_component_in_children<Animator>()": "cewek_2",
}
SET_INTEGER = re.compile(r'([\w>().\-"<]+?)->set_integer\("aksi",\s*(\d+)\)')
SET_AKSI = re.compile(r'\bset_aksi\((.+?),\s*(\d+)\)')
OWN_SET_AKSI = re.compile(r'\bset_aksi\((\d+)\)')   # the child's own helper, in his own file

# The prefix of each person's joints and parts.
WHO = {"ibu": "ibu", "anak_kecil": "anak_kecil", "cewek": "cewek", "nenek": "nenek", "bapak_1": "bapak",
       "cewek_2": "cewek_2"}
JOINTS = [f"{limb}_{side}" for limb in ("lengan", "siku", "paha", "lutut") for side in ("kiri", "kanan")] + ["kepala"]

# The people's fixed children: (person, child index, component the game finds under it).
FIXED_CHILDREN = [("ibu", 3, "MeshRenderer"), ("ibu", 1, "Rig"), ("anak_kecil", 1, "MeshRenderer"),
                  ("anak_kecil", 2, "Rig"), ("bapak_1", 1, "MeshRenderer"), ("bapak_1", 2, "Rig"),
                  ("cewek_2", 0, "MeshRenderer")]

# The only colliders the people carry, which the story walks past.
COLLIDERS = {
    "ibu": {"Capsule_deteksi_ibu_kamar_mandi", "Cube_kepala_ibu"},
    "anak_kecil": {"anak_kecil"},
    "cewek": {"Cube_ngobrol_sama_cewek"},
    "nenek": set(),
    "bapak_1": {"Cube_badan_bapak_1"},
    "cewek_2": {"Cube_kepala_cewek_2"},
}


def aksi_in_code(sources):
    """{person: values} of every aksi the given C++ sources set on a person's animator."""
    found = {}
    for path, text in sources:
        for receiver, value in SET_INTEGER.findall(text) + SET_AKSI.findall(text):
            # A cue's handler reaches its behaviour's fields through its object: t.anim_cc_nenek.
            person = RECEIVERS.get(re.sub(r"^\w+\.", "", receiver.strip()))
            if person:
                found.setdefault(person, set()).add(int(value))
        if os.path.basename(path) == "br_sc_anak_kecil.cpp":
            for value in OWN_SET_AKSI.findall(text):
                found.setdefault("anak_kecil", set()).add(int(value))
    return found


def game_sources():
    out = []
    for path in sorted(glob.glob(os.path.join(GAME, "**", "*.cpp"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            out.append((path, f.read()))
    return out


def descendants(scene, root):
    out, todo = [], [root]
    while todo:
        o = todo.pop()
        kids = [c for c in scene.objects if c.parent is o]
        out.extend(kids)
        todo.extend(kids)
    return out


def tween_values(obj):
    return {c["tween_id"] for c in obj.components if c["type"] == "TweenAnimation"
            and c["tween_id"].startswith("aksi:")}


class TheCodesAksiValues(unittest.TestCase):
    def test_the_table_holds_every_aksi_the_game_sets_on_a_person(self):
        found = aksi_in_code(game_sources())
        for person, values in found.items():
            with self.subTest(person):
                self.assertLessEqual(values, AKSI[person], "an aksi the poses do not know")
        self.assertEqual(set(found), set(AKSI), "a person whose aksi the grep no longer sees")

    def test_the_grep_sees_each_way_the_code_sets_an_aksi(self):
        sources = [("x/br_sc_telepon.cpp", 'set_aksi(ibu->get_component_in_children<Animator>(), 11);\n'
                                           'set_aksi(anim_cc_nenek, 12);'),
                   ("x/br_sc_ibu.cpp", 'anim_cc_ibu->set_integer("aksi", 13);'),
                   ("x/br_sc_interak_nenek_lift.cpp", 'set_aksi(scene().find("bapak_1"), 14);'),
                   ("x/br_sc_anak_kecil.cpp", "set_aksi(15);"),
                   ("x/sc_buka_pintu.cpp", 'anim_cc_pintu_kamar->set_integer("aksi", 16);')]
        self.assertEqual(aksi_in_code(sources), {"ibu": {11, 13}, "nenek": {12}, "bapak_1": {14},
                                                 "anak_kecil": {15}})


class ThePeopleInTheWard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.main = make_scenes.build_scenes()[0]

    def person(self, name):
        return next(o for o in self.main.objects if o.name == name and o.parent is None)

    def test_every_aksi_has_a_whole_pose_blended_over_a_few_tenths_of_a_second(self):
        for name, values in AKSI.items():
            with self.subTest(name):
                posed = [o for o in descendants(self.main, self.person(name)) if tween_values(o)]
                names = {o.name for o in posed}
                self.assertLessEqual({f"{WHO[name]}_{j}" for j in JOINTS}, names, "every joint is posed")
                for o in posed:
                    self.assertLessEqual({f"aksi:{v}" for v in values}, tween_values(o), o.name)
                    self.assertEqual(tween_values(o), tween_values(posed[0]), f"{o.name} misses a pose")
                    for c in o.components:
                        if c["type"] == "TweenAnimation":
                            self.assertTrue(0.2 <= c["duration"] <= 0.3, o.name)

    def test_those_who_walk_the_navigation_mesh_stride_at_their_agents_pace(self):
        import math
        from world_characters import FIGURES
        for name in ("cewek", "bapak_1"):
            with self.subTest(name):
                root = self.person(name)
                agent = next(c for c in root.components if c["type"] == "NavMeshAgent")
                joints = {o.name: o for o in descendants(self.main, root)}

                def walk(key):
                    obj = joints[f"{WHO[name]}_{key}"]
                    return next(c for c in obj.components if c["type"] == "TweenAnimation"
                                and c["tween_id"] == "aksi:3")
                left, right = walk("paha_kiri"), walk("paha_kanan")
                self.assertEqual(left["period"], right["period"])
                self.assertEqual(abs(left["phase"] - right["phase"]), 180, "the legs step in turn")
                self.assertEqual(abs(walk("lengan_kiri")["phase"] - left["phase"]), 180, "the arm against its leg")
                # Two steps a period, each as long as the legs' spread: the feet keep to the floor.
                build = FIGURES[WHO[name]].build
                stride = 4 * (build.thigh + build.shin) * math.sin(math.radians(left["swing"][0]))
                self.assertAlmostEqual(stride / left["period"] / agent["speed"], 1.0, delta=0.2)
                # Standing still does not swing.
                stand = next(c for c in joints[f"{WHO[name]}_paha_kiri"].components
                             if c["type"] == "TweenAnimation" and c["tween_id"] == "aksi:2")
                self.assertNotIn("swing", stand)

    def test_the_game_finds_the_renderer_and_the_rig_at_their_child_indices(self):
        for name, index, kind in FIXED_CHILDREN:
            with self.subTest(f"{name} child {index}"):
                root = self.person(name)
                child = [o for o in self.main.objects if o.parent is root][index]
                types = [c["type"] for c in child.components]
                self.assertIn(kind, types)
                if kind == "MeshRenderer":
                    renderer = next(c for c in child.components if c["type"] == "MeshRenderer")
                    self.assertEqual(len(renderer["materials"]), 2, "body or face in slot 0, eyes in slot 1")

    def test_the_figures_add_no_colliders_and_each_is_drawn_by_its_skinned_model_on_its_joints(self):
        from world_characters import FIGURES
        from world_figure import model_name
        for name, expected in COLLIDERS.items():
            with self.subTest(name):
                root = self.person(name)
                objects = [root] + descendants(self.main, root)
                with_collider = {o.name for o in objects
                                 if any(c["type"] in ("BoxCollider", "CapsuleCollider") for c in o.components)}
                self.assertEqual(with_collider, expected)
                figure = FIGURES[WHO[name]]
                skinned = [(o.name, c["mesh"]) for o in objects for c in o.components
                           if c["type"] == "MeshRenderer" and c.get("skinned")]
                self.assertEqual(skinned, [(figure.names["torso"], model_name(WHO[name]))])
                self.assertLessEqual(set(figure.names.values()), {o.name for o in objects})
                self.assertFalse([o.name for o in objects if any(c["type"] == "BodyPart" for c in o.components)])

if __name__ == "__main__":
    unittest.main()
