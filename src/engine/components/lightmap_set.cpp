// One baked lightmap.

#include "engine/components/lightmap_set.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Replaces the whole list of lightmaps and raises the serial even if the new set equals the old.
// The trace names the colour maps only, in list order.
void LightmapSettings::set_lightmaps(std::vector<LightmapPair> lightmaps) {
    lightmaps_ = std::move(lightmaps);
    ++serial_;
    auto& trace = scene_->engine().trace();
    if (!trace.enabled())
        return;
    nlohmann::json colors = nlohmann::json::array();
    for (const auto& pair : lightmaps_)
        colors.push_back(pair.color);
    trace.emit("lightmaps", nullptr, {{"color_maps", colors}});
}

}  // namespace velmora
