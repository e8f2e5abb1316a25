// The scene-file reader: any text yields a scene or one message, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_loader.h"
#include "fuzz_check.h"
#include "fuzz_scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game's own content folder supplies the materials and sounds a scene names.
    static FuzzScratchFolder profile;
    static velmora::Engine engine([] {
        velmora::EngineOptions options;
        options.profile_dir = profile.path();
        options.seed = 1;
        return options;
    }());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<velmora::Scene> scene = velmora::load_scene_text(engine, text, "fuzz.json", error);
    fuzz_check(scene != nullptr || !error.empty(), "a refused scene file says why");
    return 0;
}
