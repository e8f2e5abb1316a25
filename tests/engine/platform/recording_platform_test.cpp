// Tests of src/engine/platform/recording_platform.h: The platform of the headless runner and of tests.

#include "engine/platform/recording_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Kind = PlatformCall::Kind;

// Drives a RecordingPlatform and checks what it leaves behind: the calls it records, the lines it
// logs and the interstitial callbacks it makes. Loading, showing and closing an advert make no
// callback themselves; the next poll() delivers the reports, so the tests poll between a request
// and the check of what was heard. The fixture gathers log lines in log_ and callback names in
// heard_. make() picks the back end: with none each load fails, with house it succeeds.
class RecordingPlatformTest : public ::testing::Test {
protected:
    // The log function holds `this`, so the platform must not outlive the fixture. Each test keeps
    // its platform as a local, which is gone before log_ is.
    RecordingPlatform make(AdvertBackEnd adverts, bool auto_close = false) {
        return RecordingPlatform({adverts, auto_close},
                                 [this](const std::string& line) { log_.push_back(line); });
    }

    // Callbacks that write what they hear into `heard_`.
    InterstitialCallbacks listening() {
        // The callbacks are given by position: loaded, failed to load, shown, closed. A change in
        // that order would put the wrong names into heard_.
        return {[this](const std::string&) { heard_.push_back("loaded"); },
                [this](const AdvertError& error) {
                    heard_.push_back("failed");
                    // Kept so that a test can compare the error the callback got with the one in
                    // the recorded calls.
                    last_error_ = error;
                },
                [this] { heard_.push_back("shown"); },
                [this] {
                    heard_.push_back("closed");
                }};
    }

    std::vector<std::string> log_;
    std::vector<std::string> heard_;
    AdvertError last_error_;
};

TEST_F(RecordingPlatformTest, RecordsEveryCallInOrder) {
    RecordingPlatform platform = make(AdvertBackEnd::none);
    EXPECT_TRUE(platform.open_link("https://example.org/velmora"));
    EXPECT_FALSE(platform.open_link("http://example.org/velmora"));
    platform.set_target_frame_rate(60);
    platform.quit();
    platform.restart_application();

    // The number in a call depends on its kind: for a link it is 1 when opened and 0 when refused,
    // for the frame rate it is the rate itself. A refused link is recorded too.
    const std::vector<PlatformCall> expected = {{Kind::open_link, "https://example.org/velmora", 1},
                                                {Kind::open_link, "http://example.org/velmora", 0},
                                                {Kind::set_target_frame_rate, "", 60},
                                                {Kind::quit, "", 0},
                                                {Kind::restart_application, "", 0}};
    EXPECT_EQ(platform.calls(), expected);
    EXPECT_EQ(platform.target_frame_rate(), 60);
    EXPECT_TRUE(platform.quit_requested());
    EXPECT_TRUE(platform.restart_requested());
}

TEST_F(RecordingPlatformTest, ARefusedLinkIsLoggedOnOnePrintableLine) {
    RecordingPlatform platform = make(AdvertBackEnd::none);
    EXPECT_FALSE(platform.open_link("file:///etc/passwd\nforged line"));
    ASSERT_EQ(log_.size(), 1u);
    // The newline inside the link comes out as a question mark, so the text after it cannot pass
    // for a log line of its own.
    EXPECT_NE(log_[0].find("file:///etc/passwd?forged line"), std::string::npos) << log_[0];
    EXPECT_TRUE(platform.open_link("market://details?id=org.example.velmora"));
    // Still the one line from the refusal: a link that is opened adds nothing to the log.
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(RecordingPlatformTest, WithoutABackEndEveryLoadFailsWithNoFillOnTheNextPoll) {
    RecordingPlatform platform = make(AdvertBackEnd::none);
    platform.initialise_adverts();
    const AdvertId advert = platform.load_interstitial("unit-inter", listening());
    // Zero is kept for "no advert", which is what advert_on_screen() returns when nothing is
    // shown.
    EXPECT_NE(advert, 0u);
    EXPECT_TRUE(heard_.empty()) << "never inside the call";

    platform.poll();
    EXPECT_EQ(heard_, std::vector<std::string>{"failed"});
    EXPECT_EQ(last_error_.code, AdvertError::Code::no_fill);
    EXPECT_FALSE(last_error_.message.empty());
    EXPECT_FALSE(platform.can_show_interstitial(advert));

    // Showing an advert that failed to load does nothing on screen and makes no callback, so
    // heard_ keeps its single entry after another poll.
    platform.show_interstitial(advert);
    platform.poll();
    EXPECT_EQ(heard_, std::vector<std::string>{"failed"});
    EXPECT_EQ(platform.advert_on_screen(), 0u);

    // The failure stands between the load and the show because the poll ran between them, and it
    // carries the same message as the callback. The show is recorded although it had no effect.
    const std::vector<PlatformCall> expected = {{Kind::initialise_adverts, "", 0},
                                                {Kind::load_interstitial, "unit-inter", 1},
                                                {Kind::interstitial_failed_to_load, last_error_.message, 1},
                                                {Kind::show_interstitial, "", 1}};
    EXPECT_EQ(platform.calls(), expected);
}

TEST_F(RecordingPlatformTest, AHouseAdvertLoadsShowsOnceAndClosesWhenThePlayerClosesIt) {
    RecordingPlatform platform = make(AdvertBackEnd::house);
    const AdvertId advert = platform.load_interstitial("unit-inter", listening());
    EXPECT_FALSE(platform.can_show_interstitial(advert)) << "still loading";
    platform.poll();
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(platform.can_show_interstitial(advert));

    platform.show_interstitial(advert);
    EXPECT_EQ(heard_.size(), 1u) << "never inside the call";
    // The screen state changes within the call, while the "shown" callback waits for the poll.
    EXPECT_EQ(platform.advert_on_screen(), advert);
    platform.poll();
    EXPECT_EQ(heard_, (std::vector<std::string>{"loaded", "shown"}));
    platform.poll();
    EXPECT_EQ(heard_.size(), 2u) << "stays on screen until closed";

    EXPECT_TRUE(platform.close_advert());
    // The first close already took the advert off the screen, so the second finds nothing to close
    // and "closed" is heard once.
    EXPECT_FALSE(platform.close_advert());
    platform.poll();
    EXPECT_EQ(heard_, (std::vector<std::string>{"loaded", "shown", "closed"}));
    EXPECT_EQ(platform.advert_on_screen(), 0u);
    EXPECT_FALSE(platform.can_show_interstitial(advert)) << "an advert is shown once";
}

TEST_F(RecordingPlatformTest, AutoCloseReportsShownThenClosedOnTheNextPoll) {
    RecordingPlatform platform = make(AdvertBackEnd::house, /*auto_close=*/true);
    const AdvertId advert = platform.load_interstitial("unit-inter", listening());
    platform.poll();
    platform.show_interstitial(advert);
    // With auto_close the advert is off the screen by the time show_interstitial returns, so the
    // single poll below delivers both "shown" and "closed", in that order.
    EXPECT_EQ(platform.advert_on_screen(), 0u);
    platform.poll();
    EXPECT_EQ(heard_, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

TEST_F(RecordingPlatformTest, NothingShowsOverAnAdvertOnScreen) {
    RecordingPlatform platform = make(AdvertBackEnd::house);
    // The first advert has no callbacks set, so polling must cope with that, and whatever lands in
    // heard_ comes from the second.
    const AdvertId first = platform.load_interstitial("unit-inter", {});
    const AdvertId second = platform.load_interstitial("unit-inter", listening());
    platform.poll();
    platform.show_interstitial(first);
    EXPECT_FALSE(platform.can_show_interstitial(second));
    platform.show_interstitial(second);
    platform.poll();
    // The second advert did load, but its show was refused while the first was up, so no "shown"
    // follows.
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
    EXPECT_EQ(platform.advert_on_screen(), first);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(RecordingPlatformTest, ADestroyedAdvertReportsNothingMore) {
    RecordingPlatform platform = make(AdvertBackEnd::house);
    const AdvertId loading = platform.load_interstitial("unit-inter", listening());
    platform.destroy_interstitial(loading);
    platform.poll();
    // Destroying the advert before the poll drops its pending report, so not even "loaded" is
    // heard.
    EXPECT_TRUE(heard_.empty());
    EXPECT_FALSE(platform.can_show_interstitial(loading));

    const AdvertId on_screen = platform.load_interstitial("unit-inter", listening());
    platform.poll();
    platform.show_interstitial(on_screen);
    platform.destroy_interstitial(on_screen);
    EXPECT_EQ(platform.advert_on_screen(), 0u);
    platform.poll();
    // The one "loaded" belongs to the second advert. Destroying it while on screen drops the
    // pending "shown" and does not count as a close.
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
}

TEST_F(RecordingPlatformTest, ALoadAskedForInsideACallbackReportsOnTheFollowingPoll) {
    RecordingPlatform platform = make(AdvertBackEnd::none);
    int failures = 0;
    InterstitialCallbacks retry_on_failure;
    // Captures the callbacks by reference so that the load started here fails into this same
    // function again. A poll must leave loads made during it for the next one: here each failure
    // starts another load, so handling them at once would never end.
    retry_on_failure.failed_to_load = [&](const AdvertError&) {
        ++failures;
        platform.load_interstitial("unit-inter", retry_on_failure);
    };
    platform.load_interstitial("unit-inter", retry_on_failure);
    platform.poll();
    EXPECT_EQ(failures, 1);
    platform.poll();
    EXPECT_EQ(failures, 2);
}

TEST_F(RecordingPlatformTest, AHouseBannerShowsOnceLoadedAndFollowsHideAndShow) {
    RecordingPlatform platform = make(AdvertBackEnd::house);
    platform.load_banner("unit-banner", BannerAnchor::top_right);
    EXPECT_FALSE(platform.banner_visible());
    platform.poll();
    EXPECT_TRUE(platform.banner_visible());
    platform.hide_banner();
    EXPECT_FALSE(platform.banner_visible());
    platform.show_banner();
    EXPECT_TRUE(platform.banner_visible());

    // A second banner replaces the first; only the newest reports.
    platform.load_banner("unit-banner", BannerAnchor::top_right);
    platform.load_banner("unit-banner-2", BannerAnchor::top_left);
    // Asking for a new banner takes the visible one away at once, and nothing shows until the poll
    // reports the newest.
    EXPECT_FALSE(platform.banner_visible());
    platform.poll();
    EXPECT_TRUE(platform.banner_visible());
    int loaded = 0;
    for (const PlatformCall& call : platform.calls())
        loaded += call.kind == Kind::banner_loaded ? 1 : 0;
    // Three loads but two reports: one from the first poll, and one from the last, where the
    // banner that had been replaced before polling stays silent.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(platform.calls().front(),
              (PlatformCall{Kind::load_banner, "unit-banner", static_cast<int>(BannerAnchor::top_right)}));
}

TEST_F(RecordingPlatformTest, WithoutABackEndNoBannerEverShows) {
    RecordingPlatform platform = make(AdvertBackEnd::none);
    platform.load_banner("unit-banner", BannerAnchor::top_right);
    platform.poll();
    platform.show_banner();
    EXPECT_FALSE(platform.banner_visible());
    // Entry 0 is the load itself and entry 1 the failure that the poll recorded.
    EXPECT_EQ(platform.calls()[1].kind, Kind::banner_failed_to_load);
    EXPECT_EQ(log_.size(), 1u);
}

TEST(AdvertBackEndTest, IsChosenByName) {
    EXPECT_EQ(advert_back_end_named("none"), AdvertBackEnd::none);
    EXPECT_EQ(advert_back_end_named("house"), AdvertBackEnd::house);
    // Names match by exact case, and an unknown one gives no value instead of falling back to a
    // back end.
    EXPECT_EQ(advert_back_end_named("House"), std::nullopt);
    EXPECT_EQ(advert_back_end_named(""), std::nullopt);
}

}  // namespace
}  // namespace velmora
