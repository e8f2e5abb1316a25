// The shown advert stays held, but cannot be shown again.

#include <cmath>

#include "engine/platform/recording_platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/br_sc_tampil_fps.h"
#include "game/frontend/game_settings.h"
#include "game/frontend/inter_admob.h"
#include "game/frontend/level_parse.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using namespace velmora::game;

// Drives the interstitial advert behaviour, the frame-rate display, the level parser and the
// settings reader, and checks what each leaves behind. The advert tests build a one-object scene
// on an engine whose platform records its calls, then compare the status text, the stored show
// count and the number of load requests. A load request is answered during later frames, so those
// tests step the engine before looking at the outcome. The frame-rate test steps fixed 0.02 s
// frames, while the parser and settings tests need no engine.
class AdvertTest : public ::testing::Test {
protected:
    explicit AdvertTest(AdvertBackEnd back_end = AdvertBackEnd::none) : platform_(settings(back_end)) {
        EngineOptions options;
        options.profile_dir = profile_.path();
        options.platform = &platform_;
        engine_ = std::make_unique<Engine>(options);
        engine_->trace().record(true);
        // The held advert is reached through static functions and outlives a scene, so one left by
        // an earlier test would otherwise be found here.
        inter_admob::forget_held_advert();
        auto scene = std::make_unique<Scene>(*engine_, "ward");
        auto& status = scene->create_object("display_Text_inter");
        text_ = &status.add_component<Text>();
        admob_ = &status.add_component<inter_admob>();
        admob_->display_Text_inter = text_;
        engine_->adopt_scene(std::move(scene));
        engine_->step(1.0 / 60);
    }
    // Static because the constructor calls it to initialise platform_, before the fixture's later
    // members exist.
    static RecordingPlatformSettings settings(AdvertBackEnd back_end) {
        RecordingPlatformSettings result;
        result.adverts = back_end;
        return result;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->step(1.0 / 60);
    }
    // Counts requests made to the platform, whether or not an advert came back.
    int loads() const {
        int count = 0;
        for (const auto& call : platform_.calls())
            count += call.kind == PlatformCall::Kind::load_interstitial ? 1 : 0;
        return count;
    }

    TempDir profile_;
    // Declared before engine_, which keeps a pointer to it: members are destroyed in reverse
    // order, so the engine goes first.
    RecordingPlatform platform_;
    std::unique_ptr<Engine> engine_;
    // Owned by the scene, as is admob_; neither may be used after another scene is adopted.
    Text* text_ = nullptr;
    inter_admob* admob_ = nullptr;
};

TEST_F(AdvertTest, WithNoAdvertsEveryEndingShowsJ4AndAsksForANewOne) {
    admob_->LoadInterstitialAd();
    frames(2);
    EXPECT_EQ(text_->text(), "J1 ");
    EXPECT_TRUE(engine_->log().contains("interstitial ad failed to load an ad with error : "));
    int failures = 0;
    for (const auto& event : engine_->trace().recorded()) {
        if (event.kind == "advert") {
            EXPECT_EQ(event.detail["event"], "failed_to_load");
            EXPECT_EQ(event.detail["message"].get<std::string>().rfind(
                          "interstitial ad failed to load an ad with error : ", 0),
                      0u);
            ++failures;
        }
    }
    EXPECT_EQ(failures, 1) << "the failure's line is in the trace";
    admob_->ShowInterstitialAd();
    EXPECT_EQ(text_->text(), "J4");
    // One request from the explicit load, one from the show that found nothing to display.
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(engine_->prefs().get_int(keys::jumlah_iklan_inter), 0);
}

class HouseAdvertTest : public AdvertTest {
protected:
    HouseAdvertTest() : AdvertTest(AdvertBackEnd::house) {}
};

TEST_F(HouseAdvertTest, ALoadedAdvertIsShownCountedAndThenReplaced) {
    // Starting from 2 proves that a show adds to the stored count instead of just writing 1.
    engine_->prefs().set_int(keys::jumlah_iklan_inter, 2);
    admob_->LoadInterstitialAd();
    frames(2);
    EXPECT_EQ(text_->text(), "J2");
    EXPECT_NE(inter_admob::held_advert(), 0u);
    admob_->ShowInterstitialAd();
    EXPECT_EQ(text_->text(), "J3");
    EXPECT_EQ(engine_->prefs().get_int(keys::jumlah_iklan_inter), 3);
    // The shown advert stays held, but cannot be shown again: the next show loads a fresh one.
    admob_->ShowInterstitialAd();
    EXPECT_EQ(text_->text(), "J4");
    EXPECT_EQ(loads(), 2);
}

TEST_F(HouseAdvertTest, TheHeldAdvertOutlivesTheSceneThatLoadedIt) {
    admob_->LoadInterstitialAd();
    // Swapped before any frame runs, so the request is still unanswered when its scene goes.
    engine_->adopt_scene(std::make_unique<Scene>(*engine_, "next"));
    frames(2);  // the answer comes with no advert behaviour alive
    EXPECT_NE(inter_admob::held_advert(), 0u);
}

using FpsTest = EngineTest;

TEST_F(FpsTest, ShowsASmoothedRateThatKeepsGoingWhilePaused) {
    auto& object = new_scene().create_object("display_Text");
    auto& text = object.add_component<Text>();
    auto& fps = object.add_component<br_sc_tampil_fps>();
    fps.display_Text = &text;
    start();
    step(1, 0.02);
    EXPECT_EQ(engine_.platform().target_frame_rate(), 60);
    // Must stop the test on failure: substr(4) and stof below throw on text that is too short or
    // not a number.
    ASSERT_EQ(text.text().rfind("FPS:", 0), 0u);
    // The smoothed frame time starts at zero and takes a tenth of the first 0.02 s frame: 0.002 s,
    // which reads as 500.
    EXPECT_NEAR(std::stof(text.text().substr(4)), 500.0f, 0.01f)
        << "ten times the true rate on the first frame";
    // Smoothing has to run on unscaled time, or the value would stop approaching 0.02 s here.
    engine_.set_time_scale(0);
    step(42, 0.02);
    // After n frames the rate is 50 / (1 - 0.9^n): about 50.54 at frame 43, and about 50.49 at
    // frame 44, just inside the 0.5 limit.
    EXPECT_GT(std::abs(1.0f / fps.deltaTime - 50.0f), 0.5f);
    step(1, 0.02);
    EXPECT_LE(std::abs(1.0f / fps.deltaTime - 50.0f), 0.5f) << "within 1% from the 44th frame";
    EXPECT_EQ(text.text().rfind("FPS:", 0), 0u);
    EXPECT_EQ(text.text().find(' '), std::string::npos);
}

TEST(LevelField, ParsesWholeNumbersOnly) {
    EXPECT_EQ(parse_level("12"), 12);
    EXPECT_EQ(parse_level("-3"), -3);
    EXPECT_EQ(parse_level(" +7 "), 7);
    EXPECT_EQ(parse_level("2147483647"), 2147483647);
    // Outer spaces and a single sign are accepted, but not a blank field, inner spaces, a second
    // sign or trailing characters. 2147483648 is one past the largest 32-bit int.
    for (const char* bad : {"", " ", "abc", "1.5", "12a", "--1", "+-1", "++1", "2147483648", "0x1f", "1 2"}) {
        EXPECT_FALSE(parse_level(bad)) << bad;
    }
}

TEST(GameSettings, TheShippedSettingsReadAndBadOnesAreRefusedWithTheirKey) {
    std::string error;
    auto shipped = load_game_settings(std::filesystem::path(VELMORA_CONTENT_DIR) / "settings.json", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_EQ(shipped->application_store_page().rfind("market://details?id=", 0), 0u);
    struct Bad {
        const char* text;
        const char* message;
    };
    // Nested keys are reported by their dotted path. The javascript entry needs the j delimiter
    // because its text contains a parenthesis followed by a quote, which would end a plain raw
    // string early.
    for (const Bad& bad :
         {Bad{"{", "malformed JSON"}, Bad{R"({"adverts": "many"})", "key 'adverts'"},
          Bad{R"({"links": {"store_page": "file:///etc/passwd"}})", "key 'links.store_page'"},
          Bad{R"j({"links": {"donation_1": "javascript:alert(1)"}})j", "only https:// and market://"},
          Bad{R"({"application_id": "a&b=c"})", "key 'application_id'"},
          Bad{R"({"colour": 1})", "key 'colour': unknown key"}}) {
        EXPECT_FALSE(read_game_settings(bad.text, "settings.json", error)) << bad.text;
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velmora::testing
