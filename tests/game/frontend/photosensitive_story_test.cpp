#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"
#include "game/frontend/photosensitive_setting.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

// The whole story played by the autopilot through the player's controls, with a profile that has
// the photosensitivity setting stored on or none at all; the timeline without the wall-time summary.
std::string story_timeline(bool photosensitive, std::string& error) {
    velmora::testing::TempDir profile;
    if (photosensitive) {
        Prefs prefs(profile.path() / kPrefsFileName);
        PhotosensitiveSetting::set(prefs, true);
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
// leave every caption, task, conversation and ending at the same scene time.
TEST(PhotosensitiveStory, TheWholeStoryKeepsItsTimelineWithTheSettingOn) {
    std::string error;
    const std::string full = story_timeline(false, error);
    ASSERT_EQ(error, "");
    const std::string toned = story_timeline(true, error);
    ASSERT_EQ(error, "");
    EXPECT_NE(full.find("Ending 9/9"), std::string::npos) << full;
    EXPECT_EQ(toned, full);
}

}  // namespace
}  // namespace velmora::game
