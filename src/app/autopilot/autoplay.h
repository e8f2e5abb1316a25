#pragma once

#include <functional>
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

// The same with the timeline going to `out` and the reason a run stopped to `err` (a test, the
// benchmark). The last line of `out` is the summary, the only one that holds the wall time.
int run_autoplay(const CommandLine& line, std::ostream& out, std::ostream& err);

// The same played in a window: `shown` is called after every frame with the engine playing it.
int run_autoplay(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const std::function<void(Engine&)>& shown);

}  // namespace velmora::app::autopilot
