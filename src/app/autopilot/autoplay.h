// `velmora --headless --autoplay all|N`.
#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "app/autopilot/object_lookup.h"
#include "app/autopilot/route_controls.h"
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

// The controls the autopilot plays with instead of the touch screen's (--controls desktop), made
// once the engine is.
using ControlsFactory = std::function<std::unique_ptr<RouteControls>(Engine&, ObjectLookup&)>;

// The same played in a window: `shown` is called after every frame with the engine playing it.
// `controls`, when given, makes the controls it plays with; --controls desktop needs them.
// `after_story`, when given, has the engine once the story has been played, and its answer is the
// exit code.
int run_autoplay(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const std::function<void(Engine&)>& shown, const ControlsFactory& controls = {},
                 const std::function<int(Engine&)>& after_story = {});

}  // namespace velmora::app::autopilot
