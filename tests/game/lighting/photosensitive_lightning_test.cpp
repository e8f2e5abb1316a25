// Tests of src/game/lighting/photosensitive_lightning.h: Sits on the lightning's object.

#include <string>

#include <gtest/gtest.h>

#include "engine/components/light.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/lighting/photosensitive_lightning.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::photosensitive_lightning;
using game::PhotosensitiveSetting;

// The lift scene's flash: a strong light and a glowing quad, shown for a second by the story.
class LightningTest : public EngineTest {
protected:
    // Stores the setting before anything starts, builds the flash with its light and quad, and
    // hides it before the first frame. The first call of show is therefore also the first showing
    // after the start.
    void build(bool toned) {
        PhotosensitiveSetting::set(engine_.prefs(), toned);
        Scene& scene = new_scene();
        flash_material = &scene.materials().add("m_kilat");
        flash_material->color = glm::vec4(0.8f, 0.9f, 1.0f, 0.6f);
        flash_material->emission = glm::vec3(1.5f, 1.7f, 2.0f);
        flash = &scene.create_object("efek_petir");
        light = &flash->add_component<Light>();
        light->set_intensity(6.0f);
        quad = &flash->add_component<MeshRenderer>();
        quad->set_materials({flash_material});
        // The light and the quad are handed over before start, as two fields the component works
        // on.
        auto& tone = flash->add_component<photosensitive_lightning>();
        tone.cahaya_kilat = light;
        tone.r_kilat = quad;
        flash->set_active(false);
        start();
        step();
    }

    // Shows the flash for `frames` frames as the story does, noting the light drawn in each.
    std::vector<float> show(int frames) {
        std::vector<float> drawn;
        // The intensity is noted before each step, so the first value is the one standing right
        // after activation, with no frame run in between. A flash that dimmed only in its first
        // update would be caught at full strength.
        flash->set_active(true);
        for (int i = 0; i < frames; ++i) {
            drawn.push_back(light->intensity());
            step();
        }
        flash->set_active(false);
        // Five hidden frames separate the showings, so the next call begins from a flash that has
        // been off for a while.
        step(5);
        return drawn;
    }

    Material* flash_material = nullptr;
    GameObject* flash = nullptr;
    Light* light = nullptr;
    MeshRenderer* quad = nullptr;
};

TEST_F(LightningTest, OffTheFlashIsDrawnAsTheSceneMadeIt) {
    build(false);
    for (float drawn : show(60))
        EXPECT_EQ(drawn, 6.0f);
    // With the setting off the quad must still hold the very material the scene gave it, not an
    // equal copy.
    EXPECT_EQ(quad->material(0), flash_material);
}

TEST_F(LightningTest, OnEveryShowingRisesToAFractionAndFallsBackWithoutEverPoppingIn) {
    build(true);
    const float peak = 6.0f * PhotosensitiveSetting::lightning_share;
    // The second pass proves that the rise starts over each time the object is shown, and not just
    // once after the start.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        const auto drawn = show(60);
        EXPECT_EQ(drawn.front(), 0.0f) << "the frame it is shown in is drawn dark, then it rises";
        float highest = 0.0f;
        for (float value : drawn) {
            // The small margin absorbs float rounding at the peak.
            EXPECT_LE(value, peak + 1e-5f);
            highest = std::max(highest, value);
        }
        // One value is noted per frame, so the exact top may fall between two of them; 6 percent
        // of the peak is allowed for that. This lower bound also fails a flash that was simply
        // switched off.
        EXPECT_NEAR(highest, peak, peak * 0.06f) << "toned down, not removed";
        EXPECT_LT(drawn.back(), peak * 0.3f) << "and falls back before the story hides it";
    }
    // The glowing quad dims with it, on a material of its own: the shared one stays as it is.
    Material* drawn_material = quad->material(0);
    // The scene's material is shared, so dimming it in place would change whatever else uses it.
    // The checks below compare two materials and would mean nothing if both were the same one.
    ASSERT_NE(drawn_material, flash_material);
    EXPECT_LT(drawn_material->emission.x,
              flash_material->emission.x * PhotosensitiveSetting::lightning_share);
    EXPECT_EQ(flash_material->emission, glm::vec3(1.5f, 1.7f, 2.0f));
    EXPECT_EQ(flash_material->color.a, 0.6f);
}

TEST_F(LightningTest, TurningTheSettingOffBringsTheFullFlashBack) {
    build(true);
    // One toned showing comes first, so that there is a dimmed light and a swapped material to
    // undo. The setting then changes while the flash is hidden.
    show(30);
    PhotosensitiveSetting::set(engine_.prefs(), false);
    const auto drawn = show(10);
    // Only the last of the ten frames is checked for the full 6.0, so the test does not demand it
    // in the first.
    EXPECT_EQ(drawn.back(), 6.0f);
    EXPECT_EQ(quad->material(0), flash_material);
}

TEST_F(LightningTest, TheWardsLiftFlashCarriesItWithItsOwnLightAndQuad) {
    std::string error;
    ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
    GameObject* ward_flash = nullptr;
    // The loop keeps the last object of that name, and leaves null if there is none.
    for (GameObject* object : engine_.scene()->objects())
        ward_flash = object->name() == "efek_petir" ? object : ward_flash;
    ASSERT_NE(ward_flash, nullptr);
    auto* tone = ward_flash->get_component<photosensitive_lightning>();
    ASSERT_NE(tone, nullptr);
    // These two comparisons would also hold if both sides were null, which is why the null checks
    // follow.
    EXPECT_EQ(tone->cahaya_kilat, ward_flash->get_component<Light>());
    EXPECT_EQ(tone->r_kilat, ward_flash->get_component<MeshRenderer>());
    EXPECT_NE(tone->cahaya_kilat, nullptr);
    EXPECT_NE(tone->r_kilat, nullptr);
}

}  // namespace
}  // namespace velmora::testing
