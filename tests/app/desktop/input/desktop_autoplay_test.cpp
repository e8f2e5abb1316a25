// The autopilot on the desktop's controls: the first two nights played through the window's input
// mapper with SDL's own key, mouse and window events (W and the held mouse to walk and look, E and
// the left click, Space and Enter, a pause, a focus loss while paused and a resume on the way, the
// mouse's clicks on the menu and on the lead-on buttons), each to its ending and on into the next;
// recorded as they are played, they replay headless to the same timeline.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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
    auto line = app::parse_command_line(
        {"--headless", "--autoplay", "0-1", "--controls", "desktop", "--record", recording}, error);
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
