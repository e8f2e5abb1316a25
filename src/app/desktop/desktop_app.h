// Opens the window and runs the game in it until it is closed.
#pragma once

#include "app/command_line.h"
#include "app/desktop/desktop_options.h"

namespace velmora::desktop {

enum class DesktopStart { ran, no_display };

// Opens the window and runs the game in it until it is closed. Returns no_display (and runs
// nothing) when there is no screen to open a window on; otherwise sets exit_code.
DesktopStart run_desktop(const app::CommandLine& line, const DesktopOptions& options, int& exit_code);

}  // namespace velmora::desktop
