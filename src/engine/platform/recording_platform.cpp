// The platform of the headless runner and of tests.

#include "engine/platform/recording_platform.h"

#include <iostream>
#include <utility>

#include "engine/platform/link_policy.h"

namespace velmora {
namespace {

// Plays the device without one: the game's requests are recorded in calls_, and adverts are
// simulated. Loading, showing or closing an advert queues a Report in reports_; poll() hands the
// queue to deliver(), which records the outcome and runs the game's callback, so callbacks run
// only inside poll(). An interstitial moves from loading to loaded, on_screen and done, with
// advert_on_screen_ naming the one showing. Banners have no callbacks and are told apart by a load
// count.
constexpr const char* kNoFillMessage = "No fill: this build has no advert back end";

// A refused link is outside text; keep the log line on one line of printable characters.
std::string printable(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // A newline in a link would otherwise start a second log line: "a\nb" becomes "a?b". Bytes
        // from 0x80 are kept, so UTF-8 text survives.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return result;
}

}  // namespace

// The match is exact, case included. An unknown name gives nullopt, so the caller can tell it from
// "none".
std::optional<AdvertBackEnd> advert_back_end_named(std::string_view name) {
    if (name == "none")
        return AdvertBackEnd::none;
    if (name == "house")
        return AdvertBackEnd::house;
    return std::nullopt;
}

const char* to_string(PlatformCall::Kind kind) {
    using Kind = PlatformCall::Kind;
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // without a name.
    switch (kind) {
        case Kind::open_link:
            return "open_link";
        case Kind::quit:
            return "quit";
        case Kind::restart_application:
            return "restart_application";
        case Kind::set_target_frame_rate:
            return "set_target_frame_rate";
        case Kind::initialise_adverts:
            return "initialise_adverts";
        case Kind::load_interstitial:
            return "load_interstitial";
        case Kind::show_interstitial:
            return "show_interstitial";
        case Kind::destroy_interstitial:
            return "destroy_interstitial";
        case Kind::load_banner:
            return "load_banner";
        case Kind::show_banner:
            return "show_banner";
        case Kind::hide_banner:
            return "hide_banner";
        case Kind::interstitial_loaded:
            return "interstitial_loaded";
        case Kind::interstitial_failed_to_load:
            return "interstitial_failed_to_load";
        case Kind::interstitial_shown:
            return "interstitial_shown";
        case Kind::interstitial_closed:
            return "interstitial_closed";
        case Kind::banner_loaded:
            return "banner_loaded";
        case Kind::banner_failed_to_load:
            return "banner_failed_to_load";
    }
    return "unknown";
}

RecordingPlatform::RecordingPlatform(Settings settings, LogFunction log)
    : settings_(settings), log_(std::move(log)) {}

bool RecordingPlatform::open_link(const std::string& url) {
    const bool opened = is_openable_link(url);
    // A refused link is recorded as well, with 0 in place of 1. Nothing is opened here; the result
    // is only the verdict of is_openable_link().
    record(PlatformCall::Kind::open_link, url, opened ? 1 : 0);
    if (!opened) {
        log("platform: refused to open \"" + printable(url) +
            "\": only https:// and market:// links are opened");
    }
    return opened;
}

void RecordingPlatform::quit() {
    record(PlatformCall::Kind::quit);
    // Only a flag is raised, so this call returns to the game as usual.
    quit_requested_ = true;
}

void RecordingPlatform::restart_application() {
    record(PlatformCall::Kind::restart_application);
    restart_requested_ = true;
}

void RecordingPlatform::set_target_frame_rate(int frames_per_second) {
    record(PlatformCall::Kind::set_target_frame_rate, {}, frames_per_second);
    target_frame_rate_ = frames_per_second;
}

void RecordingPlatform::poll() {
    // Only what was due before this poll: a report that a callback causes waits for the next one.
    std::vector<Report> due;
    // Callbacks may push onto reports_ and make it reallocate; the loop walks the swapped-out
    // vector, which they cannot reach.
    due.swap(reports_);
    for (const Report& report : due)
        deliver(report);
}

void RecordingPlatform::initialise_adverts() {
    record(PlatformCall::Kind::initialise_adverts);
}

AdvertId RecordingPlatform::load_interstitial(const std::string& ad_unit_id,
                                              InterstitialCallbacks callbacks) {
    const AdvertId id = ++last_advert_id_;
    record(PlatformCall::Kind::load_interstitial, ad_unit_id, static_cast<std::int64_t>(id));
    adverts_.emplace(id, Interstitial{std::move(callbacks), AdvertState::loading});
    // The back end setting decides the outcome now, but it is only queued, so the caller has the
    // id before its callback runs.
    reports_.push_back({settings_.adverts == AdvertBackEnd::house
                            ? PlatformCall::Kind::interstitial_loaded
                            : PlatformCall::Kind::interstitial_failed_to_load,
                        id});
    return id;
}

bool RecordingPlatform::can_show_interstitial(AdvertId advert) const {
    const auto found = adverts_.find(advert);
    // Showing moves the state past loaded and nothing moves it back, so an advert can be shown
    // once. A second advert has to wait until the screen is free.
    return found != adverts_.end() && found->second.state == AdvertState::loaded && advert_on_screen_ == 0;
}

void RecordingPlatform::show_interstitial(AdvertId advert) {
    record(PlatformCall::Kind::show_interstitial, {}, static_cast<std::int64_t>(advert));
    if (!can_show_interstitial(advert)) {
        log("platform: interstitial " + std::to_string(advert) + " cannot be shown now");
        return;
    }
    adverts_.at(advert).state = AdvertState::on_screen;
    advert_on_screen_ = advert;
    reports_.push_back({PlatformCall::Kind::interstitial_shown, advert});
    // The shown report is already queued, so the closed one lands behind it and one poll delivers
    // both in that order.
    if (settings_.auto_close)
        close_advert();
}

void RecordingPlatform::destroy_interstitial(AdvertId advert) {
    record(PlatformCall::Kind::destroy_interstitial, {}, static_cast<std::int64_t>(advert));
    // Erasing the entry also silences its queued reports, because deliver() no longer finds the
    // id.
    adverts_.erase(advert);
    // A stale id left here would block every later show and make at() throw in close_advert().
    if (advert_on_screen_ == advert)
        advert_on_screen_ = 0;
}

bool RecordingPlatform::close_advert() {
    if (advert_on_screen_ == 0)
        return false;
    adverts_.at(advert_on_screen_).state = AdvertState::done;
    reports_.push_back({PlatformCall::Kind::interstitial_closed, advert_on_screen_});
    // The screen is free before the closed report is delivered, so a `closed` handler can show the
    // next loaded advert straight away.
    advert_on_screen_ = 0;
    return true;
}

void RecordingPlatform::load_banner(const std::string& ad_unit_id, BannerAnchor anchor) {
    record(PlatformCall::Kind::load_banner, ad_unit_id, static_cast<std::int64_t>(anchor));
    // A new banner replaces the old one, which goes away at once.
    banner_loaded_ = false;
    // The count names the banner in its report. If two loads between polls take it from 4 to 6,
    // deliver() drops the report for 5 and acts on the one for 6.
    ++banner_load_count_;
    reports_.push_back({settings_.adverts == AdvertBackEnd::house ? PlatformCall::Kind::banner_loaded
                                                                  : PlatformCall::Kind::banner_failed_to_load,
                        banner_load_count_});
}

void RecordingPlatform::show_banner() {
    record(PlatformCall::Kind::show_banner);
    banner_hidden_ = false;
}

void RecordingPlatform::hide_banner() {
    record(PlatformCall::Kind::hide_banner);
    // Kept apart from banner_loaded_: load_banner() does not reset it, so the choice carries over
    // to the next banner.
    banner_hidden_ = true;
}

void RecordingPlatform::deliver(const Report& report) {
    using Kind = PlatformCall::Kind;
    // Banner reports are sorted out first, as their subject is a load count and not an advert id.
    // Banner 3 and advert 3 can both exist, and a lookup in adverts_ would confuse them.
    if (report.kind == Kind::banner_loaded || report.kind == Kind::banner_failed_to_load) {
        if (report.subject != banner_load_count_)
            return;  // that banner has been replaced
        if (report.kind == Kind::banner_loaded) {
            record(Kind::banner_loaded);
            banner_loaded_ = true;
        } else {
            record(Kind::banner_failed_to_load, kNoFillMessage);
            log(std::string("platform: banner failed to load: ") + kNoFillMessage);
        }
        return;
    }

    const auto found = adverts_.find(report.subject);
    if (found == adverts_.end())
        return;  // destroyed before it could report
    // A copy: the callback may destroy the advert or ask for another.
    const InterstitialCallbacks callbacks = found->second.callbacks;
    const auto id = static_cast<std::int64_t>(report.subject);
    switch (report.kind) {
        case Kind::interstitial_loaded:
            // The state changes before the callback, so a `loaded` handler can show the advert at
            // once. `found` must not be used after the callback, which may have erased the entry.
            found->second.state = AdvertState::loaded;
            record(Kind::interstitial_loaded, {}, id);
            if (callbacks.loaded)
                callbacks.loaded("house advert " + std::to_string(id));
            break;
        case Kind::interstitial_failed_to_load:
            // This invalidates `found`; the callback runs from the copy, and a
            // destroy_interstitial() inside it finds nothing left to erase.
            adverts_.erase(found);  // nothing is held after a failed load
            record(Kind::interstitial_failed_to_load, kNoFillMessage, id);
            if (callbacks.failed_to_load)
                callbacks.failed_to_load({AdvertError::Code::no_fill, kNoFillMessage});
            break;
        case Kind::interstitial_shown:
            record(Kind::interstitial_shown, {}, id);
            if (callbacks.shown)
                callbacks.shown();
            break;
        case Kind::interstitial_closed:
            record(Kind::interstitial_closed, {}, id);
            if (callbacks.closed)
                callbacks.closed();
            break;
        // The other kinds are not queued with an advert id.
        default:
            break;
    }
}

void RecordingPlatform::record(PlatformCall::Kind kind, std::string text, std::int64_t number) {
    calls_.push_back({kind, std::move(text), number});
}

void RecordingPlatform::log(const std::string& line) const {
    // Calling an empty std::function would throw, so without a log function the line goes to
    // standard error.
    if (log_) {
        log_(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace velmora
