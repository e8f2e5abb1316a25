// The touch screen's controls.
#pragma once

#include "app/autopilot/object_lookup.h"
#include "app/autopilot/route_controls.h"

namespace velmora {
class Engine;
}

namespace velmora::app::autopilot {

// The touch screen's controls: a finger taps a button's middle, a thumb holds the on-screen stick
// and slides it to the push, another finger drags on the look field.
class TouchControls : public RouteControls {
public:
    TouchControls(Engine& engine, ObjectLookup& lookup) : engine_(engine), lookup_(lookup) {}

    bool press(GameObject& button) override;
    void type(const std::string& text) override;
    void erase() override;
    void walk(glm::vec2 world_direction) override;
    void look(glm::vec2 drag) override;
    void release_look() override;
    void scene_opened() override;

private:
    void release_stick();

    Engine& engine_;
    ObjectLookup& lookup_;
    bool stick_down_ = false;
    glm::vec2 stick_finger_{0.0f};
    bool look_down_ = false;
    glm::vec2 look_finger_{0.0f};
};

}  // namespace velmora::app::autopilot
