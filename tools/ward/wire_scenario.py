"""Wires the night's director, br_sc_skenario, onto the object "Skenario" of the main scene.

The director holds the whole evening: it resets the ward, rides the lift up, serves the captions and
the taskbar, stages the blood, the lift's fall and the epilogue, and handles the pause panel and the
end screen's lead-on button. Every field is bound here; the pause panel's and the end screen's
buttons are bound to its handlers.
"""

from scene_builder import Ref, SceneError, behaviour, bind_event

# Sources the pause holds and gives back (at most 17): music, ringing, voices, crying, footsteps,
# the lift's motor and the screams, everything that may be sounding when the player pauses.
PAUSED_SOURCES = [
    "audio_musik", "telepon", "audio_suara_penelepon", "mesin_detak_jantung", "audio_tangis_ibu",
    "audio_suara_kamar_mandi", "ibu", "anak_kecil", "cewek", "audio_langkah_kaki", "audio_teriak_player",
    "audio_hp", "audio_tawa_suster", "audio_mesin_lift", "audio_suara_lift", "audio_teriak_ibu",
    "audio_teriak_dipukul",
]
MAX_PAUSED_SOURCES = 17

# The desk props and their markers, in the order the director places them.
DESK_PROPS = ["map_rekam_medis", "wadah_pulpen", "gelas_kopi", "kotak_tisu", "buku_jaga"]

# Buttons of the main scene bound to the director: (button object, handler).
BUTTONS = [
    ("Button_pause", "fungsi_tombol_pause"),
    ("Button_lanjut", "hilangkan_panel_pause"),
    ("Button_restart", "fungsi_tombol_restart"),
    ("text_to_back_menu", "menuju_menu_awal"),
]


def _carrier(b, type_name, prefer=None):
    """The object that carries a behaviour wired by another area."""
    found = [o for o in b.objects if any(c["type"] == type_name for c in o.components)]
    if prefer is not None:
        preferred = [o for o in found if o.name == prefer]
        if preferred:
            return preferred[0]
    if not found:
        raise SceneError(f"br_sc_skenario needs the object that carries {type_name}, and none does yet")
    return found[0]



def wire_main(b):
    if len(PAUSED_SOURCES) > MAX_PAUSED_SOURCES:
        raise SceneError(f"the pause remembers at most {MAX_PAUSED_SOURCES} sources")
    director = b.find("Skenario")

    fields = dict(
        sc_Raycast=_carrier(b, "br_sc_raycast"),
        characterControl=_carrier(b, "CharacterControl"),
        sc_Ibu=_carrier(b, "br_sc_ibu", prefer="ibu"),
        inter_Admob=_carrier(b, "inter_admob"),
        sc_Lampu_Kelap_Kelip=_carrier(b, "br_sc_lampu_kelap_kelip", prefer="lampu_lift"),

        telepon=Ref("telepon"),
        monitor=Ref("monitor"),
        Cube_ngobrol_sama_cewek=Ref("Cube_ngobrol_sama_cewek"),
        ruang_obat=Ref("ruang_obat"),
        lift=Ref("lift"),
        tirai_panjang_ruang_kosong=Ref("tirai_panjang_depan_kosong"),
        Cube_tombol_on_off_kamar_kosong=Ref("Cube_tombol_on_off_kamar_kosong"),
        Cube_tombol_on_off_kamar_mandi=Ref("Cube_tombol_on_off_kamar_mandi"),
        kursi_lobby=Ref("kursi_lobby"),

        tirai_pendek_ruang_kosong=Ref("tirai_pendek_kamar_kosong"),
        tirai_panjang_ruang_nenek=Ref("tirai_panjang_depan_ruang_nenek"),
        tirai_pendek_ruang_nenek=Ref("tirai_pendek_ruang_nenek"),
        Cube_penghalang_lampu_kamar_kosong=Ref("Cube_penghalang_lampu_kamar_kosong"),
        Cube_penutup_pintu_kamar_mawar_yg_finish=Ref("Cube_penutup_pintu_kamar_mawar_yg_finish"),

        go_text_proses=Ref("go_text_proses"),
        text_progressnya=Ref("text_progressnya"),
        anim_cc_text_proses=Ref("go_text_proses"),
        image_progressbar=Ref("image_progressbar"),
        Panel_bg_text_proses=Ref("Panel_bg_text_proses"),
        botol_infus=Ref("botol_infus"),

        bg_hitam_tanggal=Ref("bg_hitam_tanggal"),
        text_tanggal=Ref("text_tanggal"),
        text_cara_kembali_ke_menu=Ref("text_cara_kembali_ke_menu"),
        bg_hitam_taskbar=Ref("bg_hitam_taskbar"),
        text_taskbar=Ref("text_taskbar"),

        crosshair=Ref("crosshair"),
        Panel_bg_dialog=Ref("Panel_bg_dialog"),
        Panel_game_pause=Ref("Panel_game_pause"),
        slider=Ref("slider"),

        player=Ref("player"),
        anim_cc_player=Ref("badan_player"),
        lokasi_player_dalam_lift=Ref("lokasi_player_dalam_lift"),
        lokasi_player_sudah_mati=Ref("lokasi_player_sudah_mati"),

        nampan_makan=Ref("nampan_makan"),
        nampan_udah_makan=Ref("nampan_udah_makan"),
        barang2x_di_meja=[Ref(name) for name in DESK_PROPS],
        lok_barang2x_di_meja=[Ref(f"lok_barang_di_meja_{i}") for i in range(1, len(DESK_PROPS) + 1)],

        jejak_berdarah=Ref("jejak_berdarah"),
        lantai_kamar_mandi_berdarah=Ref("lantai_kamar_mandi_berdarah"),
        lok_jejak_darah=Ref("lok_jejak_darah"),
        lok_jejak_darah_kmr_mandi=Ref("lok_jejak_darah_kmr_mandi"),
        keset=Ref("keset"),
        m_keset_berdarah="m_keset_berdarah",
        bool_lantai_berdarah=False,

        jarum_jam_dinding_normal=Ref("jarum_jam_dinding_normal"),
        jarum_jam_dinding_mati=Ref("jarum_jam_dinding_mati"),

        tombol_lift_dalam=Ref("tombol_lift_dalam"),
        m_lift_tombol_1="m_lift_tombol_1",
        m_lift_tombol_2="m_lift_tombol_2",
        m_lift_tombol_3="m_lift_tombol_3",
        m_lift_tombol_4="m_lift_tombol_4",
        m_lift_tombol_error="m_lift_tombol_error",
        elevator_sign=Ref("elevator_sign"),
        m_lift_sign_lantai_2="m_lift_sign_lantai_2",
        m_lift_sign_lantai_3="m_lift_sign_lantai_3",
        m_lift_sign_rusak="m_lift_sign_rusak",
        anim_cc_efek_lampu_lift=Ref("lampu_lift"),
        suara_lift="suara_lift",
        suara_bell_lift="suara_bell_lift",

        tas=Ref("tas"),

        police_line=Ref("police_line"),
        box_collider_meja_lobby=Ref("box_collider_meja_lobby"),
        dispenser=Ref("dispenser"),
        pintu_kamar_mawar=Ref("pintu_kamar_mawar"),
        pintu_kamar_mandi=Ref("pintu_kamar_mandi"),
        tempat_sampah=Ref("tempat_sampah"),
        ngalangin_masuk=Ref("ngalangin_masuk"),
        kusen_rs_melati_1=Ref("kusen_rs_melati_1"),
        kursi_roda=Ref("kursi_roda"),
        mesh_cewek_penunggu_nenek=Ref("mesh_cewek_penunggu_nenek"),
        mesh_nenek=Ref("mesh_nenek"),
        mesh_banner=Ref("mesh_banner"),
        m_nenek_baju_cream="m_nenek_baju_cream",
        m_cewek_baju_putih="m_cewek_baju_putih",
        m_banner_indo="m_banner_indo",
        m_banner_logo="m_banner_logo",
        suara_lift_jatuh="suara_lift_jatuh",
        suara_teriak_lift_jatuh="suara_teriak_lift_jatuh",
        suara_alarm_jatuh="suara_alarm_jatuh",
        suara_ketawa_kunti="suara_ketawa_kunti",
        screenShake=Ref("screenShake"),
        bergetar_lift_jatuh=Ref("bergetar_lift_jatuh"),

        audio_s=Ref("audio_mesin_lift"),
        audio_s2=Ref("audio_bel_lift"),
        audio_s_player_teriak=Ref("audio_teriak_player"),
        audio_tombol_klik=Ref("audio_klik"),
        suara_klik="suara_klik",
        audio_s_yg_playing=[Ref(name) for name in PAUSED_SOURCES],
    )

    director.add(behaviour("br_sc_skenario", **fields))

    for name, method in BUTTONS:
        bind_event(b, name, "Button", "on_click", director, "br_sc_skenario", method)
