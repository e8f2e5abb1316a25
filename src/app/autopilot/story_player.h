// The story as a player goes through it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/autopilot/route.h"
#include "app/autopilot/route_driver.h"
#include "app/autopilot/story_timeline.h"
#include "app/command_line.h"

namespace velmora {
class Engine;
}

namespace velmora::app::autopilot {

// The story as a player goes through it: from the splash to the start menu, the language, New Game
// or the level field, each night along its route to the ending and on through the lead-on button.
class StoryPlayer {
public:
    StoryPlayer(Engine& engine, RouteDriver& driver, StoryTimeline& timeline, const CommandLine& line,
                std::filesystem::path routes)
        : engine_(engine), driver_(driver), timeline_(timeline), line_(line), routes_(std::move(routes)) {}

    // Night 0 to 9 from New Game, ending at the start menu showing the bonus texts.
    bool play_all(std::string& error);
    // One night from the start menu's level field (New Game for night 0), to its lead-on button.
    bool play_one(int night, std::string& error);
    // Nights `first` to `last` in a row from the start menu (New Game for night 0, else the level
    // field), each through its lead-on button; up to the opening of the night after `last` (the
    // start menu after night 8 or 9).
    bool play_nights(int first, int last, std::string& error);

private:
    std::optional<Route> route_of(int night, std::string& error) const;
    // Runs frames until `done`, at most `limit` seconds of scene time.
    template <class Done>
    bool run_until(Done done, double limit);
    bool in_scene(const std::string& name) const;
    bool reach_menu(std::string& error);
    // Works the start menu into `night`: New Game for the first night, the level field and Continue
    // for another.
    bool work_menu(int night, std::string& error);
    // Waits for the ward to open on `night` after more than `loads` scene loads.
    bool open_ward(int night, int loads, std::string& error);
    // The ward is open on `night`: its route, then the ending and the lead-on button.
    bool play_night(const Route& route, std::string& error);
    bool lead_on(int night, std::string& error);

    Engine& engine_;
    RouteDriver& driver_;
    StoryTimeline& timeline_;
    const CommandLine& line_;
    std::filesystem::path routes_;
};

}  // namespace velmora::app::autopilot
