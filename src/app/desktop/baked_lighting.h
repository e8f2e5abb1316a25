// The static lighting the renderer draws baked surfaces with.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/content/lightmap_layout.h"
#include "app/desktop/gl.h"

namespace velmora {
class LightmapSettings;
}

namespace velmora::desktop {

using app::LightmapCharts;
using app::LightmapLayout;

// The static lighting the renderer draws baked surfaces with: the layout, read once, and the colour
// atlases of every set in use, uploaded the first time a set needs them and kept.
class BakedLighting {
public:
    BakedLighting() = default;
    BakedLighting(const BakedLighting&) = delete;
    BakedLighting& operator=(const BakedLighting&) = delete;
    ~BakedLighting();

    // Reads the layout from the content folder the first time; without one nothing is baked (a line
    // says so once) and every surface keeps the real-time lights.
    const LightmapLayout* layout(const std::filesystem::path& content_dir);
    // The colour atlas `index` of the set in use (the scene's start lighting until the game puts a set
    // in); 0 when the set has no such atlas or its picture cannot be read.
    GLuint colour_atlas(const LightmapSettings* settings, int index);
    // Lets a missing layout and the atlases that could not be read be tried again (see
    // ModelLibrary::forget_missing).
    void forget_missing();

private:
    GLuint texture(const std::string& relative_path);

    std::filesystem::path content_dir_;
    bool layout_read_ = false;
    std::optional<LightmapLayout> layout_;
    std::map<std::string, GLuint> textures_;
};

}  // namespace velmora::desktop
