"""The ward's room tone (src/game/sound/room_tone.h): one quiet looping bed for each part of the
floor, non-spatial, on an object that marks the part: its position is the part's middle and its scale
the part's width (x) and depth (z). The rooms' bed plays in both the Mawar room and Mawar 02.

The parts, from the floor plan of docs/ward.md, each (object, clip, volume, x0, x1, z0, z1):
"""

from world_common import audio

ROOT = "suasana_ruangan"
PARTS = (
    ("suasana_lift", "suara_suasana_lift", 0.06, 2.9, 5.1, -6.4, -4.0),
    ("suasana_lobi", "suara_suasana_lobi", 0.045, 0.0, 8.0, -4.0, 4.0),
    ("suasana_lorong", "suara_suasana_lorong", 0.04, -15.0, 0.0, 1.0, 3.4),
    ("suasana_kamar_mawar", "suara_suasana_kamar", 0.04, -8.0, -3.0, -4.0, 1.0),
    ("suasana_kamar_kosong", "suara_suasana_kamar", 0.04, -12.2, -8.0, -4.0, 1.0),
    ("suasana_kamar_mandi", "suara_suasana_kamar_mandi", 0.05, -10.6, -7.4, 3.4, 6.6),
)


def build(b):
    root = b.obj(ROOT)
    for name, clip, volume, x0, x1, z0, z1 in PARTS:
        bed = audio(b, name, root, pos=((x0 + x1) / 2, 1.6, (z0 + z1) / 2), clip=clip, loop=True,
                    volume=volume, spatial=False)
        bed.scale = (x1 - x0, 1, z1 - z0)
