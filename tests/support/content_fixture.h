// A content folder of the test's own.
#pragma once

#include <fstream>
#include <string>

#include "support/engine_fixture.h"

namespace velmora::testing {

// A content folder of the test's own: materials, clips and the scenes a test writes.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        write(
            "materials.json",
            R"({"m_red": {"color": [1, 0, 0, 1]}, "m_glass": {"color": [1, 1, 1, 0.3], "transparent": true}})");
        write("sounds.json",
              R"({"suara_klik": {"length": 0.1}, "suara_telepon": {"length": 2.0, "loop": true}})");
        // An output stream creates files but not folders, so this one must exist before
        // write_scene() puts anything in it.
        std::filesystem::create_directories(content_.path() / "scenes");
    }

    // Truncates a file that is already there: writing "materials.json" again replaces the
    // constructor's two materials instead of adding to them.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(content_.path() / relative) << text;
    }
    void write_scene(const std::string& name, const std::string& text) {
        write("scenes/" + name + ".json", text);
    }

    // Built on the first call, so a test can write its files before the engine exists; later calls
    // return the same engine.
    Engine& engine() {
        if (!engine_) {
            EngineOptions options;
            options.content_dir = content_.path();
            options.profile_dir = profile_.path();
            options.seed = 7;
            engine_ = std::make_unique<Engine>(options);
            engine_->trace().record(true);
        }
        return *engine_;
    }

    TempDir content_;
    TempDir profile_;
    // Declared after both folders so that it is destroyed first, while they still exist.
    std::unique_ptr<Engine> engine_;
};

}  // namespace velmora::testing
