#include "app/desktop/baked_lighting.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/desktop/image_loading.h"
#include "engine/components/lightmap_set.h"

namespace velmora::desktop {
namespace {

// Until the game puts a set in, the ward shows the lighting it starts with.
std::string start_atlas(int index) {
    return "lightmaps/awal/Lightmap-" + std::to_string(index) + "_comp_light.png";
}

}  // namespace

std::optional<LightmapLayout> LightmapLayout::parse(const std::string& text, std::string& error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LightmapLayout layout;
    try {
        layout.colour_range_ = json.value("colour_range", 2.0f);
        if (!(layout.colour_range_ > 0.0f)) {
            error = "colour_range must be above 0";
            return std::nullopt;
        }
        for (const auto& light : json.value("baked_lights", nlohmann::json::array()))
            layout.baked_lights_.insert(light.get<std::string>());
        for (const auto& object : json.at("objects")) {
            Entry entry;
            entry.name = object.at("name").get<std::string>();
            entry.charts.atlas = object.at("atlas").get<int>();
            if (entry.charts.atlas < 0) {
                error = entry.name + ": atlas " + std::to_string(entry.charts.atlas);
                return std::nullopt;
            }
            for (const auto& face : object.at("faces")) {
                const int axis = face.at("axis").get<int>();
                const int side = face.at("side").get<int>();
                if (axis < 0 || axis > 2 || (side != -1 && side != 1)) {
                    error = entry.name + ": a face of axis " + std::to_string(axis) + ", side " +
                            std::to_string(side);
                    return std::nullopt;
                }
                // The renderer finds u and v the bake's way; a layout that says otherwise is not one
                // it can draw.
                if (face.value("u_axis", (axis + 1) % 3) != (axis + 1) % 3 ||
                    face.value("v_axis", (axis + 2) % 3) != (axis + 2) % 3) {
                    error = entry.name + ": a face whose u and v are not the axes after its own";
                    return std::nullopt;
                }
                const auto offset = face.at("offset");
                const auto scale = face.at("scale");
                entry.charts.faces[static_cast<std::size_t>(axis * 2 + (side > 0 ? 1 : 0))] =
                    glm::vec4(offset.at(0).get<float>(), offset.at(1).get<float>(), scale.at(0).get<float>(),
                              scale.at(1).get<float>());
            }
            layout.objects_[object.at("id").get<int>()] = std::move(entry);
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return layout;
}

const LightmapCharts* LightmapLayout::charts_of(int object_id, const std::string& object_name) const {
    const auto found = objects_.find(object_id);
    if (found == objects_.end() || found->second.name != object_name)
        return nullptr;
    return &found->second.charts;
}

BakedLighting::~BakedLighting() {
    for (auto& [path, texture] : textures_) {
        if (texture)
            glDeleteTextures(1, &texture);
    }
}

const LightmapLayout* BakedLighting::layout(const std::filesystem::path& content_dir) {
    if (layout_read_ && content_dir == content_dir_)
        return layout_ ? &*layout_ : nullptr;
    layout_read_ = true;
    content_dir_ = content_dir;
    layout_.reset();
    const auto file = content_dir / "lightmaps" / "layout.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "velmora: no " << file.string() << ", the ward is lit by its real-time lights alone\n";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    layout_ = LightmapLayout::parse(text.str(), error);
    if (!layout_)
        std::cerr << "velmora: " << file.string() << ": " << error
                  << "; the ward is lit by its real-time lights alone\n";
    return layout_ ? &*layout_ : nullptr;
}

GLuint BakedLighting::colour_atlas(const LightmapSettings* settings, int index) {
    if (!settings || settings->serial() == 0)
        return texture(start_atlas(index));
    const auto& set = settings->lightmaps();
    if (index < 0 || static_cast<std::size_t>(index) >= set.size() ||
        set[static_cast<std::size_t>(index)].color.empty())
        return 0;
    return texture(set[static_cast<std::size_t>(index)].color);
}

// A picture is read and uploaded once, the first frame it is drawn with; one that cannot be read is
// remembered as missing, so a broken set costs a line of output and not a read every frame.
GLuint BakedLighting::texture(const std::string& relative_path) {
    const auto found = textures_.find(relative_path);
    if (found != textures_.end())
        return found->second;
    const std::string file = (content_dir_ / relative_path).string();
    // Rows as the file has them, top first: the charts' v counts rows from the top. Bilinear within a
    // chart; its one-texel border keeps the neighbours out.
    std::string why;
    const GLuint texture = load_texture(file, &why);
    if (!texture) {
        std::cerr << "velmora: cannot read the lightmap " << file << " (" << why
                  << "); what it lights keeps the real-time lights\n";
    }
    textures_.emplace(relative_path, texture);
    return texture;
}

}  // namespace velmora::desktop
