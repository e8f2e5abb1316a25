"""Wires the toned-down lightning of the photosensitivity setting on the lift scene's flash; its switch
is one of the settings panel's (wire_settings.py). The glitch overlay and the emergency lamp read the
setting themselves.
"""

from scene_builder import Ref, behaviour


def wire_main(b):
    flash = b.find("efek_petir")
    flash.add(behaviour("photosensitive_lightning", cahaya_kilat=Ref("efek_petir"), r_kilat=Ref("efek_petir")))
