// The ward's lighting by baked lightmap sets.
#pragma once

#include <string>
#include <vector>

#include "engine/components/lightmap_set.h"
#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class MeshRenderer;
}  // namespace velmora

namespace velmora::game {

class br_sc_raycast;
class br_sc_telepon;

// The ward's lighting by baked lightmap sets. Six sets, one for each combination of the lobby, the empty
// room and the bathroom that the story needs, are sorted out of their texture folders when the scene
// starts; switching a room swaps the scene's whole set, the ceiling-lamp models' materials and, for the
// lobby, hides its light objects. The scene's own baked lighting has no set and never comes back.
class br_sc_lampu_mati : public Behaviour {
    VELMORA_TYPE(br_sc_lampu_mati);

public:
    void awake() override;

    // The lobby goes dark, once per scene: id 1 with the bathroom dark, any other id with it lit.
    VELMORA_METHOD(mematikan_lampu_lobby);
    void mematikan_lampu_lobby(int id);
    VELMORA_METHOD(menyalakan_lampu_kamar_mandi);
    void menyalakan_lampu_kamar_mandi();
    VELMORA_METHOD(mematikan_lampu_kamar_mandi);
    void mematikan_lampu_kamar_mandi();
    // The empty room lit; id 1 with the bathroom lit, any other id with it dark.
    VELMORA_METHOD(menyalakan_lampu_kamar_kosong);
    void menyalakan_lampu_kamar_kosong(int id);
    // The lobby's lights out without touching the lightmaps and without the once-guard.
    VELMORA_METHOD(mematikan_lampu);
    void mematikan_lampu();
    VELMORA_METHOD(menyalakan_lampu);
    void menyalakan_lampu();
    // The bathroom flag follows a switch half a second later.
    Sequence ganti_kondisi_kamar_mandi_menyala(bool kondisi);

    // Builds the six prepared sets from the folders (also what awake() does).
    void susun_semua_lightmap();

    // Texture folders: the textures of each combination, direction and colour maps mixed. On the scene
    // each names its folder under content/lightmaps/, read when the scene loads.
    VELMORA_FIELD_READ(std::vector<std::string>, folder_lobby_mati_kamar_mandi_mati, baca_folder);
    VELMORA_FIELD_READ(std::vector<std::string>, folder_lobby_mati_kamar_mandi_hidup, baca_folder);
    VELMORA_FIELD_READ(std::vector<std::string>, folder_kosong_hidup_kamar_mandi_mati, baca_folder);
    VELMORA_FIELD_READ(std::vector<std::string>, folder_kosong_hidup_kamar_mandi_hidup, baca_folder);
    VELMORA_FIELD_READ(std::vector<std::string>, folder_kosong_mati_kamar_mandi_mati, baca_folder);
    VELMORA_FIELD_READ(std::vector<std::string>, folder_kosong_mati_kamar_mandi_hidup, baca_folder);

    // Sorted out of each folder, 12 slots each.
    std::vector<std::string> lobby_mati_kamar_mandi_mati_dir, lobby_mati_kamar_mandi_mati_color;
    std::vector<std::string> lobby_mati_kamar_mandi_hidup_dir, lobby_mati_kamar_mandi_hidup_color;
    std::vector<std::string> kosong_hidup_kamar_mandi_mati_dir, kosong_hidup_kamar_mandi_mati_color;
    std::vector<std::string> kosong_hidup_kamar_mandi_hidup_dir, kosong_hidup_kamar_mandi_hidup_color;
    std::vector<std::string> kosong_mati_kamar_mandi_mati_dir, kosong_mati_kamar_mandi_mati_color;
    std::vector<std::string> kosong_mati_kamar_mandi_hidup_dir, kosong_mati_kamar_mandi_hidup_color;

    std::vector<LightmapPair> lighmap_lobby_mati_kamar_mandi_mati;
    std::vector<LightmapPair> lighmap_lobby_mati_kamar_mandi_hidup;
    std::vector<LightmapPair> lighmap_kosong_hidup_kamar_mandi_mati;
    std::vector<LightmapPair> lighmap_kosong_hidup_kamar_mandi_hidup;
    std::vector<LightmapPair> lighmap_kosong_mati_kamar_mandi_mati;
    std::vector<LightmapPair> lighmap_kosong_mati_kamar_mandi_hidup;

    int jml_dir = 0;
    int jml_col = 0;

    VELMORA_FIELD(MeshRenderer*, mesh_lampu_atas_kamar_mandi) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_lampu_atas_kamar_kosong) = nullptr;
    VELMORA_FIELD(Material*, m_lampu_nyala) = nullptr;
    VELMORA_FIELD(Material*, m_lampu_mati) = nullptr;

    VELMORA_FIELD(GameObject*, lampu_depan_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_lobby_1) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_lobby_2) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_lobby_3) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_lorong_1) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_lorong_2) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_atas_meja_lobby) = nullptr;
    VELMORA_FIELD(GameObject*, lampu_lift) = nullptr;
    VELMORA_FIELD(GameObject*, sign_staff_only) = nullptr;
    VELMORA_FIELD(GameObject*, jendela_deket_kamar_mawar) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_tombol_on_off_kamar_mandi) = nullptr;

    VELMORA_FIELD(br_sc_telepon*, sc_Telepon) = nullptr;
    VELMORA_FIELD(br_sc_raycast*, sc_Raycast) = nullptr;

    bool sekali = false;
    VELMORA_FIELD(bool, kamar_mandi_menyala) = false;
    VELMORA_FIELD(bool, kamar_kosong_menyala) = false;

private:
    std::string baca_folder(std::vector<std::string>& folder, const std::string& nama);
    void susun_lightmap(const std::vector<std::string>& folder, std::vector<std::string>& dir,
                        std::vector<std::string>& color, std::vector<LightmapPair>& set);
    void pasang_lightmap(const std::vector<LightmapPair>& set);
    void padamkan_lobby(float jangkauan);
};

}  // namespace velmora::game
