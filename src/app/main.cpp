// The desktop's controls played headless.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "app/headless_runner.h"
#include "app/replay/replay_runner.h"
#include "app/soak/soak.h"

#ifdef VELMORA_DESKTOP
#include "app/desktop/desktop_app.h"
#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_route_controls.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
#ifdef VELMORA_DESKTOP
    const auto desktop = velmora::desktop::take_desktop_options(arguments, error);
    if (!desktop) {
        std::cerr << "velmora: " << error << '\n' << velmora::app::usage();
        return 2;
    }
#endif
    const auto line = velmora::app::parse_command_line(arguments, error);
    if (!line) {
        std::cerr << "velmora: " << error << '\n' << velmora::app::usage();
        return 2;
    }
    if (line->help) {
        std::cout << velmora::app::usage();
#ifdef VELMORA_DESKTOP
        std::cout << velmora::desktop::desktop_usage();
#endif
        return 0;
    }
    if (line->check_content)
        return velmora::app::run_check_content(*line);
    if (line->dump_interactions)
        return velmora::app::run_dump_interactions();
    if (line->dump_types)
        return velmora::app::run_dump_types();
    if (!line->replay_file.empty())
        return velmora::app::replay::run_replay(*line, std::cout, std::cerr);
    if (line->autoplay) {
#ifdef VELMORA_DESKTOP
        // The desktop's controls played headless: the same input mapper on a window of its own size.
        if (line->controls == "desktop") {
            velmora::desktop::HelpOverlay help;
            return velmora::app::autopilot::run_autoplay(
                *line, std::cout, std::cerr, {},
                velmora::desktop::desktop_controls(std::make_shared<velmora::desktop::VirtualInputWindow>(),
                                                   help));
        }
#endif
        return velmora::app::autopilot::run_autoplay(*line);
    }
    if (line->soak)
        return velmora::app::soak::run_soak(*line);
#ifdef VELMORA_DESKTOP
    // Without --headless the game opens a window; with no display to open it on, it runs headless.
    if (!line->headless) {
        int exit_code = 0;
        if (velmora::desktop::run_desktop(*line, *desktop, exit_code) ==
            velmora::desktop::DesktopStart::ran) {
#ifdef __EMSCRIPTEN__
            // In the browser the game ends inside the wait for a frame (asyncify), where a return
            // from main reaches no one: exit() is what tells the page.
            std::exit(exit_code);
#endif
            return exit_code;
        }
    }
#endif
    return velmora::app::run_headless(*line);
}
