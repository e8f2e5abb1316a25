// Tests of src/game/frontend/settings_panel.h: The player's settings, one panel in the start menu and in...

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/common/stored_keys.h"
#include "game/frontend/brightness_setting.h"
#include "game/frontend/player_settings_fixture.h"
#include "game/frontend/settings_panel.h"
#include "game/frontend/volume_settings.h"
#include "support/engine_fixture.h"
#include "support/ui_press.h"

namespace velmora::game {
namespace {

using velmora::testing::tap;

// Plays the volume and brightness sliders with pointer events and compares what they show with
// what the store holds. The first test checks the conversion between stored percentages and
// fractions without a scene; the others open the panel in the menu or the ward through open_scene.
// A drag reaches the store with a short delay while it goes on, so the tests either step a few
// frames or close the panel before they read the final value. The trace is cleared after the
// screen is open, because opening it writes keys of its own.
TEST(VolumeSettings, ReadAsFractionsFullWhenUnsetAndClampedWhenWritten) {
    velmora::testing::TempDir dir;
    Prefs prefs(dir.path() / "prefs.json");
    EXPECT_EQ(VolumeSettings::read(prefs).master, 1.0f);
    // Out of range on both sides: 140 has to read back as 1.0 and -5 as 0.0.
    VolumeSettings::write(prefs, VolumeSettings::music_key, 140);
    VolumeSettings::write(prefs, VolumeSettings::effects_key, -5);
    // Set past VolumeSettings::write, to show that read itself turns the stored percentage 25 into
    // 0.25.
    prefs.set_int(VolumeSettings::master_key, 25);
    const auto volume = VolumeSettings::read(prefs);
    EXPECT_EQ(volume.music, 1.0f);
    EXPECT_EQ(volume.effects, 0.0f);
    EXPECT_EQ(volume.master, 0.25f);
}

// The sound settings as the player meets them: in the start menu, or in the ward's pause panel.
class SettingsPanelTest : public testing::PlayerSettingsTest {
protected:
    // The settings screen with its sound panel opened.
    void open_scene(const std::string& scene, int bahasa) {
        open_screen(scene, bahasa);
        ASSERT_TRUE(tap(engine_, "tombol_pengaturan"));
        // Checked here so that a panel that did not open stops the test before a slider is looked
        // up.
        ASSERT_TRUE(shown("Panel_pengaturan"));
    }

    bool shown(const std::string& name) const { return engine_.scene()->find(name) != nullptr; }
    // The object must be in the scene and carry a Slider, since neither lookup is tested for null;
    // call it only while the panel is open.
    float slider(const std::string& name) const {
        return engine_.scene()->find(name)->get_component<Slider>()->value();
    }
    // A finger pressed on the slider at fraction `from` of its length and drawn to `to` over
    // `frames` frames, a move each frame, then lifted.
    void drag(const std::string& name, float from, float to, int frames) {
        // Measured once, before the press, so the slider must keep its place on the screen during
        // the drag.
        const ScreenRect area = engine_.scene()->find(name)->get_component<RectTransform>()->screen_rect();
        // Turns a fraction of the length into a screen point at mid-height: with the left edge at
        // 100 and a width of 200, 0.35 gives x = 170.
        const auto at = [&](float t) {
            return glm::vec2(area.min.x + area.size().x * t, area.center().y);
        };
        engine_.input().queue_pointer({PointerPhase::down, 3, at(from)});
        step(1, frame);
        // Starts at 1 because the press already stands at `from`. From 0.9 to 0.35 over 12 frames,
        // move 6 is at 0.625 and move 12 at 0.35.
        for (int i = 1; i <= frames; ++i) {
            engine_.input().queue_pointer({PointerPhase::move, 3, at(from + (to - from) * i / frames)});
            step(1, frame);
        }
        // Lifts where the last move ended, so the release brings no new value.
        engine_.input().queue_pointer({PointerPhase::up, 3, at(to)});
        step(1, frame);
    }
};

// One screen in one language, with the labels expected there when the music is stored at 90.
struct Place {
    const char* scene;
    int bahasa;
    const char* open_label;
    const char* music_label;
    const char* close_label;
};

TEST_F(SettingsPanelTest, SlidersShowTheStoredVolumesAndADragStoresOnlyItsOwnKey) {
    const Place places[] = {
        {"scene_menu_awal", 0, "Settings", "Music  90%", "Back"},
        {"scene_menu_awal", 1, "Pengaturan", "Musik  90%", "Kembali"},
        {"Scene_fps_fix", 0, "Settings", "Music  90%", "Back"},
        {"Scene_fps_fix", 1, "Pengaturan", "Musik  90%", "Kembali"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(std::string(place.scene) + " in language " + std::to_string(place.bahasa));
        // Set again for each place, because the drag of the place before left the music at 35, and
        // set before the screen opens, so that the sliders start from these values.
        engine_.prefs().set_int(VolumeSettings::master_key, 40);
        VolumeSettings::write(engine_.prefs(), VolumeSettings::effects_key, 80);
        VolumeSettings::write(engine_.prefs(), VolumeSettings::music_key, 90);
        ASSERT_NO_FATAL_FAILURE(open_scene(place.scene, place.bahasa));
        EXPECT_FLOAT_EQ(slider("slider_volume_master"), 0.4f);
        EXPECT_FLOAT_EQ(slider("slider_volume_musik"), 0.9f);
        EXPECT_FLOAT_EQ(slider("slider_volume_efek"), 0.8f);
        EXPECT_EQ(text("text_tombol_pengaturan"), place.open_label);
        EXPECT_EQ(text("text_volume_musik"), place.music_label);
        EXPECT_EQ(text("text_tutup_pengaturan"), place.close_label);

        // open_screen has just stored the language, the night and other keys; they must not show
        // up in written().
        engine_.trace().clear_recorded();
        drag("slider_volume_musik", 0.9f, 0.35f, 12);
        // Closed before the store is read, so the check does not depend on how far the store
        // trails a drag.
        tap(engine_, "tombol_tutup_pengaturan");
        EXPECT_FALSE(shown("Panel_pengaturan"));
        EXPECT_EQ(engine_.prefs().get_int(VolumeSettings::music_key), 35);
        EXPECT_EQ(engine_.prefs().get_int(VolumeSettings::master_key), 40);
        EXPECT_EQ(engine_.prefs().get_int(VolumeSettings::effects_key), 80);
        // A set, so several writes of the music key during the drag count as one entry, while a
        // write of any other key fails the test.
        EXPECT_EQ(written(), std::set<std::string>{VolumeSettings::music_key})
            << "the panel touches none of the game's stored keys";

        // Opened again, it shows what was stored.
        ASSERT_TRUE(tap(engine_, "tombol_pengaturan"));
        EXPECT_FLOAT_EQ(slider("slider_volume_musik"), 0.35f);
        EXPECT_EQ(text("text_volume_musik").substr(0, 4), std::string(place.music_label).substr(0, 4));
        EXPECT_NE(text("text_volume_musik").find("35%"), std::string::npos);
    }
}

TEST_F(SettingsPanelTest, NeverSetIsFullVolumeAndOpeningAndClosingWithoutADragWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(open_scene("scene_menu_awal", 0));
    for (const char* name : {"slider_volume_master", "slider_volume_musik", "slider_volume_efek"})
        EXPECT_FLOAT_EQ(slider(name), 1.0f) << name;
    // From here on, each recorded store write would come from opening, showing or closing the
    // panel.
    engine_.trace().clear_recorded();
    tap(engine_, "tombol_tutup_pengaturan");
    tap(engine_, "tombol_pengaturan");
    // Twenty frames are 20/64, about 0.31 seconds, long enough for a write delayed by a tenth of a
    // second to show up.
    step(20, frame);
    tap(engine_, "tombol_tutup_pengaturan");
    EXPECT_TRUE(written().empty());
    // The full volume on the slider is only the reading of an unset key; showing it must not store
    // 100.
    EXPECT_FALSE(engine_.prefs().has_key(VolumeSettings::master_key));
}

// Two demands pull against each other: the store has to follow closely enough for the change to be
// heard, yet be written far less often than the slider moves. The drag is spelled out here instead
// of using drag(), because the store is read halfway and the finger stays down at the end.
TEST_F(SettingsPanelTest, ADragIsHeardAsItMovesWithoutWritingTheStoreEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(open_scene("Scene_fps_fix", 0));
    engine_.trace().clear_recorded();
    // One second of a slow drag: the store follows within a tenth of a second of real time
    // (the pause has stopped game time), but far from once a frame.
    const ScreenRect area =
        engine_.scene()->find("slider_volume_efek")->get_component<RectTransform>()->screen_rect();
    // Pressed at the right end, where the handle of a never set volume stands, so the press itself
    // asks for no change.
    engine_.input().queue_pointer({PointerPhase::down, 3, {area.max.x, area.center().y}});
    step(1, frame);
    for (int i = 1; i <= 64; ++i) {
        // Runs from full to half over 64 frames of 1/64 second: move 32 is at 0.75 and move 64 at
        // 0.5.
        const float t = 1.0f - 0.5f * static_cast<float>(i) / 64.0f;
        engine_.input().queue_pointer(
            {PointerPhase::move, 3, {area.min.x + area.size().x * t, area.center().y}});
        step(1, frame);
        if (i == 32) {
            // The slider falls by 0.5 a second, so a store that is a tenth of a second behind is
            // off by 0.05.
            EXPECT_NEAR(VolumeSettings::read(engine_.prefs()).effects, 0.75f, 0.05f);
        }
    }
    // One write per tenth of a second makes about ten in this second; one per frame would make 64.
    // Writes of any key count here.
    const int writes = count_events("prefs");
    EXPECT_GE(writes, 5);
    EXPECT_LE(writes, 12);
    // Still held, no more moves: the last value lands without closing the panel.
    step(8, frame);
    // The eight frames are 0.125 seconds, just over the tenth of a second that the store may
    // trail.
    EXPECT_EQ(engine_.prefs().get_int(VolumeSettings::effects_key), 50);
}

TEST_F(SettingsPanelTest, ResumingByTheKeyWhileThePanelIsUpStoresItAndTheNextPauseOpensPlain) {
    ASSERT_NO_FATAL_FAILURE(open_scene("Scene_fps_fix", 0));
    // The drag ends and the resume key is pressed in the very frame after it.
    const ScreenRect area =
        engine_.scene()->find("slider_volume_master")->get_component<RectTransform>()->screen_rect();
    // Press, two moves and release are queued before a single step, so the whole drag from 0.2
    // over 0.3 to 0.6 falls into one frame.
    engine_.input().queue_pointer(
        {PointerPhase::down, 3, {area.min.x + area.size().x * 0.2f, area.center().y}});
    engine_.input().queue_pointer(
        {PointerPhase::move, 3, {area.min.x + area.size().x * 0.3f, area.center().y}});
    engine_.input().queue_pointer(
        {PointerPhase::move, 3, {area.min.x + area.size().x * 0.6f, area.center().y}});
    engine_.input().queue_pointer(
        {PointerPhase::up, 3, {area.min.x + area.size().x * 0.6f, area.center().y}});
    step(1, frame);
    // Clicked on the component and not by a tap, because the settings panel lies over the pause
    // panel and would catch the tap.
    engine_.scene()->find("Button_lanjut")->get_component<Button>()->click();
    step(1, frame);
    // Only two frames, 1/32 second, have passed since the drag, less than the delay allowed while
    // dragging, so 60 must not be lost when the panel goes away with the pause.
    EXPECT_EQ(engine_.prefs().get_int(VolumeSettings::master_key), 60);
    ASSERT_TRUE(tap(engine_, "Button_pause"));
    EXPECT_TRUE(shown("Button_lanjut"));
    EXPECT_FALSE(shown("Panel_pengaturan")) << "the next pause shows the pause panel itself";
}

// The scale is not linear: positions 0, 0.5 and 1 stand for 50, 100 and 200 percent, so each half
// of the slider doubles the value. A linear one would have 125 in the middle.
TEST_F(SettingsPanelTest, TheBrightnessSliderRunsFromHalfToTwiceTheGammaWithThePictureAsMadeInTheMiddle) {
    for (const char* scene : {"scene_menu_awal", "Scene_fps_fix"}) {
        SCOPED_TRACE(scene);
        // The menu round runs with the key unset and ends with 50 stored, so the ward round has to
        // put the neutral value back first.
        if (std::string(scene) != "scene_menu_awal")
            BrightnessSetting::write(engine_.prefs(), BrightnessSetting::as_made);
        ASSERT_NO_FATAL_FAILURE(open_scene(scene, 0));
        EXPECT_FLOAT_EQ(slider("slider_kecerahan"), 0.5f) << "the picture as made (never set in the menu)";
        EXPECT_EQ(text("text_kecerahan"), "Brightness  100%");
        engine_.trace().clear_recorded();
        drag("slider_kecerahan", 0.5f, 1.0f, 8);
        // Gives the delayed write time to land while the panel is still open.
        step(8, frame);
        EXPECT_EQ(engine_.prefs().get_int(BrightnessSetting::key), 200) << "stored while the panel is up";
        EXPECT_FLOAT_EQ(BrightnessSetting::gamma(engine_.prefs()), 2.0f);
        EXPECT_EQ(text("text_kecerahan"), "Brightness  200%");
        drag("slider_kecerahan", 1.0f, 0.0f, 8);
        tap(engine_, "tombol_tutup_pengaturan");
        // No frames are stepped between the drag and the closing tap, so the last value has to be
        // stored by then at the latest.
        EXPECT_EQ(engine_.prefs().get_int(BrightnessSetting::key), 50);
        EXPECT_EQ(written(), std::set<std::string>{BrightnessSetting::key});
    }
}

TEST_F(SettingsPanelTest, TheMenuButtonFollowsALanguageSwitch) {
    ASSERT_NO_FATAL_FAILURE(open_scene("scene_menu_awal", 0));
    // The panel covers the menu's language button, so it has to be closed before the language can
    // be changed.
    tap(engine_, "tombol_tutup_pengaturan");
    tap(engine_, "tombol_bahasa");
    tap(engine_, "tombol_indonesian");
    step(1, frame);
    EXPECT_EQ(text("text_tombol_pengaturan"), "Pengaturan");
    // Opened anew to check the panel's title too, not just the button that was on the screen
    // during the switch.
    tap(engine_, "tombol_pengaturan");
    EXPECT_EQ(text("text_judul_pengaturan"), "Pengaturan");
}

}  // namespace
}  // namespace velmora::game
