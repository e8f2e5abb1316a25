#pragma once

// `velmora --headless --replay FILE`: a recording of play played again, to the same timeline.

#include <ostream>

#include "app/command_line.h"

namespace velmora::app::replay {

// Plays the recording named by `line.replay_file` headless, frame by frame, from the values its
// profile held when it was made (in a profile of its own, removed after), handing the engine each
// input in the frame it came in, and writes the story's timeline as the autopilot does; the last line
// is a summary with the wall time. Returns the exit code: 0 played, 1 a scene could not be loaded or
// the trace written, 2 the recording refused (standard error says where in it, and why).
int run_replay(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace velmora::app::replay
