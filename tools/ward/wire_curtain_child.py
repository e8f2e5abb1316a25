"""Wires the conversation at the curtain, br_sc_dialog_depan_tirai, and the ghost child, br_sc_anak_kecil.

The curtain's behaviour sits on the empty room "kamar_kosong" (the look ray reaches it there, and
through the parent of the room's short curtain); it drives the shared dialogue box. The child's
sits on his own object "anak_kecil", which the ward leaves active so that his scene start runs and
hides him. Every field names the object docs/ward.md gives for it.
"""

from scene_builder import Ref, behaviour

CURTAIN_CARRIER = "kamar_kosong"
CHILD_CARRIER = "anak_kecil"

CURTAIN_SAME_NAME = [
    "text_dialog", "text_nama_orang", "text_enter_next", "Panel_bg_dialog", "Button_next_dialog", "crosshair",
    "anak_kecil", "pintu_kamar_mawar", "pintu_kamar_mandi", "tempat_tidur_kamar_kosong",
    "Cube_ngobrol_sama_cewek", "Cube_penghalang_1", "cube_tempat_player_ada_disini",
]

CURTAIN_RENAMED = [
    ("characterControl", "player"),
    ("sc_Anim_Text_Dialog", "Canvas_utama"),
    ("sc_Player_Melihat_Target", "player"),
    ("sc_Skenario", "Skenario"),
    ("sc_Raycast", "MainCamera_player"),
    # The door conversation 2 closes behind the nurse: the grandmother's room.
    ("sc_Buka_Pintu", "pintu_kamar_mawar"),
    ("sc_Gerakan_Cewek_Penunggu_Nenek", "cewek"),
]

# Nothing said yet; on the fourth night the scene start moves to conversation 2 itself.
CURTAIN_STATE = dict(
    id_dialog=0, dialog_ke=0, ada_dialog=False, sekali=False, game_over=False, sekali2=False,
    jumpscare2_aktif=False, text_dialognya="", durasi_munculnya_enter=0.0, durasi1=0.035,
)

CHILD_SAME_NAME = [
    "player", "titik_lihat_adik", "pemindahan_child", "lokasi_anak_lari_awal", "Cube_lokasi_nampan",
    "lokasi_anak_kecil_jumpscare_2", "lokasi_anak_kecil_mematung_maju", "lokasi_anak_kecil_tidur",
    "lokasi_anak_kecil_depan_kamar_kosong", "lokasi_anak_kecil_tag_collider", "crosshair", "bg_Panel_hitam",
    "Panel_yellow_noise", "text_to_back_menu", "text_ending_ke_brp", "text_dialog", "Canvas_control_mobile",
    "muka_anak_kecil", "bergetar_lihat_hantu", "bergetar_jatuh",
]

CHILD_RENAMED = [
    ("anim_cc_anak_kecil", "anak_kecil"),
    ("anim_cc_player", "badan_player"),
    ("anim_cc_pintu", "pintu_kamar_mawar"),
    ("anim_cc_panel_game_over", "Panel_game_over"),
    ("rig_head", "rig_kepala_anak_kecil"),
    ("m_pintu_lift_1", "pintu_lift_1"),
    ("m_pintu_lift_2", "pintu_lift_2"),
    ("audio_s", "anak_kecil"),
    ("audio_s_efek", "audio_efek_anak"),
    ("characterControl", "player"),
    ("sc_Raycast", "MainCamera_player"),
    ("sc_Ibu", "ibu"),
    # The lights' behaviour and the advert behaviour, on the objects their wiring puts them on.
    ("sc_Lampu_Mati", "pengatur_lampu"),
    ("inter_Admob", "display_Text_inter"),
]

CHILD_CLIPS = ["suara_anak_kecil_menangis", "suara_anak_kecil_stop_menangis", "suara_anak_kecil_menerjang",
               "suara_anak_kecil_teriak", "suara_bel_horor_2"]

CHILD_MATERIALS = ["m_anak_kecil_mingkem", "m_anak_kecil_mangap", "m_anak_kecil_merem", "m_anak_kecil_transparan",
                   "m_anak_kecil_flashback_transparan2", "m_mata_anak_kecil_mata_putih", "m_merah", "m_putih",
                   "m_metal_gelap"]

CHILD_STATE = dict(
    lari=False, nengok=False, fade_in=False, fade_out=False, anak_kecil_teriak=False, fadeSpeed=0.0,
    fadeout_speed=1.0, time_peralpa=0.0, timer=0.0,
)

def wire_main(b):
    curtain = {name: Ref(name) for name in CURTAIN_SAME_NAME}
    curtain.update({field: Ref(target) for field, target in CURTAIN_RENAMED})
    curtain.update(CURTAIN_STATE)
    b.find(CURTAIN_CARRIER).add(behaviour("br_sc_dialog_depan_tirai", **curtain))

    child = {name: Ref(name) for name in CHILD_SAME_NAME}
    child.update({field: Ref(target) for field, target in CHILD_RENAMED})
    child.update({clip: clip for clip in CHILD_CLIPS})
    child.update({material: material for material in CHILD_MATERIALS})
    child.update(CHILD_STATE)
    b.find(CHILD_CARRIER).add(behaviour("br_sc_anak_kecil", **child))
