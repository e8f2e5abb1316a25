// Whether the window draws this frame.

#include "app/desktop/still_screen.h"

namespace velmora::desktop {

// The first call counts as activity, so last_active_ is set before it is read and the opening
// second is drawn in full; after that a still screen draws every 0.5 s.
bool StillScreen::draw(Clock::time_point now, bool still, bool active) {
    const auto seconds = [](Clock::duration d) {
        return std::chrono::duration<double>(d).count();
    };
    if (active || !last_active_)
        last_active_ = now;
    const bool busy = !still || seconds(now - *last_active_) < busy_seconds;
    const bool due = !last_drawn_ || seconds(now - *last_drawn_) >= 1.0 / still_draws_per_second;
    if (!busy && !due)
        return false;
    last_drawn_ = now;
    return true;
}

}  // namespace velmora::desktop
