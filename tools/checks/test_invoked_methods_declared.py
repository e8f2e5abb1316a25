import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import invoked_methods_declared as check  # noqa: E402

HEADER = """
class br_sc_lampu : public Behaviour {
    VELMORA_TYPE(br_sc_lampu);

public:
    VELMORA_METHOD(padam);
    void padam();
    void nyala();  // a delayed call may not name it
};
"""


class InvokedMethodsDeclaredTest(unittest.TestCase):
    def problems_with(self, source):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in (("br_sc_lampu.h", HEADER), ("br_sc_lampu.cpp", source)):
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(text)
            return check.problems(folder)

    def test_calls_are_held_to_the_methods_their_class_declares(self):
        cases = [
            ("invoke(&br_sc_lampu::padam, 1.0);", 0),
            ("is_invoking(&br_sc_lampu::padam);", 0),
            ("invoke(&br_sc_lampu::nyala, 1.0);", 1),
            ("cancel_invoke(&br_sc_lampu::nyala);", 1),
            ("invoke(&game::br_sc_lampu::nyala, 0.5);", 1),
            ("// invoke(&br_sc_lampu::nyala, 1.0) would be dropped", 0),
            ("invoke(&br_sc_lain::padam, 1.0);", 1),
        ]
        for call, count in cases:
            with self.subTest(call=call):
                found = self.problems_with("void br_sc_lampu::mulai() {\n    " + call + "\n}\n")
                self.assertEqual(len(found), count, found)
                if found:
                    self.assertIn("br_sc_lampu.cpp:2:", found[0])

    def test_the_game_names_only_declared_methods(self):
        self.assertEqual(check.problems(), [])


if __name__ == "__main__":
    unittest.main()
