/*
 * Takes the window's own flags out of the argument list and leaves the others in their order. It
 * has to run before parse_command_line, which refuses flags it does not know, such as --window.
 * Both use the same number parsers, so a number with trailing letters is refused in either place.
 */
#include "app/desktop/desktop_options.h"

#include <algorithm>

#include "app/command_line.h"

namespace velmora::desktop {

const char* desktop_usage() {
    return "       velmora [--window WxH] [--fullscreen] [--screenshot FILE [--at SECONDS]]\n"
           "               [--autoplay all|N [--speed X]] [--frame-times SECONDS]\n"
           "               [--render-scale auto|0.25..1] [--no-screen-effects]\n";
}

std::optional<DesktopOptions> take_desktop_options(std::vector<std::string>& arguments, std::string& error) {
    DesktopOptions options;
    std::vector<std::string> rest;
    // With --headless the autopilot is the headless runner's; without it the window shows it.
    const bool headless = std::find(arguments.begin(), arguments.end(), "--headless") != arguments.end();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Checking for a missing value once, here, is what lets the branches below read
        // arguments[++i] without a check of their own. A new flag that takes a value must be added
        // to this list too.
        const bool takes_value = flag == "--screenshot" || flag == "--at" || flag == "--window" ||
                                 flag == "--frame-times" || flag == "--speed" || flag == "--render-scale" ||
                                 (flag == "--autoplay" && !headless);
        if (takes_value && i + 1 >= arguments.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        if (flag == "--screenshot") {
            options.screenshot_file = arguments[++i];
        } else if (flag == "--at") {
            const std::string text = arguments[++i];
            options.shot_at = app::parse_number(text);
            if (!options.shot_at || *options.shot_at < 0) {
                error = "--at takes a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--frame-times") {
            const std::string text = arguments[++i];
            options.frame_times_from = app::parse_number(text);
            if (!options.frame_times_from || *options.frame_times_from < 0) {
                error = "--frame-times takes a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--autoplay" && !headless) {
            // Kept as text and not checked here. An empty text means no autopilot, which is how
            // run_desktop chooses between the two kinds of play.
            options.autoplay = arguments[++i];
        } else if (flag == "--speed") {
            const std::string text = arguments[++i];
            const auto speed = app::parse_number(text);
            if (!speed || *speed < 0.1 || *speed > 1000) {
                error = "--speed takes a number from 0.1 to 1000, not '" + text + "'";
                return std::nullopt;
            }
            options.speed = *speed;
        } else if (flag == "--render-scale") {
            const std::string text = arguments[++i];
            options.render_scale = RenderScale::parse(text);
            if (!options.render_scale) {
                error = "--render-scale takes auto or a number from 0.25 to 1, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--window") {
            const std::string text = arguments[++i];
            const auto x = text.find('x');
            const auto w = x == std::string::npos ? std::nullopt : app::parse_integer(text.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : app::parse_integer(text.substr(x + 1));
            // "1280x720" is cut at its first x into 1280 and 720. Without an x both parts are
            // empty optionals, and in "1280x720x2" the second part, "720x2", is not a whole
            // number, so both texts are refused. The upper limit also makes sure the casts below
            // fit an int.
            if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) {
                error = "--window takes a size like 1280x720, not '" + text + "'";
                return std::nullopt;
            }
            options.width = static_cast<int>(*w);
            options.height = static_cast<int>(*h);
        } else if (flag == "--no-screen-effects") {
            options.screen_effects = false;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else {
            // The value of a flag not known here, such as the 7 of --seed 7, passes through as a
            // word of its own and stays right behind its flag.
            rest.push_back(flag);
        }
    }
    // Checked after the loop, so --at may come before --screenshot.
    if (options.shot_at && options.screenshot_file.empty()) {
        error = "--at goes with --screenshot FILE";
        return std::nullopt;
    }
    // The caller's list is replaced only now, so after an error it still holds all the arguments.
    arguments = std::move(rest);
    return options;
}

}  // namespace velmora::desktop
