// `velmora --headless --soak SEEDS [--seed FIRST]`.
#pragma once

#include "app/command_line.h"

namespace velmora::app::soak {

// `velmora --headless --soak SEEDS [--seed FIRST]`: the reliability run. Each seed plays the story
// through every night that has a route file (content/routes/night_N.json), in a process of its own
// with a fresh profile, at frame rates drawn from 20 to 240 fps with jittered frame times, while a
// monkey presses the on-screen buttons, pauses, drags the joystick and the look field and now and
// then restarts a night or goes back to the start menu (see SoakRun). Prints a line per seed and
// the figures; returns 0 when no run crashed, hung, soft-locked, got stuck, went somewhere a press
// should not lead or left a damaged save, 1 otherwise (each fault with the trace's last events),
// 2 when the routes cannot be read.
int run_soak(const CommandLine& line);

}  // namespace velmora::app::soak
