"""The ward's scenes against the game's own table of types (`velmora --dump-types`).

    VELMORA_EXE=build/velmora python3 -m unittest discover -s tools/ward -p 'test_*.py'

The tests' runner gives VELMORA_EXE, and then the game must answer; run by hand without it and without
a build, these tests are skipped.
"""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_builder import Ref, bind_event, comp  # noqa: E402
import make_scenes  # noqa: E402
import wiring_check  # noqa: E402


def _load_types():
    try:
        return wiring_check.load_types()
    except wiring_check.TypesUnavailable:
        if os.environ.get("VELMORA_EXE"):
            raise
        return None


def _content(name):
    with open(os.path.join(make_scenes.CONTENT, name), encoding="utf-8") as f:
        return json.load(f)


class TheWardAgainstTheGameTypes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.types = _load_types()
        cls.materials = _content("materials.json")
        cls.sounds = _content("sounds.json")

    def setUp(self):
        if self.types is None:
            self.skipTest("no built game to ask for its types")

    def problems(self, builder):
        return wiring_check.check_scene(builder.to_dict(), self.types, self.materials, self.sounds)

    def test_every_field_the_ward_sets_exists_in_the_game_with_its_kind(self):
        for b in make_scenes.build_scenes():
            with self.subTest(b.scene_name):
                self.assertEqual(self.problems(b), [])

    def test_wiring_the_game_would_refuse_is_named_with_its_object_and_field(self):
        def fields_of(b, name, type_name):
            return b.find(name).component(type_name)["fields"]

        def misspelt_field(b):
            fields_of(b, "lampu_lift", "br_sc_lampu_kelap_kelip")["maxIntensitty"] = 1.0

        def text_into_a_number(b):
            fields_of(b, "lampu_lift", "br_sc_lampu_kelap_kelip")["maxIntensity"] = "bright"

        def reference_left_out(b):
            del fields_of(b, "lampu_lift", "br_sc_lampu_kelap_kelip")["m_terang"]

        def a_list_with_a_hole(b):
            fields_of(b, "Canvas_utama", "br_sc_animasi_glitch_sendiri")["glithnya"] = ["a.png", 3]

        def renderer_reference_to_a_bare_object(b):
            fields_of(b, "lampu_lift", "br_sc_lampu_kelap_kelip")["r_ceritanya_lampu_lift"] = Ref("lampu_lift")

        def engine_key_misspelt(b):
            b.obj("kotak").add(comp("BoxCollider", sise=[1, 1, 1]))

        def behaviour_value_outside_fields(b):
            b.obj("sentuh").add({"type": "FixedTouchField", "Pressed": False})

        def unknown_type(b):
            b.obj("kotak").add({"type": "br_sc_lampu_kelap_kelipp", "fields": {}})

        def material_not_in_the_content(b):
            b.obj("kotak").add(comp("MeshRenderer", mesh="cube", materials=["m_tidak_ada"]))

        def button_bound_to_a_missing_method(b):
            canvas = b.find("Canvas_utama")
            bind_event(b, "tombol_test_efek_1", "Button", "on_click", canvas.id, "br_sc_animasi_glitch_sendiri",
                       "aktifkan_efek_3")

        def argument_of_the_wrong_kind(b):
            carrier = b.find("pengatur_lampu")
            bind_event(b, "tombol_test_efek_1", "Button", "on_click", carrier.id, "br_sc_lampu_mati",
                       "mematikan_lampu_lobby", "satu")

        def argument_left_out(b):
            carrier = b.find("pengatur_lampu")
            bind_event(b, "tombol_test_efek_1", "Button", "on_click", carrier.id, "br_sc_lampu_mati",
                       "mematikan_lampu_lobby")

        cases = [
            ("a misspelt field", misspelt_field, "br_sc_lampu_kelap_kelip, field 'maxIntensitty': unknown field"),
            ("a string into a float", text_into_a_number, "field 'maxIntensity': expected a number"),
            ("a required reference left out", reference_left_out, "field 'm_terang': reference left unset"),
            ("a list entry of the wrong kind", a_list_with_a_hole, "field 'glithnya': entry 1: expected string"),
            ("a component reference to an object without it", renderer_reference_to_a_bare_object,
             "('lampu_lift') has no MeshRenderer"),
            ("an engine key misspelt", engine_key_misspelt, "component BoxCollider, field 'sise': unknown field"),
            ("a behaviour's value outside its fields", behaviour_value_outside_fields,
             "field 'Pressed': unknown field (a behaviour's values go under \"fields\")"),
            ("an unknown type", unknown_type, "component br_sc_lampu_kelap_kelipp: unknown type"),
            ("a material the content lacks", material_not_in_the_content, "material 'm_tidak_ada' is not in"),
            ("a button bound to a missing method", button_bound_to_a_missing_method,
             "unknown method br_sc_animasi_glitch_sendiri.aktifkan_efek_3"),
            ("a binding's argument of the wrong kind", argument_of_the_wrong_kind,
             "mematikan_lampu_lobby takes int, not 'satu'"),
            ("a binding without the argument its method needs", argument_left_out,
             "mematikan_lampu_lobby needs an argument"),
        ]
        for label, breakage, expected in cases:
            with self.subTest(label):
                main = make_scenes.build_scenes()[0]
                breakage(main)
                problems = self.problems(main)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
                self.assertTrue(problems[0].startswith("Scene_fps_fix/"), problems[0])


if __name__ == "__main__":
    unittest.main()
