// How much of the window's resolution the 3D world is drawn at.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "game/frontend/switch_settings.h"

namespace velmora::desktop {

// The setting in the player's store (the settings panel's Graphics switch writes it): "auto" (or
// missing) or a number from 0.25 to 1, the share of the window's width and height the 3D world is drawn at.
inline constexpr const char* render_scale_key = game::setting_keys::render_scale;

// How much of the window's resolution the 3D world is drawn at; the interface is always drawn at the
// window's own. A slow renderer (a weak phone, a software renderer) pays for every pixel it shades,
// so drawing the world at half the width and height and stretching it costs about a quarter.
//
// Automatic, it starts at full resolution and steps down while the frames are too slow for 60 a
// second (to the largest step expected to be fast enough), and back up one step when the next is
// expected to fit. Each decision is taken on the median of
// a run of frames, so one slow frame (a load, a stall) moves nothing.
class RenderScale {
public:
    // The last step is a fallback for a renderer slower than the software one on two cores, where the
    // heaviest views still miss the frame at 0.4.
    static constexpr std::array<float, 5> steps = {1.0f, 0.75f, 0.5f, 0.4f, 1.0f / 3.0f};
    static constexpr float smallest = 0.25f;
    static constexpr std::size_t frames_per_decision = 20;
    // A median drawing time above this steps down: 60 frames a second leave 16.7 ms, and the copy to
    // the screen, the story's step and the window's events come on top of the drawing.
    static constexpr double too_slow_ms = 15.0;
    // A step up is taken when the frame, grown with the pixels it would shade, stays under this.
    static constexpr double fits_ms = 12.0;

    static RenderScale automatic() { return RenderScale(); }
    static RenderScale fixed(float scale) {
        RenderScale chosen;
        chosen.fixed_ = std::clamp(scale, smallest, 1.0f);
        return chosen;
    }
    // "auto" or a number from 0.25 to 1; nothing for anything else.
    static std::optional<RenderScale> parse(const std::string& text) {
        if (text == "auto")
            return automatic();
        std::size_t used = 0;
        float value = 0.0f;
        try {
            value = std::stof(text, &used);
        } catch (...) {
            return std::nullopt;
        }
        if (used != text.size() || !(value >= smallest && value <= 1.0f))
            return std::nullopt;
        return fixed(value);
    }

    bool is_automatic() const { return !fixed_.has_value(); }
    float scale() const { return fixed_ ? *fixed_ : steps[step_]; }

    // The time one frame with the world in it took to draw, in milliseconds.
    void frame_drawn(double milliseconds) {
        if (fixed_)
            return;
        recent_[recent_count_++] = milliseconds;
        if (recent_count_ < frames_per_decision)
            return;
        recent_count_ = 0;
        std::nth_element(recent_.begin(), recent_.begin() + frames_per_decision / 2, recent_.end());
        const double median = recent_[frames_per_decision / 2];
        if (median > too_slow_ms && step_ + 1 < steps.size()) {
            // Down to the largest step the frame, shrunk with the pixels it would shade, is expected to
            // be fast enough at (or the last): a view that turns heavy is slow for one run of frames,
            // not one for every step.
            const double drawn_at = steps[step_];
            auto expected_at = [&](std::size_t step) {
                const double ratio = steps[step] / drawn_at;
                return median * ratio * ratio;
            };
            do {
                ++step_;
            } while (step_ + 1 < steps.size() && expected_at(step_) > too_slow_ms);
        } else if (step_ > 0) {
            const double grown = steps[step_ - 1] / steps[step_];
            if (median * grown * grown < fits_ms)
                --step_;
        }
    }

private:
    RenderScale() = default;

    std::optional<float> fixed_;
    std::size_t step_ = 0;
    std::array<double, frames_per_decision> recent_{};
    std::size_t recent_count_ = 0;
};

}  // namespace velmora::desktop
