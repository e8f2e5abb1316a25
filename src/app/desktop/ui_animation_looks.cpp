// What the UI's animation controllers look like.

#include "app/desktop/ui_animation_looks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora::desktop {
namespace {

// A controller's two states: how it stands at aksi 0, and the fade that any other value plays.
struct Look {
    std::string_view controller;
    float at_rest;     // opacity at aksi 0
    float from, to;    // the fade's opacities
    double fade_time;  // seconds
};

constexpr std::array<Look, 5> looks = {{
    {"panel_game_over", 0.0f, 0.0f, 1.0f, 1.0},
    {"bg_hitam_ending_7", 0.0f, 0.0f, 1.0f, 2.0},
    {"text_proses", 0.0f, 0.0f, 1.0f, 0.2},
    {"panel_menu_awal", 1.0f, 1.0f, 0.0f, 1.5},
    {"rate_us", 1.0f, 0.0f, 1.0f, 0.3},
}};

}  // namespace

float animated_opacity(const std::string& controller, int aksi, double seconds_since_change) {
    const auto found = std::find_if(looks.begin(), looks.end(),
                                    [&](const Look& look) { return look.controller == controller; });
    if (found == looks.end())
        return 1.0f;
    if (aksi == 0)
        return found->at_rest;
    const double t = std::clamp(seconds_since_change / found->fade_time, 0.0, 1.0);
    return found->from + (found->to - found->from) * static_cast<float>(t);
}

}  // namespace velmora::desktop
