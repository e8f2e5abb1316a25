#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"

namespace velmora {
class LightmapSettings;
}

namespace velmora::desktop {

// Where one static object's six faces lie in its atlas. Face axis * 2 + (side > 0) holds the chart's
// uv offset (xy) and scale (zw): a point p of the object's unit box on that face has the uv
// offset + (p[(axis + 1) % 3] + 0.5, p[(axis + 2) % 3] + 0.5) * scale, v counting rows from the top.
struct LightmapCharts {
    int atlas = 0;
    std::array<glm::vec4, 6> faces{};
};

// The bake's layout (content/lightmaps/layout.json): which static objects have charts, which lights
// are already in the maps, and how bright a full colour texel is.
class LightmapLayout {
public:
    // Reads a layout; on a problem returns nothing and sets error.
    static std::optional<LightmapLayout> parse(const std::string& text, std::string& error);

    // The charts of the object with this scene id, if the bake has that object under that name (another
    // scene's object can share the id, never the id and the name).
    const LightmapCharts* charts_of(int object_id, const std::string& object_name) const;
    // A light the maps already hold, which must not be added to a baked surface again.
    bool is_baked(const std::string& light_name) const { return baked_lights_.count(light_name) != 0; }
    float colour_range() const { return colour_range_; }

private:
    struct Entry {
        std::string name;
        LightmapCharts charts;
    };
    std::map<int, Entry> objects_;
    std::set<std::string> baked_lights_;
    float colour_range_ = 2.0f;
};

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

private:
    GLuint texture(const std::string& relative_path);

    std::filesystem::path content_dir_;
    bool layout_read_ = false;
    std::optional<LightmapLayout> layout_;
    std::map<std::string, GLuint> textures_;
};

}  // namespace velmora::desktop
