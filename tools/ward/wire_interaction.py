"""Wires the look ray and the interaction actions, br_sc_raycast, onto the player's camera.

The behaviour casts the look ray from "MainCamera_player", shows the prompt and owns the interact
button, the next-line button and the control panel; its actions reach into most of the ward. Every
field is bound to the object docs/ward.md names for it, and the two buttons are bound to its handlers.
"""

from scene_builder import Ref, behaviour, bind_event

# Objects bound under their own names.
SAME_NAME = [
    "text_e_to_intract", "nama_interaksinya", "Button_interak", "Button_next_dialog",
    "Panel_tombol2x_controller", "crosshair", "anak_kecil", "kamar_kosong", "ibu",
    "bg_merah", "tangan_dan_obat", "nampan_infus", "pintu_kamar_mawar", "lampu_kamar_kosong",
    "lampu_penerang_endng_7", "Cube_ngobrol_sama_cewek", "Capsule_deteksi_ibu_kamar_mandi",
    "Cube_melihat_ibu_id_skenario_7", "Cube_penghenti_gerak_di_depan_kamar_kosong",
    "Cube_penghalang_masuk_ke_kamar_kosong", "Cube_penghalang", "lok_penggelap_kamar_kosong",
    "penghalang_untuk_penakut", "Cube_penghenti_kamar_mandi", "cube_tempat_player_ada_disini", "shower",
    "tisu_toilet", "jarum_jam", "jarum_menit", "tirai_pendek_kamar_kosong",
]

# Fields whose object has another name: (field, object).
RENAMED = [
    # The closed long curtain of the empty room is the curtain object itself (its cloth is a child).
    ("tirai_panjang_kamar_kosong", "tirai_panjang_depan_kosong"),
    ("audio_s", "audio_aksi"),
    ("audio_s_efek", "audio_efek_raycast"),
    ("audio_s_tombol", "audio_klik"),
    ("audio_pintu_lift", "pintu_lift"),
    ("audio_suara_di_kamar_mandi", "audio_suara_kamar_mandi"),
]

CLIPS = [
    "suara_bel_horor_2", "suara_anak_kecil_cekikikan", "suara_klik", "suara_lampu", "suara_buka_pintu",
    "suara_buka_tirai", "suara_nampan_diseret", "suara_mengambil_nampan", "suara_memasang_infus",
    "suara_naruh_tas", "suara_ngambil_obat_di_tas", "suara_pintu_lift", "suara_pintu_lift_rusak",
]

# Other behaviours: (field, type, the object that carries it).
BEHAVIOURS = [
    ("characterControl", "CharacterControl", "player"),
    ("touch_screen", "FixedTouchField", "touch_screen"),
    ("sc_Player_Melihat_Target", "br_sc_player_melihat_target", "player"),
    ("sc_Ibu", "br_sc_ibu", "ibu"),
    ("sc_Interak_Nenek", "br_sc_interak_nenek", "Cube_ngobrol_sama_cewek"),
    ("sc_Dialog_Depan_Tirai", "br_sc_dialog_depan_tirai", "kamar_kosong"),
    ("sc_Telepon", "br_sc_telepon", "telepon"),
    ("sc_Skenario", "br_sc_skenario", "Skenario"),
    # Made by the lighting wiring, which runs after this module; the name resolves when the scene is written.
    ("sc_Lampu_Mati", "br_sc_lampu_mati", "pengatur_lampu"),
    ("sc_Ganti_Layer", "br_sc_ganti_layer", "kamar_kosong"),
]

BUTTONS = [
    ("Button_interak", "fungsi_tombol_interak"),
    ("Button_next_dialog", "fungsi_tombol_next_dialog_universal"),
]



def wire_main(b):
    camera = b.find("MainCamera_player")
    fields = {name: Ref(name) for name in SAME_NAME}
    fields.update({field: Ref(target) for field, target in RENAMED})
    fields.update({clip: clip for clip in CLIPS})
    fields.update({field: Ref(carrier) for field, _type, carrier in BEHAVIOURS})
    fields.update(
        # The opening ride sets 1 at once; 1.5 is the epilogue's reach (docs/ward.md).
        maxDistance=1.5,
        id_komputer=0,
        pintu_kamar_mandi_kebuka=False,
    )
    camera.add(behaviour("br_sc_raycast", **fields))

    for name, method in BUTTONS:
        bind_event(b, name, "Button", "on_click", camera, "br_sc_raycast", method)
    # The behaviour tints the interact button's image itself, active and inactive; the button's own
    # disabled tint stays neutral so it does not darken the inactive tint a second time.
    b.find("Button_interak").component("Button")["disabled_color"] = [1, 1, 1, 1]
