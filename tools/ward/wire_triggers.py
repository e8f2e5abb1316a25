"""Wires the walk-in story triggers, the doors, the sliding trays and the layer switcher.

- `player`: br_sc_player_melihat_target, which turns the nurse towards what a scene stages, reacts to
  the invisible boxes she walks into, handles her phone in the broken lift and the glitch overlay.
- `pintu_kamar_mawar`, `pintu_kamar_mandi`: sc_buka_pintu (each takes its own animator); both start
  closed and neither raises the alarm until the lobby goes dark.
- `nampan_obat`, `nampan_infus`: sc_pergerakan_barang; they wait on `Cube_lokasi_nampan` and are
  carried in front of `MainCamera_player` once taken.
- `kamar_kosong`: br_sc_ganti_layer with the empty room's furniture, which its lamp lights once on.
"""

import sys

from scene_builder import Ref, behaviour

DOORS = ["pintu_kamar_mawar", "pintu_kamar_mandi"]
TRAYS = ["nampan_obat", "nampan_infus"]

# The empty room's furniture that goes onto "barang" when its light is switched on.
EMPTY_ROOM_FURNITURE = [
    "tempat_tidur_kamar_kosong", "kursi_ibu", "meja_kamar_kosong", "lemari_kamar_kosong",
    "tirai_pendek_kamar_kosong", "tirai_panjang_kamar_kosong_2",
]

# The look triggers' fields bound to the object of the same name.
SAME_NAME = [
    "Cube_kepala_ibu", "pintu_kamar_mawar", "pintu_kamar_mandi", "kursi_lobby", "Cube_pemuncul_nampan_di_meja",
    "nampan_di_meja_1", "nampan_di_meja_2", "Cube_ending_skenario_6", "Cube_penghenti_melihat_grup_hantu",
    "Cube_pembuka_lift_setengah", "Cube_penghalang_jalan_di_lift", "Cube_pembatas_lift_setengah_kebuka",
    "Cube_kepala_cewek_2", "cube_mendengar_suara_di_kamar_mandi", "tangan_dan_hp_suster", "bg_hitam_taskbar",
]

# Fields whose object has another name: (field, object).
RENAMED = [
    ("canvas_glitch", "canvas_glith"),
    ("anim_cc_lift", "pintu_lift"),
    ("audio_pintu_lift", "pintu_lift"),
    ("audio_s_hp", "audio_hp"),
    ("audio_suara_di_kamar_mandi", "audio_suara_kamar_mandi"),
    ("audio_s_efek", "audio_efek_pemicu"),
]

MATERIALS = ["m_hp_ada_sinyal", "m_hp_nelpon"]
CLIPS = ["suara_pintu_lift", "suara_putus_telepon", "suara_taruh_nampan", "suara_senandung"]

# Other behaviours: (field, type, the object that carries it, or None for the only one that does).
BEHAVIOURS = [
    ("characterControl", "CharacterControl", "player"),
    ("touch_screen", "FixedTouchField", "touch_screen"),
    ("sc_Raycast", "br_sc_raycast", "MainCamera_player"),
    ("sc_Skenario", "br_sc_skenario", "Skenario"),
    ("sc_Telepon", "br_sc_telepon", "telepon"),
    ("sc_Ibu", "br_sc_ibu", "ibu"),
    ("sc_Interak_Nenek", "br_sc_interak_nenek", "Cube_ngobrol_sama_cewek"),
    ("sc_Gerakan_Cewek_Penunggu_Nenek", "br_sc_gerakan_cewek_penunggu_nenek", "cewek"),
    ("br_Sc_Animasi_Glitch_Sendiri", "br_sc_animasi_glitch_sendiri", None),
]


def _carries(obj, type_name):
    return any(c["type"] == type_name for c in obj.components)


def _carrier(b, type_name, name):
    """The object that carries the behaviour (the named one, or the only one), or None if none does yet."""
    if name is not None:
        found = [o for o in b.all(name) if _carries(o, type_name)]
    else:
        found = [o for o in b.objects if _carries(o, type_name)]
    return found[0] if found else None


def _wire_doors(b):
    telephone = _carrier(b, "br_sc_telepon", "telepon")
    if telephone is None:
        print("wire_triggers: br_sc_telepon not on the scene yet; the doors are left without sc_buka_pintu",
              file=sys.stderr)
        return
    for name in DOORS:
        b.find(name).add(behaviour("sc_buka_pintu", buka=False, pemicu_alarm=False, sc_Telepon=telephone))


def _wire_trays(b):
    for name in TRAYS:
        b.find(name).add(behaviour("sc_pergerakan_barang", minta_obat=False,
                                   MainCamera_player=Ref("MainCamera_player"),
                                   Cube_lokasi_nampan=Ref("Cube_lokasi_nampan")))


def _wire_layer_switcher(b):
    b.find("kamar_kosong").add(behaviour("br_sc_ganti_layer",
                                         barang2x_yg_diganti=[Ref(name) for name in EMPTY_ROOM_FURNITURE]))


def _wire_look_triggers(b):
    fields = {name: Ref(name) for name in SAME_NAME}
    fields.update({field: Ref(target) for field, target in RENAMED})
    fields.update({name: name for name in MATERIALS + CLIPS})
    missing = []
    for field, type_name, name in BEHAVIOURS:
        carrier = _carrier(b, type_name, name)
        if carrier is None:
            missing.append(type_name)
        else:
            fields[field] = carrier
    if missing:
        print(f"wire_triggers: {', '.join(missing)} not on the scene yet; br_sc_player_melihat_target left out",
              file=sys.stderr)
        return
    b.find("player").add(behaviour("br_sc_player_melihat_target", **fields))


def wire_main(b):
    _wire_doors(b)
    _wire_trays(b)
    _wire_layer_switcher(b)
    _wire_look_triggers(b)
