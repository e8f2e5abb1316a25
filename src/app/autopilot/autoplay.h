#pragma once

#include <ostream>

#include "app/command_line.h"

namespace velmora {
class Engine;
}

namespace velmora::app::autopilot {

// `velmora --headless --autoplay all|N`: plays from the splash through the start menu into the
// night and along its route, printing the story's timeline. Returns the process exit code: 0 when
// every night reached its ending, 1 when one got stuck (with the reason on standard error), 2 when
// the run could not start.
int run_autoplay(const CommandLine& line);

// The same on an engine made by the caller (a test, the benchmark): the timeline goes to `out`,
// the reason a night got stuck to `err`. The last line of `out` is the summary with the wall time.
int play_story(Engine& engine, const CommandLine& settings, std::ostream& out, std::ostream& err);

}  // namespace velmora::app::autopilot
