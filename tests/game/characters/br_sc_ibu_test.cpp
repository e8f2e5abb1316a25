// Tests of src/game/characters/br_sc_ibu.h: The ghost mother.

#include <optional>

#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_ibu.h"
#include "game/common/stored_keys.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using namespace velmora::game;

// The mother in the real ward, on a chosen night.
class MotherTest : public EngineTest {
protected:
    br_sc_ibu& ward(int skenario) {
        // The night has to be stored before the scene loads, so that the components find it when
        // they start.
        engine_.prefs().set_int(keys::id_skenario, skenario);
        EXPECT_TRUE(engine_.load_scene_now("Scene_fps_fix"));
        step();
        auto* ibu = component_anywhere<br_sc_ibu>(*engine_.scene());
        EXPECT_TRUE(ibu);
        // Loading and the first frame leave events of their own. Clearing them means that when()
        // finds only what the test itself sets off.
        engine_.trace().clear_recorded();
        return *ibu;
    }
    // Scene time of the first event of a kind on an object (optionally with a text), or nullopt.
    std::optional<double> when(const std::string& kind, const std::string& object,
                               const std::string& text = "") {
        // Returns the first match in recording order. An empty object name matches any object,
        // which the search for the log message below relies on.
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind != kind || (!object.empty() && event.object != object))
                continue;
            // Some events carry their text under "text" and others under "value". An event is
            // passed over only if neither of them matches.
            if (!text.empty() && event.detail.value("text", "") != text &&
                event.detail.value("value", "") != text)
                continue;
            return event.time;
        }
        return std::nullopt;
    }
};

// Twenty steps of 0.1 s make a fade of 2 s, each step changing the opacity by 0.05.
TEST_F(MotherTest, FadesInOverTwentyStepsOfATenthAndIgnoresAFadeOutMeanwhile) {
    auto& ibu = ward(7);
    ibu.game_object().set_active(true);
    ibu.proses_fade_in();
    const double started = engine_.time().time();
    ibu.proses_fade_out();  // ignored: the fade-in is running
    run_seconds(1.0);
    EXPECT_TRUE(ibu.fade_in);
    EXPECT_FALSE(ibu.fade_out);
    // After 1 s ten of the twenty steps are due. The tolerance allows for one step of 0.05 more or
    // less, plus rounding.
    EXPECT_NEAR(ibu.m_ibu_flashback_transparan->color.a, 0.5f, 0.051f);
    while (ibu.fade_in)
        step();
    // The end may come late by one fade step and one frame, since the fade is only checked once a
    // frame.
    EXPECT_NEAR(engine_.time().time() - started, 2.0, 0.1 + 1.0 / 60);
    // Once she is fully visible the transparent material is exchanged for the solid one.
    EXPECT_EQ(ibu.mesh_ibu->materials()[0], ibu.m_ibu_flashback_solid);
    EXPECT_FALSE(ibu.sekali);
    ibu.proses_fade_out();
    // The fade-out takes 2 s as well; the extra 0.2 s covers late steps.
    run_seconds(2.2);
    EXPECT_FALSE(ibu.game_object().active_self()) << "a finished fade-out hides her";
    // Shown again by hand, so that the second fade-out is refused because it has already run and
    // not because she is hidden.
    ibu.game_object().set_active(true);
    ibu.proses_fade_out();
    EXPECT_FALSE(ibu.fade_out) << "each fade runs once a night";
}

// One row for each ending. All times are seconds from the call that starts the sequence.
struct EndingCase {
    const char* name;
    int skenario;
    // The member function that starts the ending, so one test body can run them all.
    void (br_sc_ibu::*start)();
    const char* caption;
    // Empty for the bonus ending, which stores no number and leaves the yellow noise on.
    std::optional<int> stored;
    double caption_at;  // when the caption is set
    double panel_at;    // when the game-over panel comes in (over the yellow noise, which goes)
    double advert_at;   // when the advert is asked for
    double button_at;   // when the lead-on button shows
};

class MotherEndings : public MotherTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MotherEndings, CaptionStoredNumberAndTimings) {
    const auto& c = GetParam();
    auto& ibu = ward(c.skenario);
    const double t0 = engine_.time().time();
    (ibu.*c.start)();
    // The button is the last thing to happen in each row, so half a second past it covers the
    // whole sequence.
    run_seconds(c.button_at + 0.5);
    const auto caption = when("text", "text_ending_ke_brp", c.caption);
    ASSERT_TRUE(caption) << c.caption;
    EXPECT_NEAR(*caption - t0, c.caption_at, 0.02);
    // Stays at -1 if the panel never comes in, which then fails the comparison below.
    double panel = -1.0;
    // Searched by hand because when() compares texts, while here a parameter name and a whole
    // number both have to match.
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "animator" && event.object == "Panel_game_over" &&
            event.detail["param"] == "aksi" && event.detail["value"] == 1) {
            panel = event.time - t0;
            break;
        }
    }
    EXPECT_NEAR(panel, c.panel_at, 0.02) << "the game-over panel";
    const auto noise_gone = when("deactivated", "Panel_yellow_noise");
    if (c.stored) {
        ASSERT_TRUE(noise_gone) << "the panel comes in over the yellow noise, which goes";
        EXPECT_NEAR(*noise_gone - t0, c.panel_at, 0.02);
    } else {
        EXPECT_FALSE(noise_gone) << "the bonus ending keeps its grain";
    }
    const auto button = when("activated", "text_to_back_menu");
    ASSERT_TRUE(button);
    EXPECT_NEAR(*button - t0, c.button_at, 0.02);
    const auto advert = when("log", "", "Interstitial ad is not ready yet.");
    ASSERT_TRUE(advert) << "every ending asks for an advert";
    EXPECT_NEAR(*advert - t0, c.advert_at, 0.02);
    bool stored_scenario = false;
    // ward() writes the same key, but it clears the recording afterwards, so a write found here
    // comes from the ending itself.
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind != "prefs" || event.detail["key"] != keys::id_skenario)
            continue;
        stored_scenario = true;
        EXPECT_NEAR(*advert - event.time, 1.0, 0.02) << "the number is stored 1 s before the advert";
    }
    EXPECT_EQ(stored_scenario, c.stored.has_value());
    // The bonus ending must leave the number as it was: 9 before and 9 after.
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), c.stored.value_or(c.skenario));
}

// Times from the start of each sequence: opening wait, caption wait, panel wait, 1 s after storing, the
// advert's wait; the panel comes in after the opening and the caption's waits.
INSTANTIATE_TEST_SUITE_P(
    Table, MotherEndings,
    ::testing::Values(
        EndingCase{"ibu_bangun", 2, &br_sc_ibu::ibu_bangun, "Ending 3/9", 3, 0.35, 3.35, 8.35, 8.85},
        EndingCase{"teriak_depan_lift", 4, &br_sc_ibu::ibu_teriaks_depan_lift, "Ending 5/9", 5, 0.25, 3.25,
                   8.25, 8.75},
        EndingCase{"skenario_5", 5, &br_sc_ibu::game_over_skenario_5, "Ending 6/9", 6, 0.0, 2.0, 7.0, 7.5},
        EndingCase{"skenario_6", 6, &br_sc_ibu::game_over_skenario_6, "Ending 7/9", 7, 0.0, 7.0, 21.0, 22.0},
        EndingCase{"skenario_7", 7, &br_sc_ibu::game_over_skenario_7, "Ending 8/9", 8, 0.0, 7.0, 12.0, 12.5},
        EndingCase{"skenario_8", 8, &br_sc_ibu::game_over_skenario_8, "Ending 9/9", 9, 0.0, 7.0, 12.0, 12.5},
        EndingCase{"bonus", 9, &br_sc_ibu::game_over_skenario_9, "Bonus Ending", std::nullopt, 0.0, 3.0, 8.0,
                   8.5}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(MotherTest, TheBathroomScareWaitsAWholeTwentyToTwentyFourSeconds) {
    auto& ibu = ward(3);
    const double t0 = engine_.time().time();
    ibu.aksi_ibu_di_kamar_mandi();
    // Longer than the longest wait of 24 s, so the caption is there whichever number was drawn.
    run_seconds(26);
    const auto caption = when("text", "text_ending_ke_brp", "Ending 4/9");
    ASSERT_TRUE(caption);
    const double waited = *caption - t0;
    EXPECT_GE(waited, 20.0 - 0.02);
    EXPECT_LE(waited, 24.0 + 0.02);
    // The wait is drawn as a whole number: 22.01 s passes as 22, but 22.5 s would not. The
    // tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(waited, std::round(waited), 0.02);
}

}  // namespace
}  // namespace velmora::testing
