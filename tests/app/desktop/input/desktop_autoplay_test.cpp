// The autopilot on the desktop's controls: the first two nights played through the window's input
// mapper with SDL's own key, mouse and window events (W and the held mouse to walk and look, E and
// the left click, Space and Enter, a pause, a focus loss while paused and a resume on the way, the
// mouse's clicks on the menu and on the lead-on buttons), each to its ending and on into the next.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/autopilot/autoplay.h"
#include "app/desktop/desktop_route_controls.h"

namespace velmora::desktop {
namespace {

TEST(DesktopAutoplay, TheFirstTwoNightsPlayedWithKeysAndMouseReachTheirEndingsAndLeadOn) {
    std::string error;
    auto line = app::parse_command_line({"--headless", "--autoplay", "0-1", "--controls", "desktop"}, error);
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
