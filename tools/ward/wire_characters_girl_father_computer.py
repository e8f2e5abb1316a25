"""Wires the daughter at the bedside (`cewek`), the father's ghost (`bapak_1`) and the ward computer (`monitor`).

Named to sort before the other wire modules, which look for the objects that carry these behaviours.
"""

from scene_builder import Ref, behaviour


def wire_main(b):
    b.find("cewek").add(behaviour(
        "br_sc_gerakan_cewek_penunggu_nenek",
        anim_cc_cewek_penunggu_nenek=Ref("cewek"),
        rig_head=Ref("rig_kepala_cewek"),
        hp=Ref("hp"),
        mesh_hp=Ref("hp"),
        m_hp_cewe_1="m_hp_cewe_1", m_hp_cewe_2="m_hp_cewe_2", m_hp_cewe_3="m_hp_cewe_3", m_hp_cewe_4="m_hp_cewe_4",
        navMeshAgent=Ref("cewek"),
        tombol_lift=Ref("tombol_lift"),
        pintu_lift=Ref("pintu_lift"),
        Cube_cewek_melihat_dalam_lift=Ref("Cube_cewek_melihat_dalam_lift"),
        lokasi_cewek_depan_kamar_nenek=Ref("lokasi_cewek_depan_kamar_nenek"),
        lokasi_cewek_depan_lobby=Ref("lokasi_cewek_depan_lobby"),
        lokasi_cewek_menangis=Ref("lokasi_cewek_menangis"),
        Cube_ngobrol_sama_cewek=Ref("Cube_ngobrol_sama_cewek"),
        Plane_bayangan=Ref("Plane_bayangan"),
        audio_s=Ref("cewek"),
        audio_suara_pintu_lift=Ref("pintu_lift"),
        audio_suara_tombol_lift=Ref("tombol_lift"),
        suara_pintu_lift="suara_pintu_lift",
        suara_tombol_lift="suara_tombol_lift",
        characterControl=Ref("player"),
    ))
    b.find("bapak_1").add(behaviour(
        "br_sc_gerakan_bapak",
        anim_cc_bapak=Ref("bapak_1"),
        anim_cc_player=Ref("badan_player"),
        navMeshAgent=Ref("bapak_1"),
        rig_head=Ref("rig_kepala_bapak"),
        player=Ref("player"),
        Cube_lok_bapak_tendang=Ref("Cube_lok_bapak_tendang"),
        kamera_getar_krn_dihajar=Ref("kamera_getar_krn_dihajar"),
        kamera_getar_krn_ditendang=Ref("kamera_getar_krn_ditendang"),
        audio_s_1=Ref("bapak_1"),
        audio_s_2=Ref("audio_teriak_dipukul"),
        suara_pukul="suara_pukul",
        suara_tendang="suara_tendang",
        suara_teriak_dipukul="suara_teriak_dipukul",
        sc_Ibu=Ref("ibu"),
    ))
    b.find("monitor").add(behaviour(
        "br_sc_komputer",
        layar_monitor=Ref("monitor"),
        **{f"m_tampilan_monitor_{i}": f"m_tampilan_monitor_{i}" for i in range(1, 6)},
        audio_s=Ref("monitor"),
        suara_keyboard="suara_keyboard",
        suara_popup="suara_popup",
        crosshair=Ref("crosshair"),
        characterControl=Ref("player"),
        sc_Skenario=Ref("Skenario"),
        sc_Gerakan_Cewek_Penunggu_Nenek=Ref("cewek"),
        inter_Admob=Ref("display_Text_inter"),
    ))
