// Whether the window draws this frame.
#pragma once

#include <chrono>
#include <optional>

namespace velmora::desktop {

// Whether the window draws this frame. While the night plays, every frame. On a still screen (the
// start menu, the splash, the paused night) whose picture changes only when the player does
// something, a frame is drawn whenever input came or a new scene opened, and for a second after, and
// otherwise a few times a second, enough for a change that comes by itself; the engine still steps
// every frame. A software renderer spends a frame's whole time drawing, so a menu redrawn sixty
// times a second for no one cost a processor core.
class StillScreen {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double busy_seconds = 1.0;
    static constexpr double still_draws_per_second = 2.0;

    // `still`: no night is being played, or it is paused. `active`: input came this frame, or a scene
    // opened.
    bool draw(Clock::time_point now, bool still, bool active);

private:
    std::optional<Clock::time_point> last_active_;
    std::optional<Clock::time_point> last_drawn_;
};

}  // namespace velmora::desktop
