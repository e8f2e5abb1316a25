"""Wiring of the ward's lighting: the flickering lift light, the emergency lamp, the lightmap sets with
their wall switches, the glitch overlay and the camera's screen effects.

The lightmap sets read their textures from content/lightmaps/<folder>/ when the scene loads (written by
Cycles in tools/art/stage_lightmaps.py, `make lightmaps`); the empty room's smaller variant takes its maps already sorted, so
this module lists them here in the same natural order.
"""

import os
import re

from scene_builder import Ref, behaviour, bind_event

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LIGHTMAPS = os.path.join(ROOT, "content", "lightmaps")

# The ward has no object for the lighting's own behaviours; this module adds one at the scene root, with
# ids of its own so the ward's ids stay where they are.
LIGHTING_FIRST_ID = 9000
LIGHTING_CARRIER = "pengatur_lampu"

SETS = [
    "lobby_mati_kamar_mandi_mati", "lobby_mati_kamar_mandi_hidup", "kosong_hidup_kamar_mandi_mati",
    "kosong_hidup_kamar_mandi_hidup", "kosong_mati_kamar_mandi_mati", "kosong_mati_kamar_mandi_hidup",
]

LOBBY_LIGHTS = [
    "lampu_depan_kamar_mawar", "lampu_atas_lobby_1", "lampu_atas_lobby_2", "lampu_atas_lobby_3",
    "lampu_atas_lorong_1", "lampu_atas_lorong_2", "lampu_atas_meja_lobby", "lampu_lift", "sign_staff_only",
    "jendela_deket_kamar_mawar", "Cube_tombol_on_off_kamar_mandi", "mesh_lampu_atas_kamar_mandi",
    "mesh_lampu_atas_kamar_kosong",
]

BATHROOM = [
    "penghitam_di_kamar_mandi", "lantai_lubang_kamar_mandi", "kloset", "wastafel", "keran", "ember", "ciduk",
    "jejak_darah_kamar_mandi",
]

# (switch, the lamp it controls, the lamp model)
SWITCHES = [
    ("Cube_tombol_on_off_kamar_mandi", "lampu_kamar_mandi", "mesh_lampu_atas_kamar_mandi"),
    ("Cube_tombol_on_off_kamar_kosong", "lampu_kamar_kosong", "mesh_lampu_atas_kamar_kosong"),
]

GLITCH_1 = [f"sprites/glitch_ketawa_{i}.png" for i in range(1, 5)]
GLITCH_FLASHBACK = [f"sprites/glitch_flashback_{i}.png" for i in range(1, 4)]

TEST_BUTTONS = [
    ("tombol_test_efek_1", "aktifkan_efek_1"),
    ("tombol_test_efek_2", "aktifkan_efek_2"),
    ("tombol_test_1", "angkat_tombol_test_1"),
    ("tombol_test_2", "angkat_tombol_test_2"),
]

# Behaviours wired before this module runs that call into the lighting: (carrier, type, field).
CALLERS = [
    ("MainCamera_player", "br_sc_raycast", "sc_Lampu_Mati"),
    ("anak_kecil", "br_sc_anak_kecil", "sc_Lampu_Mati"),
]


def _natural_key(name):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def _sorted_maps(folder):
    """The folder's direction and colour maps, as the lighting sorts them (content-relative paths)."""
    names = sorted((n for n in os.listdir(os.path.join(LIGHTMAPS, folder)) if n.endswith(".png")),
                   key=_natural_key)
    paths = [f"lightmaps/{folder}/{n}" for n in names]
    return ([p for p, n in zip(paths, names) if "dir" in n], [p for p, n in zip(paths, names) if "light" in n])


def _carries(obj, type_name):
    return any(c["type"] == type_name for c in obj.components)


def _wire_flicker(b):
    b.find("lampu_lift").add(behaviour(
        "br_sc_lampu_kelap_kelip",
        r_ceritanya_lampu_lift=Ref("ceritanya_lampu_lift"), ceritanya_lampu_lift=Ref("ceritanya_lampu_lift"),
        m_terang="m_terang", m_redup_1="m_redup_1", m_redup_2="m_redup_2", maxIntensity=1.0, stop=False))


def _wire_emergency(b):
    b.find("emergency_lamp").add(behaviour(
        "br_sc_lampu_emergency_nyala",
        lampu_emergency_nyala=Ref("lampu_emergency_nyala"), emergency_lamp=Ref("emergency_lamp"),
        m_lampu_mati="m_lampu_mati", m_lampu_nyala="m_lampu_nyala",
        ada_panggilan_darurat=False, id_lampu_emergency_nyala=1))


def _wire_lightmaps(b):
    b.id_range(LIGHTING_FIRST_ID)
    carrier = b.obj(LIGHTING_CARRIER)
    fields = {f"folder_{name}": name for name in SETS}
    fields.update({name: Ref(name) for name in LOBBY_LIGHTS})
    fields.update(
        m_lampu_nyala="m_lampu_nyala", m_lampu_mati="m_lampu_mati",
        sc_Telepon=Ref("telepon"), sc_Raycast=Ref("MainCamera_player"),
        # The ward starts with the bathroom and the empty room dark.
        kamar_mandi_menyala=False, kamar_kosong_menyala=False,
    )
    carrier.add(behaviour("br_sc_lampu_mati", **fields))

    lit_dir, lit_color = _sorted_maps("kamar_kosong_nyala_mandi_nyala")
    dark_dir, dark_color = _sorted_maps("kamar_kosong_nyala_mandi_mati")
    carrier.add(behaviour(
        "br_sc_bake_lampu_mati",
        kamar_kosong_nyala_mandi_nyala_dir=lit_dir, kamar_kosong_nyala_mandi_nyala_color=lit_color,
        kamar_kosong_nyala_mandi_mati_dir=dark_dir, kamar_kosong_nyala_mandi_mati_color=dark_color,
        lampunya=Ref("lampu_kamar_kosong")))

    for obj, type_name, field in CALLERS:
        for caller in b.all(obj):
            for c in caller.components:
                if c["type"] == type_name and field not in c["fields"]:
                    c["fields"][field] = carrier


def _wire_switches(b):
    mother = [o for o in b.all("ibu") if _carries(o, "br_sc_ibu")]
    for switch, lamp, model in SWITCHES:
        fields = {name: Ref(name) for name in BATHROOM}
        fields.update(nyala=False, lampunya=Ref(lamp), r_lampu_atasnya=Ref(model),
                      m_lampu_nyala_terang="m_lampu_nyala_terang", m_putih="m_putih")
        if mother:
            fields["br_Sc_Ibu"] = mother[0]
        b.find(switch).add(behaviour("sc_nyala_lampu", **fields))


def _wire_screen(b):
    camera = b.find("MainCamera_player")
    # The glitch behaviour keeps the shift at 0.0025 outside glitch 1; the ward starts there too.
    camera.add(behaviour("RGBShiftEffect", on=True, amount=0.0025, speed=5.0, material="m_efek_rgb_shift"))
    camera.add(behaviour("BleachEffect", on=False, strength=1.0, material="m_efek_bleach"))

    # On the main canvas, which is always active: the overlay's own canvas is hidden between glitches.
    canvas = b.find("Canvas_utama")
    canvas.add(behaviour(
        "br_sc_animasi_glitch_sendiri",
        canvas_glith=Ref("canvas_glith"), Image_glitch_dasar_1=Ref("Image_glitch_dasar_1"),
        Image_glitch_1=Ref("Image_glitch_1"), gambar_efek_glitch=Ref("Image_glitch_1"),
        Panel_glith_dasar_abu=Ref("Panel_glith_dasar_abu"), Panel_yellow_noise=Ref("Panel_yellow_noise"),
        glithnya=GLITCH_1, glith_flashback=GLITCH_FLASHBACK, RGBShiftEffect=camera,
        text_test_glitch_ket=Ref("text_test_glitch_ket")))
    for button, method in TEST_BUTTONS:
        bind_event(b, button, "Button", "on_click", canvas.id, "br_sc_animasi_glitch_sendiri", method)


def wire_main(b):
    _wire_flicker(b)
    _wire_emergency(b)
    _wire_lightmaps(b)
    _wire_switches(b)
    _wire_screen(b)
