// A value animated over a duration of scaled time.

#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Animates a float by turning elapsed time into progress from 0 to 1, bending it with an easing
// curve and handing the interpolated value to a callback. The setters return the tween so that
// calls can be chained, and advance() does the work of each step. When advance() returns true the
// caller still has to call run_completion(), as nothing here does so by itself.
float apply_ease(Ease ease, float t) {
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::in_quad:
            return t * t;
        case Ease::out_quad:
            return t * (2.0f - t);
        case Ease::in_out_quad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    }
    return t;
}

Tween::Tween(std::uint64_t id, GameObject* target, float from, float to, double duration,
             std::function<void(float)> apply)
    : id_(id),
      target_(target),
      from_(from),
      to_(to),
      duration_(std::isfinite(duration) ? std::max(0.0, duration) : 0.0),
      apply_(std::move(apply)) {}

Tween& Tween::on_complete(std::function<void()> callback) {
    completion_ = std::move(callback);
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::set_delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::set_loops(int loops) {
    loops_ = loops;
    return *this;
}

bool Tween::advance(double dt) {
    if (finished())
        return false;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0)
            return false;
        // The part of the step left after the delay goes to the animation: 0.05 s of delay and a
        // step of 0.1 s give 0.05 s of progress.
        dt = -delay_;
        delay_ = 0;
    }
    elapsed_ += dt;
    // The same slack as waits: 210 frames of 1/60 s finish a 3.5 s tween.
    const double progress = duration_ <= 0 || elapsed_ >= duration_ - 1e-9 ? 1.0 : elapsed_ / duration_;
    if (apply_)
        apply_(from_ + (to_ - from_) * apply_ease(ease_, static_cast<float>(progress)));
    if (progress < 1.0)
        return false;
    // Loops count the extra plays, so 2 plays three times in all. A negative count is never
    // lowered and so never runs out.
    if (loops_ != 0) {
        if (loops_ > 0)
            --loops_;
        elapsed_ = 0;
        return false;
    }
    done_ = true;
    return true;
}

void Tween::run_completion() {
    if (completion_)
        completion_();
}

}  // namespace velmora
