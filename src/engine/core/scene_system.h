// A per-scene service of the engine (physics, navigation, UI, audio).
#pragma once

namespace velmora {

class Scene;

// A per-scene service of the engine (physics, navigation, UI, audio). Systems run after the
// behaviours' updates of each frame, in ascending `order()`.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual int order() const { return 0; }
    // The scene file has been loaded and every component enabled.
    virtual void after_load(Scene&) {}
    // Runs once per frame after every behaviour's update().
    virtual void after_updates(Scene&) {}
};

// Frame phases of systems: lower numbers run first.
namespace system_order {
inline constexpr int navigation = 10;
inline constexpr int physics = 20;
inline constexpr int audio = 30;
}  // namespace system_order

}  // namespace velmora
