// One baked lightmap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {

class Scene;

// One baked lightmap: a direction map and a colour map.
struct LightmapPair {
    std::string direction;
    std::string color;
    bool operator==(const LightmapPair&) const = default;
};

// The scene's current list of lightmaps, which the renderer draws static geometry with. The game
// prepares whole sets and swaps them in.
class LightmapSettings : public SceneSystem {
public:
    explicit LightmapSettings(Scene& scene) : scene_(&scene) {}
    const std::vector<LightmapPair>& lightmaps() const { return lightmaps_; }
    void set_lightmaps(std::vector<LightmapPair> lightmaps);
    // Changes whenever a new set is put in.
    unsigned serial() const { return serial_; }

private:
    Scene* scene_;
    std::vector<LightmapPair> lightmaps_;
    unsigned serial_ = 0;
};

}  // namespace velmora
