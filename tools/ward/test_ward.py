"""Tests of the scene builder and of the ward's facts check.

    python3 -m unittest discover -s tools/ward -p 'test_*.py'
"""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_builder import Ref, SceneBuilder, SceneError, behaviour, comp  # noqa: E402
import make_scenes  # noqa: E402
import surfaces  # noqa: E402
import ui_layout  # noqa: E402
from ui_widgets import at, button, canvas, centred, fill, panel  # noqa: E402
import world_facts  # noqa: E402


class ReferencesResolveOnWrite(unittest.TestCase):
    def test_refs_by_name_handle_and_index_become_ids_anywhere_in_a_component(self):
        b = SceneBuilder("t", 1)
        room = b.obj("room")
        b.obj("lamp", room)
        b.obj("lamp", room)
        b.obj("switch").add(behaviour("br_x", target=Ref("room"), lamps=[Ref("lamp", 0), Ref("lamp", 1)],
                                      nested={"self": Ref(room)}))
        fields = b.to_dict()["objects"][-1]["components"][0]["fields"]
        self.assertEqual(fields, {"target": 1, "lamps": [2, 3], "nested": {"self": 1}})

    def test_a_name_that_is_missing_or_ambiguous_without_an_index_is_refused(self):
        cases = [("nothing here", "ghost", "no object named 'ghost'"),
                 ("two lamps", "lamp", "2 objects are named 'lamp'")]
        for label, name, message in cases:
            with self.subTest(label):
                b = SceneBuilder("t", 1)
                b.obj("lamp")
                b.obj("lamp")
                b.obj("switch").add(behaviour("br_x", target=Ref(name)))
                with self.assertRaisesRegex(SceneError, message):
                    b.to_dict()

    def test_an_index_past_the_objects_of_that_name_is_refused(self):
        b = SceneBuilder("t", 1)
        b.obj("lamp")
        b.obj("switch").add(behaviour("br_x", target=Ref("lamp", 1)))
        with self.assertRaisesRegex(SceneError, "only 1 objects"):
            b.to_dict()


class ObjectsAndOutput(unittest.TestCase):
    def test_world_and_ui_id_ranges_never_collide(self):
        b = SceneBuilder("t", 1)
        b.obj("a")
        b.id_range(20000)
        b.obj("canvas")
        b.id_range(1)
        b.obj("b")
        self.assertEqual([o["id"] for o in b.to_dict()["objects"]], [1, 20000, 2])

    # Unknown keys and fields are the game's to say (test_wiring.py).
    def test_unknown_nav_kinds_tags_and_layers_are_refused(self):
        cases = [("behaviour key beside its fields",
                  lambda b: b.obj("x").add({"type": "br_x", "fields": {}, "target": 1}) and b.to_dict()),
                 ("nav kind", lambda b: b.obj("x").add(comp("BoxCollider", nav="floor")) and b.to_dict()),
                 ("tag", lambda b: b.obj("x", tag="pintuu")),
                 ("layer", lambda b: b.obj("x", layer="ghosts"))]
        for label, make in cases:
            with self.subTest(label):
                with self.assertRaises(SceneError):
                    make(SceneBuilder("t", 1))

    def test_floats_are_rounded_and_the_layout_is_plain_json(self):
        b = SceneBuilder("t", 1)
        b.obj("x", pos=(1.23456, -0.00001, 2)).add(comp("Light", intensity=0.333333, color=[1, 0.5, 0.25, 1]))
        data = json.loads(b.dumps())
        self.assertEqual(data["objects"][0]["position"], [1.2346, 0.0, 2])
        self.assertEqual(data["objects"][0]["components"][0]["intensity"], 0.3333)


class TheWard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scenes = make_scenes.build_scenes()

    def test_the_generated_ward_is_sound(self):
        self.assertEqual(make_scenes.check(self.scenes, None), [])

    def test_the_check_catches_what_would_break_a_night(self):
        def duplicate_telephone(b):
            b.obj("telepon")

        def marker_under_a_room(b):
            b.find("lokasi_ibu_di_kamar_mandi").parent = b.find("kamar_mandi")

        def child_order_swapped(b):
            ibu = b.find("ibu")
            kids = [o for o in b.objects if o.parent is ibu]
            i, j = b.objects.index(kids[1]), b.objects.index(kids[3])
            b.objects[i], b.objects[j] = b.objects[j], b.objects[i]

        def talk_box_left_behind(b):
            b.find("Cube_ngobrol_sama_cewek").parent = None

        def hittable_name_clash(b):
            b.obj("monitor_detak_jantung").add(comp("BoxCollider"))

        def telephone_out_of_sight(b):
            phone = b.find("telepon")
            phone.components = [c for c in phone.components if c["type"] not in ("BoxCollider", "CapsuleCollider")]

        def daughter_by_the_corridor(b):
            b.find("lokasi_cewek_depan_lobby").pos = (2.6, 0.225, -0.8)

        cases = [("two active telephones", duplicate_telephone, "telepon"),
                 ("a marker under another parent", marker_under_a_room, "lokasi_ibu_di_kamar_mandi"),
                 ("the mother's renderer not at child 3", child_order_swapped, "ibu child"),
                 ("the talk box not with the daughter", talk_box_left_behind, "Cube_ngobrol_sama_cewek"),
                 ("a hittable name containing monitor", hittable_name_clash, "monitor_detak_jantung"),
                 ("nothing the telephone's row can be pressed on", telephone_out_of_sight, "'telepon'"),
                 ("the daughter out of reach of the computer", daughter_by_the_corridor,
                  "lokasi_cewek_depan_lobby")]
        for label, breakage, expected in cases:
            with self.subTest(label):
                main = make_scenes.build_scenes()[0]
                breakage(main)
                problems = world_facts.check_main(main)
                self.assertTrue(any(expected in p for p in problems), problems)


class ControlsSeenTogetherDoNotOverlap(unittest.TestCase):
    """The layout check of make_scenes, on small screens built for it."""

    def screen(self):
        b = SceneBuilder("t", 1)
        low = canvas(b, "low", 0)
        button(b, "corner", low, at((1, 1), (-70, -70), (100, 100), pivot=(0.5, 0.5)), "II", "l_corner")
        menu = panel(b, "menu", low, fill())
        button(b, "first", menu, centred((0, 100), (400, 90)), "1", "l_first")
        top = canvas(b, "top", 1)
        cover = panel(b, "cover", top, fill(), color=(0, 0, 0, 0.8), raycast=True)
        return b, menu, cover

    def test_a_clean_screen_passes(self):
        b, _, cover = self.screen()
        button(b, "settings", cover, at((0, 1), (40, -40), (260, 90), pivot=(0, 1)), "S", "l_settings")
        self.assertEqual(ui_layout.overlapping_controls(b), [])

    def test_overlaps_that_a_player_would_see_are_named(self):
        def two_in_one_panel(b, menu, cover):
            button(b, "second", menu, centred((0, 60), (400, 90)), "2", "l_second")

        def cover_over_a_canvas_button(b, menu, cover):
            button(b, "settings", cover, at((1, 1), (-40, -40), (260, 90), pivot=(1, 1)), "S",
                   "l_settings")

        def only_on_a_wide_screen(b, menu, cover):
            # Apart at 1280 wide; on a phone's wider canvas the right-anchored one reaches the other.
            button(b, "left", menu, at((0, 0.5), (900, 0), (100, 90), pivot=(0, 0.5)), "L", "l_left")
            button(b, "right", menu, at((1, 0.5), (-650, 0), (100, 90), pivot=(0, 0.5)), "R", "l_right")

        cases = [("two buttons of one panel", two_in_one_panel, "first and second"),
                 ("a cover's button over a canvas button showing through", cover_over_a_canvas_button,
                  "settings and corner"),
                 ("only at another aspect ratio", only_on_a_wide_screen,
                  "left and right overlap on a 1600x720")]
        for label, make, expected in cases:
            with self.subTest(label):
                b, menu, cover = self.screen()
                make(b, menu, cover)
                problems = ui_layout.overlapping_controls(b)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_what_a_card_of_the_cover_hides_is_not_seen_with_it(self):
        b, _, cover = self.screen()
        card = panel(b, "card", cover, centred((0, 0), (800, 500)), color=(0.1, 0.1, 0.1, 0.96))
        button(b, "back", card, at((0.5, 1), (0, -20), (300, 90), pivot=(0.5, 1)), "B", "l_back")
        self.assertEqual(ui_layout.overlapping_controls(b), [])

    def test_controls_of_panels_shown_in_turn_are_not_compared(self):
        b, menu, _ = self.screen()
        other = panel(b, "other_menu", b.find("low"), fill(), active=False)
        button(b, "same_place", other, centred((0, 100), (400, 90)), "1", "l_same")
        self.assertEqual(ui_layout.overlapping_controls(b), [])


class TopsInOnePlane(unittest.TestCase):
    """The flicker check of make_scenes: a table with a board on it and things laid on the board."""

    MATERIALS = {"wood": {"color": [0.5, 0.3, 0.1, 1]}}

    def problems(self, things, allowed=()):
        b = SceneBuilder("t", 1)
        table = b.obj("table", pos=(0, 0.5, 0)).add(comp("MeshRenderer", mesh="cube", size=[2, 1, 1],
                                                         materials=["wood"]))
        b.obj("board", table, pos=(0, 0.515, 0)).add(comp("MeshRenderer", mesh="cube", size=[2, 0.03, 1],
                                                          materials=["wood"]))
        for name, y, height, keys in things:
            b.obj(name, table, pos=(0.2, y, 0), **keys).add(
                comp("MeshRenderer", mesh="cube", size=[0.3, height, 0.2], materials=["wood"]))
        return surfaces.coplanar_tops(b.to_dict(), self.MATERIALS, 1.6, allowed)

    def test_a_thing_sunk_into_the_board_to_its_top_flickers(self):
        problems = self.problems([("book", 0.515, 0.03, {})])
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("board and book", problems[0])

    def test_what_does_not_show_together_or_lies_on_top_is_left_alone(self):
        cases = [("laid on the board, its underside on the board's top", [("book", 0.545, 0.03, {})]),
                 ("a millimetre proud of the board", [("book", 0.516, 0.03, {})]),
                 ("hidden as the scene starts", [("book", 0.515, 0.03, {"active": False})]),
                 ("a pair that is never seen together", [("a", 0.56, 0.03, {}), ("b", 0.56, 0.03, {})])]
        for label, things in cases:
            with self.subTest(label):
                self.assertEqual(self.problems(things, allowed=[("a", "b")]), [])

    def test_tops_above_the_eyes_are_not_looked_down_on(self):
        self.assertEqual(self.problems([("high", 1.2, 0.2, {}), ("higher", 1.2, 0.2, {})]), [])
        self.assertEqual(len(self.problems([("low", 0.6, 0.2, {}), ("lower", 0.6, 0.2, {})])), 1)


if __name__ == "__main__":
    unittest.main()
