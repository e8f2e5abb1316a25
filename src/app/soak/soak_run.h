// One seed of the soak.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot/route.h"
#include "app/autopilot/story_timeline.h"
#include "app/command_line.h"
#include "app/soak/figures.h"
#include "app/soak/frame_clock.h"
#include "app/soak/monkey.h"
#include "app/soak/trace_tail.h"
#include "app/soak/watchdog.h"

namespace velmora {
class Engine;
class RecordingPlatform;
}  // namespace velmora

namespace velmora::app::soak {

// One seed of the soak: the story from the splash through every night that has a route, in order,
// played by the routes at drawn frame rates with the monkey's presses, pauses and drags between
// steps, now and then a restart or a trip back to the start menu from the pause panel, and the
// stored progress checked on disk after every ending. Stops at the first fault.
class SoakRun {
public:
    SoakRun(const CommandLine& line, std::uint64_t seed, std::vector<autopilot::Route> routes);
    ~SoakRun();

    Figures run();
    // What went wrong, with the trace's tail; empty when the run finished.
    const std::string& failure() const { return failure_; }

private:
    enum class Fault { stuck, soft_lock, wrong_state, damaged_save };

    bool frame();
    bool play_step(const autopilot::RouteStep& step, int night);
    bool play_night(std::size_t index);
    bool enter_night_from_menu(int night);
    // Taps `button` when it shows: the cover it closes (the rate pop-up after a few nights, the
    // content warning the first time) lies over the menu's buttons.
    bool dismiss(int night, const std::string& button);
    bool lead_on();
    bool await_load(long long loads_before, const std::string& scene, double limit);
    bool in_scene(const std::string& scene) const;
    bool save_holds(int expected_night, const std::string& when);
    bool fail(Fault fault, const std::string& what);

    std::vector<autopilot::Route> routes_;
    std::filesystem::path profile_;
    std::unique_ptr<RecordingPlatform> platform_;
    std::unique_ptr<Engine> engine_;
    std::mt19937_64 random_;
    FrameClock clock_;
    std::unique_ptr<TraceTail> tail_;
    std::unique_ptr<Watchdog> watchdog_;
    std::ostringstream timeline_text_;
    std::unique_ptr<autopilot::StoryTimeline> timeline_;
    std::unique_ptr<Monkey> monkey_;
    Figures figures_;
    std::string failure_;
    int night_ = 0;
    // A conversation the route's next talk step would wait for was over before it came.
    bool talked_through_ = false;
};

}  // namespace velmora::app::soak
