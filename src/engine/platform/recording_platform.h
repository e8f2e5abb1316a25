// The platform of the headless runner and of tests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform_services.h"

namespace velmora {

// Where the headless platform's adverts come from.
enum class AdvertBackEnd {
    none,   // nothing ever loads: every request fails with no fill
    house,  // every request loads; the game's own stand-in advert, shown by nothing
};

// "none" / "house"; nothing for any other name.
std::optional<AdvertBackEnd> advert_back_end_named(std::string_view name);

// One thing the game asked of the platform, or one thing the platform reported back.
struct PlatformCall {
    enum class Kind {
        open_link,  // number: 1 opened, 0 refused
        quit,
        restart_application,
        set_target_frame_rate,  // number: the rate
        initialise_adverts,
        load_interstitial,     // text: the ad unit; number: the new advert's id
        show_interstitial,     // number: the advert's id
        destroy_interstitial,  // number: the advert's id
        load_banner,           // text: the ad unit; number: the anchor
        show_banner,
        hide_banner,
        // Reported back through poll():
        interstitial_loaded,          // number: the advert's id
        interstitial_failed_to_load,  // text: the error message; number: the advert's id
        interstitial_shown,           // number: the advert's id
        interstitial_closed,          // number: the advert's id
        banner_loaded,
        banner_failed_to_load,  // text: the error message
    };
    Kind kind;
    std::string text;
    std::int64_t number = 0;

    bool operator==(const PlatformCall&) const = default;
};

const char* to_string(PlatformCall::Kind kind);

struct RecordingPlatformSettings {
    AdvertBackEnd adverts = AdvertBackEnd::none;
    bool auto_close = false;  // a shown advert closes at once, as if the player closed it straight away
};

// The platform of the headless runner and of tests: it opens nothing and shows nothing, and keeps
// every call, in order, for whoever wants to check what the game asked for.
class RecordingPlatform final : public PlatformServices {
public:
    using Settings = RecordingPlatformSettings;
    using LogFunction = std::function<void(const std::string& line)>;

    explicit RecordingPlatform(Settings settings = {}, LogFunction log = {});

    bool open_link(const std::string& url) override;
    void quit() override;
    void restart_application() override;
    void set_target_frame_rate(int frames_per_second) override;
    int target_frame_rate() const override { return target_frame_rate_; }

    void poll() override;

    void initialise_adverts() override;
    AdvertId load_interstitial(const std::string& ad_unit_id, InterstitialCallbacks callbacks) override;
    bool can_show_interstitial(AdvertId advert) const override;
    void show_interstitial(AdvertId advert) override;
    void destroy_interstitial(AdvertId advert) override;

    void load_banner(const std::string& ad_unit_id, BannerAnchor anchor) override;
    void show_banner() override;
    void hide_banner() override;

    // The player closes the advert on screen; `closed` comes with the next poll(). False when no
    // advert is on screen.
    bool close_advert();

    const std::vector<PlatformCall>& calls() const { return calls_; }
    bool quit_requested() const { return quit_requested_; }
    bool restart_requested() const { return restart_requested_; }
    AdvertId advert_on_screen() const { return advert_on_screen_; }
    bool banner_visible() const { return banner_loaded_ && !banner_hidden_; }

private:
    enum class AdvertState { loading, loaded, on_screen, done };
    struct Interstitial {
        InterstitialCallbacks callbacks;
        AdvertState state = AdvertState::loading;
    };
    // Something to report at the next poll(). `subject` is the advert's id, or for the banner the
    // number of its load, so that a report for a replaced banner or a destroyed advert is dropped.
    struct Report {
        PlatformCall::Kind kind;
        std::uint64_t subject;
    };

    void record(PlatformCall::Kind kind, std::string text = {}, std::int64_t number = 0);
    void deliver(const Report& report);
    void log(const std::string& line) const;

    Settings settings_;
    LogFunction log_;
    std::vector<PlatformCall> calls_;
    std::vector<Report> reports_;
    std::map<AdvertId, Interstitial> adverts_;
    AdvertId last_advert_id_ = 0;
    AdvertId advert_on_screen_ = 0;
    std::uint64_t banner_load_count_ = 0;
    bool banner_loaded_ = false;
    bool banner_hidden_ = false;
    int target_frame_rate_ = 0;
    bool quit_requested_ = false;
    bool restart_requested_ = false;
};

}  // namespace velmora
