// A person's window plays the story in the same fixed steps as the autopilot and a replay.

#include "app/desktop/fixed_step.h"

#include <cmath>

namespace velmora::desktop {

int FixedStep::steps_due(Clock::time_point now) {
    if (!last_) {
        last_ = now;
        return 1;
    }
    owed_ += std::chrono::duration<double>(now - *last_).count();
    last_ = now;
    const double due = std::floor(owed_ / step_ + 0.125);
    if (due > most_steps_at_once) {
        owed_ = 0.0;
        return most_steps_at_once;
    }
    owed_ -= due * step_;
    return static_cast<int>(due);
}

}  // namespace velmora::desktop
