// Tests of src/game/lighting/br_sc_lampu_mati.h: The ward's lighting by baked lightmap sets.

#include <string>
#include <vector>

#include "engine/components/lightmap_set.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "game/characters/br_sc_telepon.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/lighting/sc_nyala_lampu.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_lampu_mati;

// Names the two files of one lightmap in the order the sets expect: the direction file first, then
// the light file. "a" gives lightmaps/a/Lightmap-0_comp_dir.png and
// lightmaps/a/Lightmap-0_comp_light.png. Swapping them would put the paths in the wrong halves of
// the LightmapPair.
std::vector<std::string> folder_of(const std::string& set) {
    return {"lightmaps/" + set + "/Lightmap-0_comp_dir.png",
            "lightmaps/" + set + "/Lightmap-0_comp_light.png"};
}

// The lighting with the lobby's lights, the two lamp models, the bathroom switch, the grandmother's
// door, and the telephone and look-at behaviours held switched off (only their fields are touched).
class LightmapSetsTest : public EngineTest {
protected:
    void build() {
        Scene& scene = new_scene();
        nyala = &scene.materials().add("m_lampu_nyala");
        mati = &scene.materials().add("m_lampu_mati");
        auto& m_putih = scene.materials().add("m_putih");
        auto model = [&](const std::string& name) {
            auto* renderer = &scene.create_object(name).add_component<MeshRenderer>();
            renderer->set_materials({mati});
            return renderer;
        };
        auto* telepon = &scene.create_object("telepon").add_component<game::br_sc_telepon>();
        telepon->set_enabled(false);
        auto* raycast = &scene.create_object("MainCamera_player").add_component<game::br_sc_raycast>();
        raycast->set_enabled(false);
        // No field of lampu is set to this door, yet darkening the lobby must set its
        // pemicu_alarm, so the door has to be in the scene before start().
        door = &scene.create_object("pintu_kamar_mawar").add_component<game::sc_buka_pintu>();

        auto* carrier = &scene.create_object("pengatur_lampu");
        lampu = &carrier->add_component<br_sc_lampu_mati>();
        lampu->folder_lobby_mati_kamar_mandi_mati = folder_of("lobby_mati_kamar_mandi_mati");
        lampu->folder_lobby_mati_kamar_mandi_hidup = folder_of("lobby_mati_kamar_mandi_hidup");
        lampu->folder_kosong_hidup_kamar_mandi_mati = folder_of("kosong_hidup_kamar_mandi_mati");
        lampu->folder_kosong_hidup_kamar_mandi_hidup = folder_of("kosong_hidup_kamar_mandi_hidup");
        lampu->folder_kosong_mati_kamar_mandi_mati = folder_of("kosong_mati_kamar_mandi_mati");
        lampu->folder_kosong_mati_kamar_mandi_hidup = folder_of("kosong_mati_kamar_mandi_hidup");
        lampu->mesh_lampu_atas_kamar_mandi = bathroom_model = model("mesh_lampu_atas_kamar_mandi");
        lampu->mesh_lampu_atas_kamar_kosong = empty_model = model("mesh_lampu_atas_kamar_kosong");
        lampu->m_lampu_nyala = nyala;
        lampu->m_lampu_mati = mati;
        // Walks over the addresses of the ten fields, so that each gets an object of its own
        // although all share one name. lobby_lights keeps them in this order, which makes
        // lobby_lights[0] the one in lampu_depan_kamar_mawar.
        for (GameObject** slot :
             {&lampu->lampu_depan_kamar_mawar, &lampu->lampu_atas_lobby_1, &lampu->lampu_atas_lobby_2,
              &lampu->lampu_atas_lobby_3, &lampu->lampu_atas_lorong_1, &lampu->lampu_atas_lorong_2,
              &lampu->lampu_atas_meja_lobby, &lampu->lampu_lift, &lampu->sign_staff_only,
              &lampu->jendela_deket_kamar_mawar}) {
            *slot = &scene.create_object("lampu_lobby");
            lobby_lights.push_back(*slot);
        }
        lampu->sc_Telepon = telepon;
        lampu->sc_Raycast = raycast;

        switch_object = &scene.create_object("Cube_tombol_on_off_kamar_mandi");
        saklar = &switch_object->add_component<game::sc_nyala_lampu>();
        saklar->lampunya = &scene.create_object("lampu_kamar_mandi");
        // The switch and lampu work on the same renderer, so a material set by either one is what
        // the tests read from bathroom_model.
        saklar->r_lampu_atasnya = bathroom_model;
        saklar->m_lampu_nyala_terang = nyala;
        saklar->m_putih = &m_putih;
        for (GameObject** slot : {&saklar->penghitam_di_kamar_mandi, &saklar->lantai_lubang_kamar_mandi,
                                  &saklar->kloset, &saklar->wastafel, &saklar->keran, &saklar->ember,
                                  &saklar->ciduk, &saklar->jejak_darah_kamar_mandi}) {
            *slot = &scene.create_object("benda_kamar_mandi");
        }
        lampu->Cube_tombol_on_off_kamar_mandi = switch_object;
        start();
        step();
    }

    // Returns the lightmaps the scene is using now, as a reference into the settings. It follows
    // later changes, so it is compared at once and not kept.
    const std::vector<LightmapPair>& current() {
        return engine_.scene()->system<LightmapSettings>().lightmaps();
    }
    // Tells a set applied a second time from one left alone, which comparing the lightmaps
    // themselves cannot show when both are the same set.
    unsigned serial() { return engine_.scene()->system<LightmapSettings>().serial(); }

    Material *nyala = nullptr, *mati = nullptr;
    MeshRenderer *bathroom_model = nullptr, *empty_model = nullptr;
    game::sc_buka_pintu* door = nullptr;
    br_sc_lampu_mati* lampu = nullptr;
    std::vector<GameObject*> lobby_lights;
    GameObject* switch_object = nullptr;
    game::sc_nyala_lampu* saklar = nullptr;
};

TEST_F(LightmapSetsTest, SixSetsAreBuiltAtStartWithTwelveEntries) {
    build();
    // Pointers to the component's own vectors, so the loop checks all six sets in place without
    // copying them.
    const std::vector<LightmapPair>* sets[] = {
        &lampu->lighmap_lobby_mati_kamar_mandi_mati,   &lampu->lighmap_lobby_mati_kamar_mandi_hidup,
        &lampu->lighmap_kosong_hidup_kamar_mandi_mati, &lampu->lighmap_kosong_hidup_kamar_mandi_hidup,
        &lampu->lighmap_kosong_mati_kamar_mandi_mati,  &lampu->lighmap_kosong_mati_kamar_mandi_hidup};
    for (const auto* set : sets) {
        ASSERT_EQ(set->size(), 12u);
        // The two files of a folder form one pair at index 0; the entry after it is already blank,
        // although the set has twelve.
        EXPECT_NE((*set)[0].direction, "");
        EXPECT_EQ((*set)[1], LightmapPair{});
    }
    EXPECT_EQ(lampu->lighmap_kosong_mati_kamar_mandi_hidup[0],
              (LightmapPair{folder_of("kosong_mati_kamar_mandi_hidup")[0],
                            folder_of("kosong_mati_kamar_mandi_hidup")[1]}));
    // Building the sets must not apply one: the scene has no lightmaps until a lighting call
    // chooses a set.
    EXPECT_TRUE(current().empty());
}

TEST_F(LightmapSetsTest, LobbyIsDarkenedOncePerScene) {
    build();
    lampu->mematikan_lampu_lobby(1);
    EXPECT_EQ(current(), lampu->lighmap_lobby_mati_kamar_mandi_mati);
    for (auto* light : lobby_lights)
        EXPECT_FALSE(light->active_self());
    EXPECT_TRUE(door->pemicu_alarm);
    EXPECT_EQ(lampu->sc_Telepon->id_dialog, 4);
    EXPECT_FLOAT_EQ(lampu->sc_Raycast->maxDistance, 1.35f);
    EXPECT_TRUE(lampu->sekali);

    const unsigned after_first = serial();
    // The reach and one light are moved away from their darkened values, so a second darkening
    // would give itself away by resetting them.
    lampu->sc_Raycast->maxDistance = 3.0f;
    lobby_lights[0]->set_active(true);
    // A different id is passed on purpose: the once-guard has to hold for the lobby as a whole,
    // not for each id.
    lampu->mematikan_lampu_lobby(2);
    EXPECT_EQ(serial(), after_first);
    EXPECT_EQ(current(), lampu->lighmap_lobby_mati_kamar_mandi_mati);
    EXPECT_FLOAT_EQ(lampu->sc_Raycast->maxDistance, 3.0f);
    EXPECT_TRUE(lobby_lights[0]->active_self());
}

// The plain lights-off (the telephone's dark lobby): the lobby's lamps and its lightmaps stay as they
// are set, the reach is the short 1.1, and it darkens again every time, the lobby's once-guard or not.
TEST_F(LightmapSetsTest, LightsOffDarkensTheLobbyEveryTimeWithTheShortReach) {
    build();
    lampu->mematikan_lampu();
    for (auto* light : lobby_lights)
        EXPECT_FALSE(light->active_self());
    EXPECT_TRUE(door->pemicu_alarm);
    EXPECT_EQ(lampu->sc_Telepon->id_dialog, 4);
    EXPECT_FLOAT_EQ(lampu->sc_Raycast->maxDistance, 1.1f);
    // mematikan_lampu() leaves sekali alone, so a later mematikan_lampu_lobby() can still do its
    // work and apply its lightmap set.
    EXPECT_FALSE(lampu->sekali) << "the lobby's own darkening is still to come";
    EXPECT_TRUE(current().empty()) << "no lightmap set of its own";

    // Uses up the once-guard, then a light and the reach are put back. Unlike the lobby's own
    // darkening, the plain lights-off must still act on both of them.
    lampu->mematikan_lampu_lobby(1);
    lobby_lights[0]->set_active(true);
    lampu->sc_Raycast->maxDistance = 3.0f;
    lampu->mematikan_lampu();
    EXPECT_FALSE(lobby_lights[0]->active_self());
    EXPECT_FLOAT_EQ(lampu->sc_Raycast->maxDistance, 1.1f);
}

TEST_F(LightmapSetsTest, EmptyRoomAndBathroomSetsByTheirIds) {
    build();
    // The id chooses the bathroom's half of the set: 1 has the bathroom lit and 2 has it dark,
    // while the empty room is lit in both.
    lampu->menyalakan_lampu_kamar_kosong(1);
    EXPECT_EQ(current(), lampu->lighmap_kosong_hidup_kamar_mandi_hidup);
    EXPECT_EQ(bathroom_model->material(0), nyala);
    EXPECT_EQ(empty_model->material(0), nyala);
    lampu->menyalakan_lampu_kamar_kosong(2);
    EXPECT_EQ(current(), lampu->lighmap_kosong_hidup_kamar_mandi_mati);
    EXPECT_EQ(bathroom_model->material(0), mati);
    EXPECT_EQ(empty_model->material(0), nyala);
}

// Switching on and off within half a second: the flag follows the last switch 0.5 s after it.
TEST_F(LightmapSetsTest, BathroomFlagFollowsTheSwitchHalfASecondLater) {
    build();
    lampu->menyalakan_lampu_kamar_mandi();
    EXPECT_EQ(current(), lampu->lighmap_kosong_mati_kamar_mandi_hidup);
    EXPECT_EQ(bathroom_model->material(0), nyala);
    // The lightmaps and the lamp model change within the call; only kamar_mandi_menyala waits for
    // its half second.
    EXPECT_FALSE(lampu->kamar_mandi_menyala);
    // 29 frames are 0.483 s, one frame short of the delay, and the next frame completes it.
    step(29);
    EXPECT_FALSE(lampu->kamar_mandi_menyala);
    step(1);
    EXPECT_TRUE(lampu->kamar_mandi_menyala);

    step(6);
    lampu->mematikan_lampu_kamar_mandi();
    EXPECT_EQ(current(), lampu->lighmap_kosong_mati_kamar_mandi_mati);
    EXPECT_EQ(bathroom_model->material(0), mati);
    // Darkening the bathroom shows penghitam_di_kamar_mandi through the switch's own field, so
    // this call reaches the switch's props as well as the lightmaps.
    EXPECT_TRUE(saklar->penghitam_di_kamar_mandi->active_self());
    step(12);
    lampu->menyalakan_lampu_kamar_mandi();  // 0.2 s after the off
    // Counted in frames from the first switch-on, the off comes at 36 and the second on at 48. The
    // off lands at 66, which is here, and the on at 78, so the flag is still false at 77. Each
    // switch keeps its own delay, and a later one does not cancel an earlier one.
    step(18);
    EXPECT_FALSE(lampu->kamar_mandi_menyala);  // the off lands 0.5 s after it ...
    step(11);
    EXPECT_FALSE(lampu->kamar_mandi_menyala);
    step(1);
    EXPECT_TRUE(lampu->kamar_mandi_menyala);  // ... and the last switch 0.5 s after it
}

// The bathroom switch in its "Finish" state: the switch lights the bathroom and reveals the blood trail;
// the flag is left as it was and the switch never offers itself again.
TEST_F(LightmapSetsTest, FinishSwitchLightsTheBathroomAndStaysSpent) {
    build();
    run_seconds(1.02);
    // The tag has to be in place before the call, because it decides whether the switch takes its
    // finishing path.
    switch_object->set_tag("Finish");
    lampu->menyalakan_lampu_kamar_mandi();
    EXPECT_TRUE(saklar->nyala);
    EXPECT_TRUE(saklar->finishing);
    EXPECT_TRUE(saklar->jejak_darah_kamar_mandi->active_self());
    EXPECT_TRUE(saklar->kloset->active_self());
    // Far longer than the half second the flag normally takes, so a change still on its way would
    // have landed by now.
    run_seconds(3.0);
    EXPECT_FALSE(lampu->kamar_mandi_menyala);
    // Read after those 3 s as well, so the tag has not been given back to the switch in the
    // meantime.
    EXPECT_EQ(switch_object->tag(), "Untagged");
}

}  // namespace
}  // namespace velmora::testing
