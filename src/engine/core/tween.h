// A value animated over a duration of scaled time.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

class GameObject;

enum class Ease { linear, in_quad, out_quad, in_out_quad };

float apply_ease(Ease ease, float t);

// A value animated over a duration of scaled time. Killed with its target object.
class Tween {
public:
    Tween(std::uint64_t id, GameObject* target, float from, float to, double duration,
          std::function<void(float)> apply);

    Tween& on_complete(std::function<void()> callback);
    Tween& set_ease(Ease ease);
    Tween& set_delay(double seconds);
    Tween& set_loops(int loops);  // -1 loops for ever, 0 plays once
    void kill() { killed_ = true; }

    std::uint64_t id() const { return id_; }
    GameObject* target() const { return target_; }
    bool finished() const { return killed_ || done_; }

    // Advances by dt; returns true when the tween has completed on this step.
    bool advance(double dt);
    void run_completion();

private:
    std::uint64_t id_;
    GameObject* target_;
    float from_;
    float to_;
    double duration_;
    double elapsed_ = 0;
    double delay_ = 0;
    int loops_ = 0;
    Ease ease_ = Ease::linear;
    bool killed_ = false;
    bool done_ = false;
    std::function<void(float)> apply_;
    std::function<void()> completion_;
};

}  // namespace velmora
