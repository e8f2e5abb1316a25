#pragma once

#include "app/command_line.h"

namespace velmora::app {

// Runs the game with no window: loads the scene and steps the frame loop at a fixed frame time.
// Returns the process exit code.
int run_headless(const CommandLine& line);
int run_check_content(const CommandLine& line);

}  // namespace velmora::app
