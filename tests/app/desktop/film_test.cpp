// The film over the world follows the player's settings: full by default, its grain scaled by
// velmora.film_grain and off under the photosensitivity setting, which leaves the still vignette.
#include "app/desktop/film.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/frontend/photosensitive_setting.h"
#include "support/engine_fixture.h"

namespace {

using velmora::Prefs;
using velmora::desktop::film_grain_key;
using velmora::desktop::film_of;

TEST(Film, TheGrainFollowsItsSettingAndThePhotosensitivitySettingTakesItAway) {
    struct Case {
        const char* grain;  // nullptr: never set
        bool photosensitive;
        float expected_grain;
    } cases[] = {
        {nullptr, false, 1.0f}, {"0.5", false, 0.5f},  {"off", false, 0.0f},
        {"0", false, 0.0f},     {"3", false, 1.0f},    {"loud", false, 1.0f},
        {"-1", false, 1.0f},    {nullptr, true, 0.0f}, {"0.5", true, 0.0f},
    };
    for (const auto& c : cases) {
        velmora::testing::TempDir dir;
        Prefs prefs(dir.path() / "prefs.json");
        if (c.grain)
            prefs.set_string(film_grain_key, c.grain);
        velmora::game::PhotosensitiveSetting::set(prefs, c.photosensitive);
        const auto film = film_of(prefs);
        EXPECT_FLOAT_EQ(film.grain, c.expected_grain)
            << (c.grain ? c.grain : "unset") << " " << c.photosensitive;
        EXPECT_GT(film.vignette, 0.0f);
    }
}

}  // namespace
