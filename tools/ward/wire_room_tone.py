"""Wires the ward's room tone (world_room_tone.py): `room_tone` on the beds' root object hears from
the player's camera; footsteps and clicks do not duck the beds."""

from scene_builder import Ref, behaviour
from world_room_tone import PARTS, ROOT


def wire_main(b):
    b.find(ROOT).add(behaviour("room_tone", kamera=Ref("MainCamera_player"),
                               zona=[Ref(name) for name, *_ in PARTS],
                               bunyi_tanpa_redam=["suara_langkah_kaki", "suara_klik"]))
