"""Wires the sound captions (ui_main._sound_captions): `sound_captions` on the HUD canvas hears from
the player's camera; her own footsteps have no caption."""

from scene_builder import Ref, behaviour
from ui_main import CAPTION_SLOTS


def wire_main(b):
    fields = {}
    for side, *_ in CAPTION_SLOTS:
        fields["bg_teks_suara_" + side] = Ref("bg_teks_suara_" + side)
        fields["text_teks_suara_" + side] = Ref("text_teks_suara_" + side)
    b.find("Canvas_utama").add(behaviour("sound_captions", kamera=Ref("MainCamera_player"),
                                         sumber_tanpa_teks=[Ref("audio_langkah_kaki")], **fields))
