// Tests of src/engine/components/body_part.h: A piece of a character's figure (a limb, the head, the eyes.

#include <string>

#include "engine/components/body_part.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/scene/scene_loader.h"
#include "support/content_fixture.h"

namespace velmora::testing {

namespace {

// A figure in small: the torso is the renderer the game swaps looks on; an arm wears its slot 0, an
// eye its slot 1, the hair keeps its own look while she is solid, the gaping mouth shows only with
// the open-mouthed face.
constexpr const char* figure_scene = R"({
  "scene": "figure",
  "objects": [
    {"id": 1, "name": "ibu"},
    {"id": 2, "name": "mesh_ibu", "parent": 1, "components": [
      {"type": "MeshRenderer", "mesh": "capsule", "materials": ["m_solid", "m_eyes"]}]},
    {"id": 3, "name": "lengan", "parent": 2, "components": [
      {"type": "MeshRenderer", "mesh": "capsule", "materials": ["m_solid"]},
      {"type": "BodyPart", "source": 2, "slot": 0}]},
    {"id": 4, "name": "mata", "parent": 1, "components": [
      {"type": "MeshRenderer", "mesh": "sphere", "materials": ["m_eyes"]},
      {"type": "BodyPart", "source": 2, "slot": 1}]},
    {"id": 5, "name": "rambut", "parent": 1, "components": [
      {"type": "MeshRenderer", "mesh": "sphere", "materials": ["m_hair"]},
      {"type": "BodyPart", "source": 2, "slot": 0, "keep_own_when_solid": true}]},
    {"id": 6, "name": "mulut", "parent": 1, "components": [
      {"type": "MeshRenderer", "mesh": "sphere", "materials": ["m_mouth"]},
      {"type": "BodyPart", "source": 2, "slot": 0, "keep_own_when_solid": true, "shown_with": ["m_gaping"]}]}
  ]
})";

// Tests change the materials on the torso's renderer and then read what the other parts wear. No
// test sets a part's material directly, so whatever a part shows beyond its starting look came
// through its BodyPart.
class BodyPartTest : public ContentTest {
protected:
    // The materials are written before the scene that names them is loaded. Three of them,
    // m_red_eyes, m_gaping and m_fading, are worn by nothing at the start and come in through
    // give_look.
    void SetUp() override {
        write("materials.json", R"({
          "m_solid": {"color": [0.7, 0.7, 0.7, 1]}, "m_eyes": {"color": [0.1, 0.1, 0.1, 1]},
          "m_red_eyes": {"color": [0.8, 0, 0, 1]}, "m_hair": {"color": [0, 0, 0, 1]},
          "m_mouth": {"color": [0.2, 0, 0, 1]}, "m_gaping": {"color": [0.6, 0.6, 0.6, 1]},
          "m_fading": {"color": [0.8, 0.8, 0.8, 1], "transparent": true}})");
        std::string error;
        auto scene = load_scene_text(engine(), figure_scene, "figure.json", error);
        ASSERT_TRUE(scene) << error;
        engine().adopt_scene(std::move(scene));
        // Looked up after the scene is adopted, because renderer() searches the engine's current
        // scene. The scene owns the renderer; this pointer is borrowed.
        torso_ = renderer("mesh_ibu");
    }

    MeshRenderer* renderer(const std::string& name) const {
        return engine_->scene()->find(name)->get_component<MeshRenderer>();
    }
    // Reads the part's own slot 0, whichever torso slot it copies: the eye follows torso slot 1
    // but wears the result in its slot 0. An empty slot gives an empty name.
    std::string worn(const std::string& name) const {
        auto* material = renderer(name)->material(0);
        return material ? material->name : "";
    }
    // The list order is the slot order, body in 0 and eyes in 1. The frame that follows gives the
    // parts their chance to take the new look over.
    void give_look(const std::string& body, const std::string& eyes) {
        auto& scene = *engine_->scene();
        torso_->set_materials({scene.materials().find(body), scene.materials().find(eyes)});
        engine_->step(1.0 / 60.0);
    }

    MeshRenderer* torso_ = nullptr;
};

TEST_F(BodyPartTest, EveryPartWearsTheLookTheGameGivesTheCharactersRenderer) {
    struct Case {
        const char* body;
        const char* eyes;
        const char* arm;
        const char* eye;
        const char* hair;
        bool mouth_shown;
    };
    const Case cases[] = {
        {"m_solid", "m_eyes", "m_solid", "m_eyes", "m_hair", false},
        {"m_gaping", "m_red_eyes", "m_gaping", "m_red_eyes", "m_hair", true},
        // See-through, the whole figure fades as one: the hair and the mouth too.
        {"m_fading", "m_fading", "m_fading", "m_fading", "m_fading", false},
        {"m_solid", "m_eyes", "m_solid", "m_eyes", "m_hair", false},
    };
    // The rows run on one figure without a reset, so each is also a change from the row before.
    // The last repeats the first to show that the hair gets its own look back after the fade.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        give_look(c.body, c.eyes);
        EXPECT_EQ(worn("lengan"), c.arm);
        EXPECT_EQ(worn("mata"), c.eye);
        EXPECT_EQ(worn("rambut"), c.hair);
        EXPECT_EQ(renderer("mulut")->enabled(), c.mouth_shown);
    }
}

TEST_F(BodyPartTest, AFadeOfTheSharedMaterialReachesEveryPartAndAFullyFadedFigureStillFollowsItsLook) {
    give_look("m_fading", "m_fading");
    Material* fading = engine_->scene()->materials().find("m_fading");
    // The parts share this one material object, so a single write to its alpha fades them
    // together. That is why the loop below compares pointers and not names.
    fading->color.a = 0.0f;
    engine_->step(1.0 / 60.0);
    for (const char* part : {"lengan", "mata", "rambut"})
        EXPECT_EQ(renderer(part)->material(0), fading) << part;
    // An opaque material at alpha below 1 counts as see-through too.
    give_look("m_solid", "m_eyes");
    // Until now the hair wears m_hair, since m_solid is opaque. Dropping the alpha to 0.5 makes
    // the look count as see-through, and the hair gives up its own material for the body's.
    engine_->scene()->materials().find("m_solid")->color.a = 0.5f;
    engine_->step(1.0 / 60.0);
    EXPECT_EQ(worn("rambut"), "m_solid");
}

TEST_F(BodyPartTest, APartShownAgainAfterBeingHiddenCatchesUpWithTheLookAtOnce) {
    auto* hair = engine_->scene()->find("rambut");
    hair->set_active(false);
    // The look changes while the hair is inactive, and no frame is run before the check, so
    // activation itself has to bring the hair up to date. The null in slot 1 does not matter to
    // it, as it follows slot 0.
    torso_->set_materials({engine_->scene()->materials().find("m_fading"), nullptr});
    hair->set_active(true);
    EXPECT_EQ(worn("rambut"), "m_fading");
}

}  // namespace
}  // namespace velmora::testing
