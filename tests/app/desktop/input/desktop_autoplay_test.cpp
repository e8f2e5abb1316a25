// The autopilot on the desktop's controls: the first two nights played through the window's input
// mapper with SDL's own key, mouse and window events (W and the held mouse to walk and look, E and
// the left click, Space and Enter, a pause, a focus loss while paused and a resume on the way, the
// mouse's clicks on the menu and on the lead-on buttons), each to its ending and on into the next;
// recorded as they are played, they replay headless to the same timeline.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autopilot/autoplay.h"
#include "app/desktop/desktop_route_controls.h"
#include "app/replay/replay_runner.h"
#include "support/engine_fixture.h"

namespace velmora::desktop {
namespace {

TEST(DesktopAutoplay, TheFirstTwoNightsPlayedWithKeysAndMouseReachTheirEndingsAndLeadOn) {
    std::string error;
    const velmora::testing::TempDir dir;
    const std::string recording = (dir.path() / "nights.rec").string();
    const std::string trace = (dir.path() / "trace.jsonl").string();
    auto line = app::parse_command_line(
        {"--headless", "--autoplay", "0-1", "--controls", "desktop", "--record", recording, "--trace", trace},
        error);
    ASSERT_TRUE(line) << error;
    HelpOverlay help;
    std::ostringstream out, err;
    const int code = app::autopilot::run_autoplay(
        *line, out, err, {}, desktop_controls(std::make_shared<VirtualInputWindow>(), help));
    ASSERT_EQ(code, 0) << err.str() << out.str();
    const std::string timeline = out.str();
    EXPECT_NE(timeline.find("night 0 ends: Ending 1/9"), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("night 1 ends: Ending 2/9"), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("\nnight 2\n"), std::string::npos)
        << "the second lead-on button opens the third night";

    // Each night paused once with Esc, lost the window's focus while paused and was resumed with
    // Esc: the pause button pressed before the focus loss reached the game, the resume after it.
    std::vector<long> pauses, resumes, focus_losses;
    std::ifstream traced(trace);
    for (std::string event; std::getline(traced, event);) {
        const auto json = nlohmann::json::parse(event, nullptr, false);
        if (json.value("ev", "") != "button")
            continue;
        if (json.value("obj", "") == "Button_pause")
            pauses.push_back(json.value("frame", 0L));
        if (json.value("obj", "") == "Button_lanjut")
            resumes.push_back(json.value("frame", 0L));
    }
    std::ifstream recorded(recording);
    for (std::string input; std::getline(recorded, input);) {
        if (input.find(" focus lost") != std::string::npos)
            focus_losses.push_back(std::stol(input));
    }
    ASSERT_EQ(pauses.size(), 2u) << "one pause a night";
    ASSERT_EQ(resumes.size(), 2u);
    ASSERT_EQ(focus_losses.size(), 2u);
    for (std::size_t night = 0; night < 2; ++night) {
        EXPECT_LT(pauses[night], focus_losses[night]) << "night " << night;
        EXPECT_LT(focus_losses[night], resumes[night]) << "night " << night;
    }

    // The keys, the mouse and the focus as the input mapper handed them on, replayed without it.
    std::ostringstream replayed, replay_err;
    ASSERT_EQ(app::replay::run_replay(*app::parse_command_line({"--headless", "--replay", recording}, error),
                                      replayed, replay_err),
              0)
        << replay_err.str();
    const auto all_but_the_summary = [](const std::string& text) {
        return text.substr(0, text.rfind('\n', text.size() - 2) + 1);
    };
    EXPECT_EQ(all_but_the_summary(replayed.str()), all_but_the_summary(timeline));
}

TEST(DesktopAutoplay, TheDesktopControlsNeedTheDesktopFrontEnd) {
    std::string error;
    auto line = app::parse_command_line({"--headless", "--autoplay", "0", "--controls", "desktop"}, error);
    ASSERT_TRUE(line) << error;
    std::ostringstream out, err;
    EXPECT_EQ(app::autopilot::run_autoplay(*line, out, err, {}), 2);
    EXPECT_NE(err.str().find("--controls desktop"), std::string::npos);
}

}  // namespace
}  // namespace velmora::desktop
