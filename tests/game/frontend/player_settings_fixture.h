// The player's own settings (sound, photosensitivity) where the player meets them.
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/switch_settings.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game::testing {

// The player's own settings (sound, photosensitivity) where the player meets them: in the start
// menu, or in the ward's pause panel, on a profile past its first launch.
class PlayerSettingsTest : public velmora::testing::EngineTest {
protected:
    static constexpr double frame = 1.0 / 64.0;

    // Opens the start menu or the ward in the language `bahasa`; in the ward, pauses it.
    void open_screen(const std::string& scene, int bahasa) {
        engine_.prefs().set_string(keys::data_awal, "ada");
        engine_.prefs().set_int(keys::id_skenario, 1);
        engine_.prefs().set_int(keys::rate_us, 1);
        engine_.prefs().set_int(keys::id_bahasa, bahasa);
        engine_.prefs().set_int(setting_keys::content_warning_shown, 1);
        std::string error;
        ASSERT_TRUE(engine_.load_scene_now(scene, &error)) << error;
        step(2, frame);
        if (scene == "Scene_fps_fix") {
            ASSERT_TRUE(velmora::testing::tap(engine_, "Button_pause"));
        }
    }

    std::string text(const std::string& name) const {
        return engine_.scene()->find(name)->get_component<Text>()->text();
    }

    // The keys written to the store since the trace was last cleared.
    std::set<std::string> written() const {
        std::set<std::string> keys;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "prefs")
                keys.insert(event.detail["key"]);
        }
        return keys;
    }
};

}  // namespace velmora::game::testing
