// The player's settings that belong to the window, followed once a frame so that a change on the settings...
#pragma once

#include <optional>
#include <string>

#include "app/desktop/desktop_options.h"

namespace velmora {
class Prefs;
}

namespace velmora::desktop {

class DesktopWindow;

// The player's settings that belong to the window, followed once a frame so that a change on the
// settings panel shows at once: full screen, the graphics quality (the render scale, unless
// --render-scale fixed it for the run) and the brightness. Full screen goes both ways: the window
// follows the stored setting when it changes, and a change made at the window (F11, Alt+Enter, the
// desktop) is stored, so the panel tells it; --fullscreen makes a run full screen without storing it.
class WindowSettings {
public:
    WindowSettings(const DesktopOptions& options, DesktopWindow& window, const Prefs& prefs);
    void follow(Prefs& prefs);

private:
    bool window_full() const;
    void set_full(bool full);

    const DesktopOptions& options_;
    DesktopWindow& window_;
    bool stored_full_ = false;
    bool window_was_full_ = false;
    std::optional<std::string> stored_scale_;
};

}  // namespace velmora::desktop
