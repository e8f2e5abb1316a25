// The ward's lighting by baked lightmap sets.

#include "game/lighting/br_sc_lampu_mati.h"

#include "engine/components/mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/material_swap.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/lighting/lightmap_folder.h"
#include "game/lighting/sc_nyala_lampu.h"

namespace velmora::game {
namespace {

// Prepares six lightmap sets in awake() and installs one of them whenever a room is switched.
// susun_lightmap() turns a folder's mixed names into direction and colour lists and then into
// pairs; pasang_lightmap() hands a finished set to the scene. A set covers the whole scene, so the
// latest switch decides the light in all rooms. Darkening the lobby also goes through
// padamkan_lobby(), which changes the door, the telephone and the raycast distance as well as the
// light objects.
constexpr double jeda_kondisi_kamar_mandi = 0.5;
constexpr float jangkauan_lobby_gelap = 1.35f;
constexpr float jangkauan_lampu_padam = 1.1f;
// The telephone's conversation once the lobby has gone dark.
constexpr int dialog_telepon_lobby_gelap = 4;

}  // namespace

// Reader for the six folder fields: `nama` is the folder's name as given on the scene, and
// `folder` is the list to fill.
std::string br_sc_lampu_mati::baca_folder(std::vector<std::string>& folder, const std::string& nama) {
    return LightmapFolder::read(game_object().scene().engine().content_dir(), nama, folder);
}

void br_sc_lampu_mati::awake() {
    sekali = false;
    susun_semua_lightmap();
}

void br_sc_lampu_mati::susun_lightmap(const std::vector<std::string>& folder, std::vector<std::string>& dir,
                                      std::vector<std::string>& color, std::vector<LightmapPair>& set) {
    // These counts are shared by all six sets, so after awake() they describe only the folder
    // sorted last.
    jml_dir = 0;
    jml_col = 0;
    SortedLightmaps sorted = sort_lightmaps(folder);
    jml_dir = sorted.jml_dir;
    jml_col = sorted.jml_col;
    dir = std::move(sorted.dir);
    color = std::move(sorted.color);
    // Built from the two output lists, because the moves above have taken the names out of
    // `sorted`.
    set = build_lightmap_set(dir, color);
}

void br_sc_lampu_mati::susun_semua_lightmap() {
    susun_lightmap(folder_lobby_mati_kamar_mandi_mati, lobby_mati_kamar_mandi_mati_dir,
                   lobby_mati_kamar_mandi_mati_color, lighmap_lobby_mati_kamar_mandi_mati);
    susun_lightmap(folder_lobby_mati_kamar_mandi_hidup, lobby_mati_kamar_mandi_hidup_dir,
                   lobby_mati_kamar_mandi_hidup_color, lighmap_lobby_mati_kamar_mandi_hidup);
    susun_lightmap(folder_kosong_hidup_kamar_mandi_mati, kosong_hidup_kamar_mandi_mati_dir,
                   kosong_hidup_kamar_mandi_mati_color, lighmap_kosong_hidup_kamar_mandi_mati);
    susun_lightmap(folder_kosong_hidup_kamar_mandi_hidup, kosong_hidup_kamar_mandi_hidup_dir,
                   kosong_hidup_kamar_mandi_hidup_color, lighmap_kosong_hidup_kamar_mandi_hidup);
    susun_lightmap(folder_kosong_mati_kamar_mandi_mati, kosong_mati_kamar_mandi_mati_dir,
                   kosong_mati_kamar_mandi_mati_color, lighmap_kosong_mati_kamar_mandi_mati);
    susun_lightmap(folder_kosong_mati_kamar_mandi_hidup, kosong_mati_kamar_mandi_hidup_dir,
                   kosong_mati_kamar_mandi_hidup_color, lighmap_kosong_mati_kamar_mandi_hidup);
}

void br_sc_lampu_mati::pasang_lightmap(const std::vector<LightmapPair>& set) {
    scene().system<LightmapSettings>().set_lightmaps(set);
}

void br_sc_lampu_mati::padamkan_lobby(float jangkauan) {
    lampu_depan_kamar_mawar->set_active(false);
    // Its next opening raises the emergency alarm.
    if (GameObject* pintu = scene().find("pintu_kamar_mawar")) {
        // Both lookups are checked, so a scene without the door or its component still goes dark.
        if (auto* buka_pintu = pintu->get_component<sc_buka_pintu>())
            buka_pintu->pemicu_alarm = true;
    }
    sc_Telepon->id_dialog = dialog_telepon_lobby_gelap;
    sc_Raycast->maxDistance = jangkauan;
    for (GameObject* lampu : {lampu_atas_lobby_1, lampu_atas_lobby_2, lampu_atas_lobby_3, lampu_atas_lorong_1,
                              lampu_atas_lorong_2, lampu_atas_meja_lobby, lampu_lift, sign_staff_only,
                              jendela_deket_kamar_mawar}) {
        lampu->set_active(false);
    }
}

void br_sc_lampu_mati::mematikan_lampu_lobby(int id) {
    // Keeps a repeated call from putting a lobby set back over one that a room switch installed
    // later. mematikan_lampu() neither tests nor sets this flag, so the lobby call can still run
    // once after it.
    if (sekali)
        return;
    pasang_lightmap(id == 1 ? lighmap_lobby_mati_kamar_mandi_mati : lighmap_lobby_mati_kamar_mandi_hidup);
    padamkan_lobby(jangkauan_lobby_gelap);
    sekali = true;
}

void br_sc_lampu_mati::mematikan_lampu() {
    padamkan_lobby(jangkauan_lampu_padam);
}

// Brings back only the lamp in front of the room; the nine other objects hidden by
// padamkan_lobby() stay hidden.
void br_sc_lampu_mati::menyalakan_lampu() {
    lampu_depan_kamar_mawar->set_active(true);
}

void br_sc_lampu_mati::menyalakan_lampu_kamar_mandi() {
    // Both bathroom switches install a set with the empty room dark, whichever set was in use
    // before.
    pasang_lightmap(lighmap_kosong_mati_kamar_mandi_hidup);
    swap_material(*mesh_lampu_atas_kamar_mandi, 0, m_lampu_nyala);
    // With this tag the switch object does the rest itself, and the return skips the delayed flag
    // change below. An object tagged this way must carry sc_nyala_lampu.
    if (Cube_tombol_on_off_kamar_mandi->compare_tag("Finish")) {
        Cube_tombol_on_off_kamar_mandi->get_component<sc_nyala_lampu>()->menyalakan_lampu();
        return;
    }
    start_sequence("ganti_kondisi_kamar_mandi_menyala", ganti_kondisi_kamar_mandi_menyala(true));
}

void br_sc_lampu_mati::mematikan_lampu_kamar_mandi() {
    pasang_lightmap(lighmap_kosong_mati_kamar_mandi_mati);
    swap_material(*mesh_lampu_atas_kamar_mandi, 0, m_lampu_mati);
    // Found by name rather than through the field; if nothing is found, the lightmaps, the lamp
    // material and the delayed flag still change.
    if (GameObject* tombol = scene().find("Cube_tombol_on_off_kamar_mandi")) {
        if (auto* saklar = tombol->get_component<sc_nyala_lampu>())
            saklar->hilangkan_benda_di_kamar_mandi();
    }
    start_sequence("ganti_kondisi_kamar_mandi_menyala", ganti_kondisi_kamar_mandi_menyala(false));
}

void br_sc_lampu_mati::menyalakan_lampu_kamar_kosong(int id) {
    if (id == 1) {
        pasang_lightmap(lighmap_kosong_hidup_kamar_mandi_hidup);
        swap_material(*mesh_lampu_atas_kamar_mandi, 0, m_lampu_nyala);
    } else {
        pasang_lightmap(lighmap_kosong_hidup_kamar_mandi_mati);
        swap_material(*mesh_lampu_atas_kamar_mandi, 0, m_lampu_mati);
    }
    // Lit in both cases, because the id only chooses the state of the bathroom.
    swap_material(*mesh_lampu_atas_kamar_kosong, 0, m_lampu_nyala);
}

// Each request carries its own value, so the last switch wins: on at 0 s and off at 0.3 s leaves
// the flag false from 0.8 s. Until the wait ends, readers of the flag still see the old state
// although the lightmaps have already changed.
Sequence br_sc_lampu_mati::ganti_kondisi_kamar_mandi_menyala(bool kondisi) {
    co_await wait(jeda_kondisi_kamar_mandi);
    kamar_mandi_menyala = kondisi;
}

VELMORA_COMPONENT(br_sc_lampu_mati);

}  // namespace velmora::game
