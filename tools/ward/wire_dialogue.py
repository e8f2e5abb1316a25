"""Wires the dialogue box's typewriter and the ward telephone, br_sc_telepon, into the main scene.

The typewriter, br_sc_anim_text_dialog, types every line of every conversation into `text_dialog`.
It sits on `Canvas_utama`, which is always active, because the dialogue box itself is hidden between
conversations and a behaviour on it would stop with it. The telephone sits on `telepon`; its fields
name the objects docs/ward.md gives, and the skip button is bound to its skip handler.
"""

from scene_builder import Ref, behaviour, bind_event

TYPEWRITER_CARRIER = "Canvas_utama"

# Telephone fields bound to the object of the same name.
SAME_NAME = [
    "gagang_telepon", "Panel_bg_dialog", "crosshair", "Button_next_dialog", "Button_skip_dialog",
    "rig_head_nenek", "Cube_pemuncul_glith", "Cube_penghenti_melihat_grup_hantu", "Cube_melihat_grup_hantu",
    "Cube_penghalang_biar_gak_deket_grup_hantu", "Cube_penutup_pintu_kamar_mawar_yg_finish",
    "penerangan_orang", "tirai_panjang_depan_kosong", "bapak_1", "cewek_2", "ibu", "anak_kecil",
    "lokasi_bapak_nutup_lift", "lokasi_bapak_mau_balas_dendam", "lokasi_ibu_mau_balas_dendam",
    "lokasi_cewek2_mau_balas_dendam", "lokasi_anak_kecil_mau_balas_dendam", "mesh_nenek",
    "text_dialog", "text_enter_next", "text_nama_orang", "text_judul_ending_1",
]

# Fields whose object has another name: (field, object).
RENAMED = [
    # The ghosts are placed by the local position of this body, so it is the player's root object.
    ("PlayerCapsule", "player"),
    ("audio_s", "telepon"),
    ("audio_efek_telepon", "audio_gagang_telepon"),
    ("audio_efek_teriak_nafas", "audio_suara_penelepon"),
    ("anim_cc_nenek", "nenek"),
    ("anim_cc_cewek2", "cewek_2"),
    # Behaviours of the other areas, by the object that carries each.
    ("sc_Raycast", "MainCamera_player"),
    ("characterControl", "player"),
    ("sc_Skenario", "Skenario"),
    ("sc_Anim_Text_Dialog", TYPEWRITER_CARRIER),
    ("sc_Komputer", "monitor"),
    ("sc_Ibu", "ibu"),
    ("sc_Anak_Kecil", "anak_kecil"),
    ("sc_Lampu_Emergency_Nyala", "emergency_lamp"),
    ("sc_Lampu_Mati", "pengatur_lampu"),
]

CLIPS = ["suara_telepon", "suara_alarm", "suara_angkat_telepon", "suara_tutup_telepon", "suara_nafas",
         "suara_ketawa_kunti"]

MATERIALS = ["m_nenek_buka_mata", "m_nenek_tutup_mata", "m_cewek_2_solid", "m_bapak_solid", "m_ibu_solid",
             "m_anak_solid", "m_mata_nyala", "m_ibu_balas_dendam", "m_cewek2_balas_dendam",
             "m_anak_kecil_balas_dendam"]

# Conversation state at scene start: no call yet, the first call is conversation 0.
TELEPHONE_STATE = dict(
    id_dialog=0, dialog_ke=0, sekali=False, ada_dialog=False, lompat_dialog=False, jumlah_lompatan=0,
    bisa_skip=False, id_dialog_skip=0, telepon_berbunyi=False, text_dialognya="",
    durasi_munculnya_enter=0.0, durasi1=0.035,
)



def wire_main(b):
    b.find(TYPEWRITER_CARRIER).add(behaviour(
        "br_sc_anim_text_dialog", text_dialog=Ref("text_dialog"), textToWrite="", jumlah_kata=0,
        time_perkata=0.035, timer=0.0, ada_dialog=False))

    phone = b.find("telepon")
    fields = {name: Ref(name) for name in SAME_NAME}
    fields.update({field: Ref(target) for field, target in RENAMED})
    fields.update({clip: clip for clip in CLIPS})
    fields.update({material: material for material in MATERIALS})
    fields.update(TELEPHONE_STATE)
    phone.add(behaviour("br_sc_telepon", **fields))
    bind_event(b, "Button_skip_dialog", "Button", "on_click", phone, "br_sc_telepon", "fungsi_tombol_skip_dialog")
