// The render scale a run uses.

#include "app/desktop/render_scale_setting.h"

#include <cstdio>
#include <iostream>

#include "engine/prefs/prefs.h"

namespace velmora::desktop {

// Settles a run's render scale from the first source that has one, so an option on the command
// line keeps the store from being read, and words a scale for printing.
RenderScale chosen_render_scale(const DesktopOptions& options, const Prefs& prefs) {
    if (options.render_scale)
        return *options.render_scale;
    if (!prefs.has_key(render_scale_key))
        return RenderScale::automatic();
    const std::string text = prefs.get_string(render_scale_key);
    if (const auto scale = RenderScale::parse(text))
        return *scale;
    // parse refuses text that is out of range or has a tail instead of clamping it, so "2" and
    // "0.5x" both end here.
    std::cerr << "velmora: " << render_scale_key << " takes \"auto\" or a number from 0.25 to 1, not '"
              << text << "'; the render scale stays automatic\n";
    return RenderScale::automatic();
}

std::string render_scale_summary(const RenderScale& scale) {
    char text[64];
    std::snprintf(text, sizeof text, "world at %.2f of the window (%s)", static_cast<double>(scale.scale()),
                  scale.is_automatic() ? "automatic" : "fixed");
    return text;
}

}  // namespace velmora::desktop
