#pragma once

// A ward scene built in code for one night in one language, with makers for its objects, materials,
// clips and renderers. The nurse's movement flag belongs to the game, not to a scene, so it is freed
// before and after every test.

#include "engine/components/audio_clip.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/player/CharacterControl.h"
#include "support/engine_fixture.h"

namespace velmora::game::testing {

class WardSceneTest : public velmora::testing::EngineTest {
public:
    void SetUp() override { CharacterControl::canMove = true; }
    void TearDown() override { CharacterControl::canMove = true; }

protected:
    // The scene the makers build into, for night `skenario` in language `bahasa`; start() it when done.
    Scene& new_ward(int skenario, int bahasa) {
        engine_.prefs().set_int(keys::id_skenario, skenario);
        engine_.prefs().set_int(keys::id_bahasa, bahasa);
        ward_ = &new_scene("ward");
        return *ward_;
    }

    GameObject& make(const char* name, GameObject* parent = nullptr) {
        return ward_->create_object(name, 0, parent);
    }
    Material* material(const char* name) { return &ward_->materials().add(name); }
    AudioClip* clip(const char* name) { return &ward_->clips().add(name, 2.0); }
    // A renderer in the look every ghost and prop starts the night in.
    MeshRenderer& renderer(GameObject& object) {
        auto& r = object.add_component<MeshRenderer>();
        r.set_materials({material("m_awal"), material("m_mata_awal")});
        return r;
    }

private:
    Scene* ward_ = nullptr;
};

}  // namespace velmora::game::testing
