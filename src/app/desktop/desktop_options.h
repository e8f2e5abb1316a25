// The window's own arguments, taken out of the command line before the game's parser sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/render_scale.h"

namespace velmora::desktop {

// The window's own arguments, taken out of the command line before the game's parser sees it.
struct DesktopOptions {
    std::string screenshot_file;     // --screenshot FILE
    std::optional<double> shot_at;   // --at SECONDS of program time
    int width = 1280, height = 720;  // --window WxH
    bool fullscreen = false;         // --fullscreen
    // --frame-times SECONDS: print the median and slowest frame times of the frames drawn from this
    // much program time on (the benchmark reads them).
    std::optional<double> frame_times_from;
    // --autoplay N without --headless: the autopilot's night (or "all") played in the window, at
    // --speed times the story's own pace.
    std::string autoplay;
    double speed = 1.0;
    // --render-scale auto|X: the share of the window's resolution the world is drawn at, over the
    // store's setting.
    std::optional<RenderScale> render_scale;
    // --sound-file FILE: the sound the player hears, mixed on a loopback device in step with the frames
    // instead of a sound card, written to FILE as a WAV file when the window closes.
    std::string sound_file;
    // --hand-over SECONDS: after the autopilot's last night the window is the player's (the real
    // keys and mouse) for up to this long, ending as soon as the next scene opens.
    std::optional<double> hand_over;
    // --no-screen-effects: the world is shown without the camera's colour shift and bleach (for a
    // player they trouble, and to compare a frame with and without them).
    bool screen_effects = true;
};

// The window's arguments for the program's usage text.
const char* desktop_usage();

// Removes the desktop arguments from `arguments`; on a problem returns nullopt and sets error.
std::optional<DesktopOptions> take_desktop_options(std::vector<std::string>& arguments, std::string& error);

}  // namespace velmora::desktop
