// A number beyond the range of a double (found by fuzzing the readers) is refused with a message
// like any other malformed file, not thrown past the reader.
#include <string>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/material.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_loader.h"
#include "game/frontend/game_settings.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

constexpr const char* too_large = "222E450";

TEST(NumberOverflowTest, EveryJsonReaderRefusesANumberBeyondADouble) {
    std::string error;
    EXPECT_FALSE(
        game::read_game_settings(std::string("{\"adverts\": ") + too_large + "}", "settings.json", error));
    EXPECT_NE(error.find("settings.json"), std::string::npos) << error;

    MaterialLibrary materials;
    error = materials.load_text(std::string("{\"m\": {\"color\": [") + too_large + ", 0, 0, 1]}}",
                                "materials.json");
    EXPECT_NE(error.find("materials.json"), std::string::npos) << error;

    ClipLibrary clips;
    error = clips.load_text(std::string("{\"c\": {\"length\": ") + too_large + "}}", "sounds.json");
    EXPECT_NE(error.find("sounds.json"), std::string::npos) << error;

    TempDir profile;
    EngineOptions options;
    options.profile_dir = profile.path();
    Engine engine(options);
    error.clear();
    EXPECT_FALSE(load_scene_text(engine, std::string("{\"scene\": \"t\", \"objects\": [") + too_large + "]}",
                                 "ward.json", error));
    EXPECT_NE(error.find("ward.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::testing
