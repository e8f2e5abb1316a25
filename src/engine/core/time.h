// Frame clock of the running scene.
#pragma once

#include <cstdint>

namespace velmora {

// Frame clock of the running scene. Scaled values follow the program-wide time scale; waits, delayed
// calls and tweens run on scaled time, UI and per-frame code may use the unscaled values.
class Time {
public:
    double delta() const { return delta_; }
    double unscaled_delta() const { return unscaled_delta_; }
    // Scaled seconds since the scene was loaded.
    double time() const { return time_; }
    double unscaled_time() const { return unscaled_time_; }
    // Frames since the program started; every frame has a new number.
    std::int64_t frame() const { return frame_; }
    double time_scale() const { return time_scale_; }

private:
    friend class Engine;
    friend class Scene;
    double delta_ = 0;
    double unscaled_delta_ = 0;
    double time_ = 0;
    double unscaled_time_ = 0;
    std::int64_t frame_ = 0;
    double time_scale_ = 1;
};

}  // namespace velmora
