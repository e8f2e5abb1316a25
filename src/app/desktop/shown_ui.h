// Which of the interface's optional parts the window draws this frame (they work either way).
#pragma once

namespace velmora {
class Engine;
}

namespace velmora::desktop {

// A phone or a tablet: the on-screen controls are the controls, whatever else is plugged in.
#ifdef __ANDROID__
inline constexpr bool touch_screen_device = true;
#else
inline constexpr bool touch_screen_device = false;
#endif

// Which of the interface's optional parts the window draws this frame (they work either way).
struct ShownUi {
    // The on-screen stick, look field and touch buttons: while touch is in use, unless the player's
    // setting says always or never.
    bool touch_controls = true;
    // The frame rate, the advert status and the gait cue: when the player asked for them.
    bool diagnostics = false;
};

ShownUi shown_ui(Engine& engine);

}  // namespace velmora::desktop
