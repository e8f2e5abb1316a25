// The window's own arguments, taken out of the command line before the game's parser sees it.

#include "app/desktop/desktop_options.h"

#include <algorithm>

#include "app/command_line.h"

namespace velmora::desktop {

// Splits the command line between the window and the rest of the program. One pass over the
// arguments fills a DesktopOptions from the flags known here and gathers everything else, in its
// order, in a second list. A single value is checked as it is read, while rules between flags wait
// until the pass is over, so the order of the flags does not matter. Any problem returns early
// with a message, before the caller's list is replaced. The usage text is written by hand, so a
// new flag has to be added there too.
const char* desktop_usage() {
    return "       velmora [--window WxH] [--fullscreen] [--screenshot FILE [--at SECONDS]]\n"
           "               [--autoplay all|N [--speed X]] [--frame-times SECONDS]\n"
           "               [--render-scale auto|0.25..1] [--no-screen-effects] [--sound-file FILE.wav]\n"
           "               [--autoplay N --hand-over SECONDS]\n";
}

// A flag that is not known here is passed on rather than refused, and when a flag is repeated the
// last value wins.
std::optional<DesktopOptions> take_desktop_options(std::vector<std::string>& arguments, std::string& error) {
    DesktopOptions options;
    std::vector<std::string> rest;
    // With --headless the autopilot is the headless runner's; without it the window shows it.
    const bool headless = std::find(arguments.begin(), arguments.end(), "--headless") != arguments.end();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Still names the flag after ++i has moved on to its value, because the vector is not
        // changed during the pass.
        const std::string& flag = arguments[i];
        // Each flag whose branch below reads arguments[++i] must be listed here: the check that
        // follows is what keeps that read in bounds.
        const bool takes_value = flag == "--screenshot" || flag == "--at" || flag == "--window" ||
                                 flag == "--frame-times" || flag == "--speed" || flag == "--render-scale" ||
                                 flag == "--sound-file" || flag == "--hand-over" ||
                                 (flag == "--autoplay" && !headless);
        if (takes_value && i + 1 >= arguments.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        if (flag == "--screenshot") {
            options.screenshot_file = arguments[++i];
            if (options.screenshot_file.empty()) {
                error = "--screenshot takes a file, not an empty value";
                return std::nullopt;
            }
        } else if (flag == "--at" || flag == "--frame-times") {
            const std::string text = arguments[++i];
            // Both flags share one parse and range check through this reference. An empty optional
            // means the text was no number, so 0 is accepted.
            auto& seconds = flag == "--at" ? options.shot_at : options.frame_times_from;
            seconds = app::parse_number(text);
            if (!seconds || *seconds < 0 || *seconds > app::longest_run_seconds) {
                error = flag + " takes a number of seconds from 0 to 86400 (a day), not " + app::quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--sound-file") {
            options.sound_file = arguments[++i];
            if (options.sound_file.empty()) {
                error = "--sound-file takes a file, not an empty value";
                return std::nullopt;
            }
        } else if (flag == "--hand-over") {
            const std::string text = arguments[++i];
            options.hand_over = app::parse_number(text);
            // Zero is refused here, unlike for --at.
            if (!options.hand_over || *options.hand_over <= 0 ||
                *options.hand_over > app::longest_run_seconds) {
                error = "--hand-over takes a number of seconds up to 86400 (a day), not " + app::quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--autoplay" && !headless) {
            options.autoplay = arguments[++i];
        } else if (flag == "--speed") {
            const std::string text = arguments[++i];
            const auto speed = app::parse_number(text);
            if (!speed || *speed < 0.1 || *speed > 1000) {
                error = "--speed takes a number from 0.1 to 1000, not " + app::quoted(text);
                return std::nullopt;
            }
            options.speed = *speed;
        } else if (flag == "--render-scale") {
            const std::string text = arguments[++i];
            options.render_scale = RenderScale::parse(text);
            if (!options.render_scale) {
                error = "--render-scale takes auto or a number from 0.25 to 1, not " + app::quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--window") {
            const std::string text = arguments[++i];
            // 1280x720 splits at index 4 into 1280 and 720. Without an x both halves are nullopt
            // and the size is refused below.
            const auto x = text.find('x');
            const auto w = x == std::string::npos ? std::nullopt : app::parse_integer(text.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : app::parse_integer(text.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) {
                error = "--window takes a size like 1280x720, not " + app::quoted(text);
                return std::nullopt;
            }
            // The range check above keeps both numbers within 64 to 16384, so the casts to int
            // lose nothing.
            options.width = static_cast<int>(*w);
            options.height = static_cast<int>(*h);
        } else if (flag == "--no-screen-effects") {
            options.screen_effects = false;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else {
            // With --headless, --autoplay and its value both land here, one after the other, as
            // does --headless itself.
            rest.push_back(flag);
        }
    }
    // In a headless run options.autoplay stays empty, so --hand-over is refused there too.
    if (options.hand_over && options.autoplay.empty()) {
        error = "--hand-over hands the autopilot's window over: it goes with --autoplay";
        return std::nullopt;
    }
    if (options.shot_at && options.screenshot_file.empty()) {
        error = "--at goes with --screenshot FILE";
        return std::nullopt;
    }
    // These draw or pace the window; a headless run has none and would quietly do without them.
    if (headless) {
        // Speed is compared with its default, so --speed 2 is refused and --speed 1 passes. Of
        // several such flags, the first in this list is reported.
        for (const auto& [given, flag] : {std::pair{!options.screenshot_file.empty(), "--screenshot"},
                                          std::pair{options.frame_times_from.has_value(), "--frame-times"},
                                          std::pair{options.speed != 1.0, "--speed"},
                                          std::pair{!options.sound_file.empty(), "--sound-file"}}) {
            if (given) {
                error = std::string(flag) + " needs the window: leave out --headless";
                return std::nullopt;
            }
        }
    }
    // Reached only when every check has passed, so a failed call leaves the caller's arguments
    // whole.
    arguments = std::move(rest);
    return options;
}

}  // namespace velmora::desktop
