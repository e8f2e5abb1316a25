"""Wires the ward conversation, br_sc_interak_nenek, onto the talk box `Cube_ngobrol_sama_cewek`.

The behaviour plays the talks at the grandmother's bedside, the seventh night's flashback, lament and
death, the scenes in the broken lift and the dead nurse's evening, all in the one dialogue box. It sits
on the talk box, the daughter's child, so the box it untags and tags is its own object. Every field is
bound to the object docs/ward.md names for it; the skip button, shared with the telephone, is bound to
its skip handler as well (each skips only its own running conversation).
"""

from scene_builder import Ref, behaviour, bind_event

CARRIER = "Cube_ngobrol_sama_cewek"

# Fields bound to the object of the same name.
SAME_NAME = [
    "text_dialog", "text_nama_orang", "text_enter_next", "Panel_bg_dialog", "Button_next_dialog",
    "Button_skip_dialog", "crosshair", "Cube_ngobrol_sama_cewek", "cewek", "Capsule_lihat_nenek", "ibu",
    "nampan_obat", "tangan_dan_obat", "tangan_dan_hp_suster", "Cube_pemuncul_nampan_di_meja",
    "Cube_penutup_pintu", "Panel_abu2x", "Panel_bg_hitam_ending_7", "Cube_dapat_sinyal",
    "Cube_biar_gak_keluar_jalur_lift", "efek_petir", "Cube_lok_bapak_tendang", "Skenario",
    "Spark_tombol_lift", "Smoke_tombol_lift",
]

# Fields whose object has another name: (field, object).
RENAMED = [
    ("cc_player", "player"),
    ("anim_cc_efek_lampu_lift", "lampu_lift"),
    ("audio_s_suster_ketawa_1", "audio_tawa_suster"),
    ("audio_s_ibu_nangis_1", "audio_tangis_ibu"),
    ("audio_s_detak_jantung_1", "mesin_detak_jantung"),
    ("audio_lift", "audio_suara_lift"),
    ("audio_tombol_lift", "tombol_lift_dalam"),
    ("audio_suara_efek", "audio_efek_nenek"),
    ("audio_suara_musik", "audio_musik"),
    # Behaviours the conversation always calls, by the object that carries each.
    ("characterControl", "player"),
    ("sc_Raycast", "MainCamera_player"),
    ("sc_Player_Melihat_Target", "player"),
    ("sc_Gerakan_Cewek_Penunggu_Nenek", "cewek"),
    ("sc_Ibu", "ibu"),
    ("sc_Gerakan_Bapak", "bapak_1"),
    ("sc_Telepon", "telepon"),
    ("sc_Skenario", "Skenario"),
    ("sc_Anim_Text_Dialog", "Canvas_utama"),
]

CLIPS = [
    "suara_tawa_suster_1", "suara_ibu_nangis_1", "suara_detak_jantung_1", "suara_detak_jantung_2",
    "suara_minta_tolong_di_lift", "suara_pintu_lift", "suara_kelip_lampu", "suara_ledakan_tombol_lift",
    "suara_awal_tombol_lift_rusak", "suara_bel_horor", "suara_bel_horor_2",
]

# Conversation state at scene start: no conversation yet, the first visit plays conversation 0.
STATE = dict(
    id_dialog=0, dialog_ke=0, ada_dialog=False, sekali=False, lompat_dialog=False, jumlah_lompatan=0,
    bisa_skip=False, id_dialog_skip=0, text_dialognya="", durasi_munculnya_enter=0.0, durasi1=0.035,
    durasi2=0.05,
)



def wire_main(b):
    box = b.find(CARRIER)
    fields = {name: Ref(name) for name in SAME_NAME}
    fields.update({field: Ref(target) for field, target in RENAMED})
    fields.update({clip: clip for clip in CLIPS})
    fields.update(STATE)
    box.add(behaviour("br_sc_interak_nenek", **fields))
    bind_event(b, "Button_skip_dialog", "Button", "on_click", box, "br_sc_interak_nenek", "fungsi_tombol_skip_dialog")
