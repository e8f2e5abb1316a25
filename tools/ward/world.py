"""The 3D part of the game's three scenes: the ward of the main scene, and the dim corridor behind the
start menu and the splash. The UI of each scene is added to the same builder afterwards (ui_*.py).
"""

from scene_builder import comp
from world_common import (FL, CEIL_Y, at, prop, solid, audio, point_light, floor_slab, ceiling_slab,
                          wall_along_x, wall_along_z, ceiling_lamp)
import world_characters
import world_corridor
import world_lift
import world_lobby
import world_room_tone
import world_rooms


def build_main(b):
    """Scene_fps_fix: the whole ward."""
    director = b.obj("Skenario")
    # Sounds that belong to no place: clicks, effect bells, music. Heard the same wherever she stands.
    for name, clip, loop in (("audio_klik", "suara_klik", False),
                             ("audio_efek_raycast", "suara_bel_horor_2", False),
                             ("audio_efek_pemicu", "suara_taruh_nampan", False),
                             ("audio_efek_nenek", "suara_bel_horor", False),
                             ("audio_efek_anak", "suara_bel_horor_2", False),
                             ("audio_musik", "suara_musik_horor", True)):
        audio(b, name, director, clip=clip, loop=loop, spatial=False)

    world_lift.build(b)
    world_lobby.build(b)
    world_corridor.build(b)
    world_rooms.build(b)
    world_characters.build(b)
    world_room_tone.build(b)


def _backdrop_corridor(b, room_name, lamp_intensity):
    """A short, dim hospital corridor running north from the camera, with a door and a wheelchair."""
    room = b.obj(room_name)
    x0, x1, z0, z1 = -1.3, 1.3, -2.0, 14.0
    floor_slab(b, room, "lantai", x0, x1, z0, z1, "m_lantai_keramik")
    ceiling_slab(b, room, "plafon", x0, x1, z0, z1, "m_plafon")
    wall_along_z(b, room, "tembok", x0, z0, z1, "m_tembok_rs", openings=[(5.0, 6.0, 0.0, 2.1)])
    wall_along_z(b, room, "tembok", x1, z0, z1, "m_tembok_rs")
    wall_along_x(b, room, "tembok", z0, x0, x1, "m_tembok_rs")
    wall_along_x(b, room, "tembok", z1, x0, x1, "m_tembok_rs")
    prop(b, room, "pintu_terbuka", at(x0 - 0.45, 1.05, 5.55), (0.9, 2.1, 0.05), "m_pintu_kayu", rot=(0, 70, 0))
    solid(b, room, "kursi_roda", at(0.7, 0.45, 8.5), (0.62, 0.9, 0.85), "m_kursi_roda", rot=(0, 200, 0))
    solid(b, room, "tempat_tidur_dorong", at(-0.6, 0.45, 11.0), (0.8, 0.9, 2.0), "m_seprai", rot=(0, 8, 0))
    ceiling_lamp(b, room, "lampu_lorong_1", 0.0, 2.0, intensity=lamp_intensity)
    ceiling_lamp(b, room, "lampu_lorong_2", 0.0, 9.0, intensity=lamp_intensity * 0.5)
    b.obj("lampu_ujung", room, pos=(0.0, CEIL_Y - 0.3, 13.5),
          components=[point_light(0.4, 4.0, (1.0, 0.25, 0.2, 1))])
    return room


def _backdrop_camera(b, name):
    return b.obj(name, pos=at(0.0, 1.6, -1.2), rot=(4, 0, 0), tag="MainCamera",
                 components=[comp("Camera", fov=60, near=0.05, far=60)])


def build_menu(b):
    """scene_menu_awal: the corridor behind the menu, its music and the source of the menu's clicks."""
    _backdrop_corridor(b, "latar_menu", 0.8)
    cam = _backdrop_camera(b, "kamera_menu")
    audio(b, "audio_musik_menu", cam, clip="suara_musik_menu", loop=True, spatial=False, play_on_enable=True)
    audio(b, "audio_efek_menu", cam, clip="suara_klik", spatial=False)


def build_splash(b):
    """splash: the same corridor, darker, while the game starts."""
    _backdrop_corridor(b, "latar_splash", 0.35)
    cam = _backdrop_camera(b, "kamera_splash")
    # "Best played with headphones": a low swell and a slow heartbeat under the title.
    audio(b, "audio_splash", cam, clip="suara_splash", volume=0.7, spatial=False, play_on_enable=True)
