// The frame times of a soak run.
#pragma once

#include <random>

namespace velmora::app::soak {

// The frame times of a soak run: a frame rate drawn from 20 to 240 fps, and every frame a little
// longer or shorter than the rate says, now and then a hitch of twice the time, as a busy phone
// delivers them. Remembers the range it drew.
class FrameClock {
public:
    static constexpr double lowest_fps = 20.0;
    static constexpr double highest_fps = 240.0;

    explicit FrameClock(std::mt19937_64& random) : random_(random) { draw_rate(); }

    // A new frame rate for what follows (a night, a route step).
    void draw_rate();
    double rate() const { return fps_; }
    // The next frame's time in seconds.
    double next();

    double lowest_rate_drawn() const { return lowest_drawn_; }
    double highest_rate_drawn() const { return highest_drawn_; }
    double shortest_frame() const { return shortest_; }
    double longest_frame() const { return longest_; }

private:
    std::mt19937_64& random_;
    double fps_ = 60.0;
    double lowest_drawn_ = highest_fps;
    double highest_drawn_ = lowest_fps;
    double shortest_ = 1.0;
    double longest_ = 0.0;
};

}  // namespace velmora::app::soak
