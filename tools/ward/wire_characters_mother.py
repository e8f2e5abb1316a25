"""Wires the ghost mother, `br_sc_ibu` on `ibu`, with her places, looks and game-over screens.

Named to sort before the other wire modules: several of them look for the object that carries her.
"""

from scene_builder import Ref, behaviour

OWN_NAMES = [
    "Cube_kepala_ibu", "Capsule_deteksi_ibu_kamar_mandi", "lokasi_ibu_di_kamar_mandi", "lokasi_ibu_di_depan_lift",
    "lokasi_ibu_di_depan_kamar_kosong", "lok_ibu_duduk_di_kamar_kosong", "Cube_lokasi_nampan", "kursi_ibu",
    "lampu_kamar_kosong", "tembok_berdarah", "tembok_berdarah_2", "penutup_hitam_kamar_kosong",
    "penghalang_kamar_kosong_skenario_1", "tirai_panjang_kamar_kosong_1", "tirai_panjang_kamar_kosong_2",
    "anak_kecil", "pisau", "darah_ngocor", "text_ending_ke_brp", "textnya_to_back_menu", "text_to_back_menu",
    "Panel_yellow_noise", "bg_merah", "bergetar_lihat_hantu", "crosshair", "mesh_ibu", "touch_screen",
]

MATERIALS = [
    "m_ibu_kamar_mandi", "m_ibu_mulut_kebuka", "m_mata_ibu_merah", "m_ibu_flashback_transparan",
    "m_ibu_flashback_solid", "m_ibu_flashback_transparan2", "m_tirai_berdarah", "m_tempat_tidur_berdarah",
]


def wire_main(b):
    fields = {name: Ref(name) for name in OWN_NAMES}
    fields.update({name: name for name in MATERIALS})
    fields.update(
        anim_cc_ibu=Ref("ibu"),
        rig_head=Ref("rig_kepala_ibu"),
        tempat_tidur=Ref("tempat_tidur_kamar_kosong"),
        audio_s=Ref("ibu"),
        suara_ibu_nangis_di_kamar_mandi="suara_ibu_nangis_di_kamar_mandi",
        sc_Anak_Kecil=Ref("anak_kecil"),
        sc_Player_Melihat_Target=Ref("player"),
        anim_cc_panel_game_over=Ref("Panel_game_over"),
        audio_s_teriak=Ref("audio_teriak_ibu"),
        suara_ibu_bangun_teriak="suara_ibu_bangun_teriak",
        characterControl=Ref("player"),
        sc_Raycast=Ref("MainCamera_player"),
        inter_Admob=Ref("display_Text_inter"),
    )
    b.find("ibu").add(behaviour("br_sc_ibu", **fields))
