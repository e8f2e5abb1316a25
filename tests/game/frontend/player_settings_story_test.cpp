// The whole story played by the autopilot through the player's controls.

#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"
#include "game/frontend/photosensitive_setting.h"
#include "game/frontend/switch_settings.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

// The whole story played by the autopilot through the player's controls, with a profile whose store
// `stored` sets up first; the timeline without the wall-time summary.
std::string story_timeline(const std::function<void(Prefs&)>& stored, std::string& error) {
    velmora::testing::TempDir profile;
    if (stored) {
        Prefs prefs(profile.path() / kPrefsFileName);
        stored(prefs);
    }
    app::CommandLine line;
    line.headless = true;
    line.autoplay_all = true;
    line.seed = 3;
    line.profile_dir = profile.path().string();
    std::ostringstream out;
    std::ostringstream err;
    if (app::autopilot::run_autoplay(line, out, err) != 0)
        error = err.str() + out.str();
    std::string timeline = out.str();
    return timeline.substr(0, timeline.rfind("story: "));
}

// The glitches, the emergency lamp and the lightning all come in the story; toning them down must
// leave every task, conversation and ending at the same scene time, and so must the sound captions
// written over every sound of it (the room tone plays in both). The content warning, read on the
// first menu, is the same in all.
TEST(PlayerSettingsStory, TheWholeStoryKeepsItsTimelineWithThePlayersSettingsOn) {
    std::string error;
    const std::string as_installed = story_timeline({}, error);
    ASSERT_EQ(error, "");
    EXPECT_NE(as_installed.find("Ending 9/9"), std::string::npos) << as_installed;
    const std::pair<const char*, std::function<void(Prefs&)>> settings[] = {
        {"photosensitive",
         [](Prefs& prefs) {
             PhotosensitiveSetting::set(prefs, true);
         }},
        {"captions",
         [](Prefs& prefs) {
             prefs.set_int(setting_keys::captions, 1);
         }},
    };
    for (const auto& [name, stored] : settings) {
        EXPECT_EQ(story_timeline(stored, error), as_installed) << name;
        EXPECT_EQ(error, "") << name;
    }
}

}  // namespace
}  // namespace velmora::game
