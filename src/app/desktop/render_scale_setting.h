// The render scale a run uses.
#pragma once

#include <string>

#include "app/desktop/desktop_options.h"
#include "app/desktop/render_scale.h"

namespace velmora {
class Prefs;
}

namespace velmora::desktop {

// The render scale a run uses: --render-scale if given, else the store's setting (a string, "auto"
// or a number from 0.25 to 1), else automatic. A setting that cannot be read is said once and the
// scale stays automatic.
RenderScale chosen_render_scale(const DesktopOptions& options, const Prefs& prefs);

// "world at 0.50 of the window (automatic)", for the end of a measuring run.
std::string render_scale_summary(const RenderScale& scale);

}  // namespace velmora::desktop
