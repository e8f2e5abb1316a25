// The frame times of a soak run.

#include "app/soak/frame_clock.h"

#include <algorithm>

namespace velmora::app::soak {

// Draws frame rates and frame times from the caller's shared generator, widening the remembered
// extremes with each draw.
void FrameClock::draw_rate() {
    fps_ = std::uniform_real_distribution<double>(lowest_fps, highest_fps)(random_);
    lowest_drawn_ = std::min(lowest_drawn_, fps_);
    highest_drawn_ = std::max(highest_drawn_, fps_);
}

double FrameClock::next() {
    // At 60 fps this gives 0.0125 to 0.0208 s, doubled one time in a hundred.
    double dt = std::uniform_real_distribution<double>(0.75, 1.25)(random_) / fps_;
    if (std::uniform_int_distribution<int>(0, 99)(random_) == 0)
        dt *= 2.0;
    shortest_ = std::min(shortest_, dt);
    longest_ = std::max(longest_, dt);
    return dt;
}

}  // namespace velmora::app::soak
