// `velmora --autoplay N` with a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/desktop/desktop_options.h"

namespace velmora::desktop {

class DesktopWindow;

// `velmora --autoplay N` with a window: the autopilot plays the night and the window shows it, in
// step with the story's clock (--speed N plays it N times as fast, drawing only the frames it
// has time for). With --screenshot FILE --at S it draws nothing until the frame at S, writes the
// picture and ends. Closing the window ends the run. Returns the process exit code.
// The command line of the headless autopilot that plays the window's night (--autoplay's value read
// as the headless runner reads it); nothing, with the error, for a value it does not take.
std::optional<app::CommandLine> autopilot_settings(const app::CommandLine& line,
                                                   const DesktopOptions& options, std::string& error);

int play_autopilot(const app::CommandLine& line, const DesktopOptions& options, DesktopWindow& window,
                   const std::filesystem::path& content_dir);

}  // namespace velmora::desktop
