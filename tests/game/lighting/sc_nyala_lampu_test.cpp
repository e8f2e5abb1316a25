// Tests of src/game/lighting/sc_nyala_lampu.h: A wall light switch.

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/lighting/sc_nyala_lampu.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::sc_nyala_lampu;

// The bathroom switch with its lamp, lamp model, darkness, props and blood trail.
class SwitchTest : public EngineTest {
protected:
    // The scenario number and the tag are set before start, so the switch finds both when it
    // wakes. Each call makes a new scene and points the members at its objects, so a test may
    // build more than once.
    void build(const std::string& tag, int skenario = 0) {
        engine_.prefs().set_int(game::keys::id_skenario, skenario);
        Scene& scene = new_scene();
        terang = &scene.materials().add("m_lampu_nyala_terang");
        putih = &scene.materials().add("m_putih");
        auto* model = &scene.create_object("mesh_lampu_atas_kamar_mandi");
        renderer = &model->add_component<MeshRenderer>();
        // The lamp model begins with the unlit material, the one the switch is expected to leave
        // there at the start.
        renderer->set_materials({putih});
        auto* lamp = &scene.create_object("lampu_kamar_mandi");
        darkness = &scene.create_object("penghitam_di_kamar_mandi");
        // The loop variable is a reference to the pointer, since a plain copy would leave the
        // array full of nulls.
        for (auto*& prop : props)
            prop = &scene.create_object("prop");
        blood = &scene.create_object("jejak_darah_kamar_mandi");
        button = &scene.create_object("Cube_tombol_on_off_kamar_mandi");
        button->set_tag(tag);
        saklar = &button->add_component<sc_nyala_lampu>();
        saklar->lampunya = lamp;
        saklar->r_lampu_atasnya = renderer;
        saklar->m_lampu_nyala_terang = terang;
        saklar->m_putih = putih;
        saklar->penghitam_di_kamar_mandi = darkness;
        saklar->lantai_lubang_kamar_mandi = props[0];
        saklar->kloset = props[1];
        saklar->wastafel = props[2];
        saklar->keran = props[3];
        saklar->ember = props[4];
        saklar->ciduk = props[5];
        saklar->jejak_darah_kamar_mandi = blood;
        start();
    }

    // True only when all six props are shown and the darkness is hidden. A false result does not
    // say which part failed, so a test that needs to know checks the darkness by itself.
    bool props_shown() const {
        bool all = true;
        for (auto* prop : props)
            all = all && prop->active_self();
        return all && !darkness->active_self();
    }
    // The angle is read back from the rotation in degrees; this component of glm's Euler angles
    // spans -180 to 180, so -97 is not folded back.
    float lever_x() const { return glm::degrees(glm::eulerAngles(button->local_rotation()).x); }

    Material *terang = nullptr, *putih = nullptr;
    MeshRenderer* renderer = nullptr;
    GameObject* darkness = nullptr;
    GameObject* props[6] = {};
    GameObject* blood = nullptr;
    GameObject* button = nullptr;
    sc_nyala_lampu* saklar = nullptr;
};

TEST_F(SwitchTest, StartsOffLockedForASecondThenOffersItself) {
    build("Untagged");
    // The fixture never sets this field, so the switch must have filled it with its own object.
    EXPECT_EQ(saklar->tombolnya, button);
    EXPECT_FALSE(saklar->nyala);
    // Here true means locked: the flag is set while the switch waits and cleared when the second
    // is over.
    EXPECT_TRUE(saklar->sekali);
    EXPECT_EQ(renderer->material(0), putih);
    EXPECT_FALSE(props_shown());
    EXPECT_TRUE(darkness->active_self());
    EXPECT_FALSE(blood->active_self());
    EXPECT_NEAR(lever_x(), -83.0f, 0.01f);
    // Slightly more than the one-second lock, so that the frame that ends it has surely run.
    run_seconds(1.02);
    EXPECT_FALSE(saklar->sekali);
    EXPECT_EQ(button->tag(), "lampu");

    saklar->menyalakan_lampu();
    EXPECT_TRUE(saklar->nyala);
    EXPECT_EQ(renderer->material(0), terang);
    EXPECT_TRUE(props_shown());
    // The tag goes the moment the switch is used, so it does not offer itself while locked.
    EXPECT_EQ(button->tag(), "Untagged");
    EXPECT_NEAR(lever_x(), -97.0f, 0.01f);
    // Locked: switching off within the second does nothing.
    saklar->mematikan_lampu();
    EXPECT_TRUE(saklar->nyala);
    // Once the lock has run out the same call that was ignored above takes effect.
    run_seconds(1.02);
    saklar->mematikan_lampu();
    EXPECT_FALSE(saklar->nyala);
    EXPECT_FALSE(props_shown());
    EXPECT_EQ(button->tag(), "Untagged") << "switched off, it is locked for a second too";
    EXPECT_NEAR(lever_x(), -83.0f, 0.01f);
    run_seconds(1.02);
    EXPECT_EQ(button->tag(), "lampu");
}

// Used in its "Finish" state the switch lights the bathroom, shows the blood trail and stays spent.
TEST_F(SwitchTest, FinishSwitchStaysSpent) {
    build("Untagged");
    run_seconds(1.02);
    // The tag is changed after the opening lock has ended, because the end of that lock writes
    // "lampu" and would overwrite it.
    button->set_tag("Finish");
    saklar->menyalakan_lampu();
    EXPECT_TRUE(saklar->finishing);
    EXPECT_TRUE(blood->active_self());
    EXPECT_TRUE(props_shown());
    run_seconds(5.0);
    // The lock itself ends as usual within these five seconds. What marks the switch as spent is
    // that its tag is not given back.
    EXPECT_FALSE(saklar->sekali);
    EXPECT_EQ(button->tag(), "Untagged");
}

TEST_F(SwitchTest, InTheEpilogueTheSwitchDoesNotOfferItselfAgain) {
    // These are the two sides of the boundary: at 8 the tag comes back after the lock, at 9 it
    // does not.
    for (int skenario : {8, 9}) {
        SCOPED_TRACE(skenario);
        build("Untagged", skenario);
        run_seconds(1.02);
        EXPECT_EQ(button->tag(), skenario <= 8 ? "lampu" : "Untagged");
    }
}

}  // namespace
}  // namespace velmora::testing
