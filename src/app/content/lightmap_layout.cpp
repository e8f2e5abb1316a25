// The bake's layout (content/lightmaps/layout.json).

#include "app/content/lightmap_layout.h"

#include <nlohmann/json.hpp>

namespace velmora::app {
namespace {

// Each set of the bake is read whole into the texture memory of a phone.
constexpr int most_atlases = 16;
constexpr int largest_atlas = 4096;

}  // namespace

// Fills a local layout and hands it over only once every check has passed, so a caller never gets
// a half-read one. The first problem ends the reading, and error is not touched on success.
std::optional<LightmapLayout> LightmapLayout::parse(const std::string& text, std::string& error) {
    // With exceptions off, broken text comes back as a discarded value, which the next line turns
    // into an error.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LightmapLayout layout;
    try {
        // value() falls back to its default only when the key is absent; a value of the wrong type
        // throws and ends in the catch below.
        layout.colour_range_ = json.value("colour_range", 2.0f);
        if (!(layout.colour_range_ > 0.0f)) {
            error = "colour_range must be above 0";
            return std::nullopt;
        }
        layout.atlas_count_ = json.value("atlases", 1);
        if (layout.atlas_count_ < 1 || layout.atlas_count_ > most_atlases) {
            error = "atlases must be 1 to " + std::to_string(most_atlases) + ", not " +
                    std::to_string(layout.atlas_count_);
            return std::nullopt;
        }
        // An absent size becomes 0, which the check lets through as "not given".
        layout.atlas_size_ = json.value("atlas_size", 0);
        if (layout.atlas_size_ < 0 || layout.atlas_size_ > largest_atlas) {
            error = "atlas_size must be at most " + std::to_string(largest_atlas) + ", not " +
                    std::to_string(layout.atlas_size_);
            return std::nullopt;
        }
        for (const auto& light : json.value("baked_lights", nlohmann::json::array()))
            layout.baked_lights_.insert(light.get<std::string>());
        // Unlike the keys above, objects is required: at() throws when it is missing, while an
        // empty list gives a layout without charts.
        for (const auto& object : json.at("objects")) {
            Entry entry;
            entry.name = object.at("name").get<std::string>();
            entry.charts.atlas = object.at("atlas").get<int>();
            // Needs atlas_count_ already read and checked: with 2 atlases, only 0 and 1 pass.
            if (entry.charts.atlas < 0 || entry.charts.atlas >= layout.atlas_count_) {
                error = entry.name + ": atlas " + std::to_string(entry.charts.atlas) + " of " +
                        std::to_string(layout.atlas_count_);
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
                // Two slots for each axis, the negative side first: axis 1 with side -1 gives 2,
                // axis 2 with side 1 gives 5. The checks on axis and side above keep the index
                // within the six faces.
                entry.charts.faces[static_cast<std::size_t>(axis * 2 + (side > 0 ? 1 : 0))] =
                    glm::vec4(offset.at(0).get<float>(), offset.at(1).get<float>(), scale.at(0).get<float>(),
                              scale.at(1).get<float>());
            }
            // An id met again replaces the earlier object, name and charts together.
            layout.objects_[object.at("id").get<int>()] = std::move(entry);
        }
    } catch (const nlohmann::json::exception& e) {
        // Missing keys and wrong types anywhere in the block end here, with the JSON library's own
        // message as the reason.
        error = e.what();
        return std::nullopt;
    }
    return layout;
}

std::map<int, std::string> LightmapLayout::objects() const {
    std::map<int, std::string> out;
    for (const auto& [id, entry] : objects_)
        out.emplace(id, entry.name);
    return out;
}

// The pointer leads into this layout's own map, so it must not be used after the layout is gone.
const LightmapCharts* LightmapLayout::charts_of(int object_id, const std::string& object_name) const {
    const auto found = objects_.find(object_id);
    if (found == objects_.end() || found->second.name != object_name)
        return nullptr;
    return &found->second.charts;
}

}  // namespace velmora::app
