// Runs the game with no window.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "engine/platform/recording_platform.h"

namespace velmora::app {

// Runs the game with no window: loads the scene and steps the frame loop at a fixed frame time.
// Returns the process exit code.
int run_headless(const CommandLine& line);
int run_check_content(const CommandLine& line);
// Prints the look ray's table of what the nurse can look at and use, as JSON (the ward's scene tools
// check the scene against it).
int run_dump_interactions();
// Prints every component type with its fields and methods, as JSON (the ward checks its scenes against it).
int run_dump_types();

// The headless platform, with the advert back end the game's settings choose.
std::unique_ptr<RecordingPlatform> headless_platform(const CommandLine& line);

}  // namespace velmora::app
