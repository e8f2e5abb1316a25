// The look sensitivity the player has set, as the pause panel's slider shows it.
#pragma once

namespace velmora {
class Scene;
class Slider;
}  // namespace velmora

namespace velmora::app::autopilot {

// The look sensitivity the player has set, as the pause panel's slider shows it. The slider's value
// is the look speed, which is the view's turn in degrees per pixel that a look drag moves; so a
// player who knows their setting knows how far to drag. Read where the ward has the slider; the
// game's first-launch setting elsewhere.
class LookSensitivity {
public:
    float degrees_per_pixel(const Scene* scene);
    // A new scene has opened: the slider is found again in it.
    void forget();

private:
    const Slider* slider_ = nullptr;
    bool looked_ = false;
};

}  // namespace velmora::app::autopilot
