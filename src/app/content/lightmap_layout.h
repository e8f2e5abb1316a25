// The bake's layout (content/lightmaps/layout.json).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/glm.hpp>

namespace velmora::app {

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
    // How many atlases each set of maps has, and the width and height of each (0: not given).
    int atlas_count() const { return atlas_count_; }
    int atlas_size() const { return atlas_size_; }
    // Every object with charts: its scene id and name.
    std::map<int, std::string> objects() const;

private:
    struct Entry {
        std::string name;
        LightmapCharts charts;
    };
    std::map<int, Entry> objects_;
    std::set<std::string> baked_lights_;
    float colour_range_ = 2.0f;
    int atlas_count_ = 1;
    int atlas_size_ = 0;
};

}  // namespace velmora::app
