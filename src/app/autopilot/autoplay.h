#pragma once

#include "app/command_line.h"

namespace velmora::app::autopilot {

// `velmora --headless --autoplay all|N`: plays from the splash through the start menu into the
// night and along its route, printing the story's timeline. Returns the process exit code: 0 when
// every night reached its ending, 1 when one got stuck (with the reason on standard error).
int run_autoplay(const CommandLine& line);

}  // namespace velmora::app::autopilot
