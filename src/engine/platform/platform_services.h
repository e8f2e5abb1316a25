// Everything the game needs from the device it runs on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// Why an advert did not load.
struct AdvertError {
    enum class Code { internal_error, invalid_request, network_error, no_fill };
    Code code = Code::internal_error;
    std::string message;
};

// One interstitial request. At most one of `loaded` / `failed_to_load` fires; after a show,
// `shown` and later `closed`. Every callback arrives from PlatformServices::poll() on the main
// thread, never from inside the call that started it. A callback may come after the scene that
// asked for it is gone, so it should only touch program-wide state.
struct InterstitialCallbacks {
    std::function<void(const std::string& response_info)> loaded;
    std::function<void(const AdvertError& error)> failed_to_load;
    std::function<void()> shown;
    std::function<void()> closed;
};

// Names one interstitial advert for its whole life; 0 is no advert.
using AdvertId = std::uint64_t;

enum class BannerAnchor { top_left, top_right, bottom_left, bottom_right };

// Everything the game needs from the device it runs on. The game sees only this interface.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Opens a web or store link outside the game. Only https:// and market:// links are opened
    // (see is_openable_link); anything else is refused with a log line. Returns whether it was opened.
    virtual bool open_link(const std::string& url) = 0;
    virtual void quit() = 0;
    // Ends this process and starts the application afresh, where the platform can.
    virtual void restart_application() = 0;
    // 0 or less: no cap of the game's own.
    virtual void set_target_frame_rate(int frames_per_second) = 0;
    virtual int target_frame_rate() const = 0;

    // Called before a scene's file is read. Where content arrives while the game runs (the browser
    // fetches most of it while the start menu shows), this returns once the scene's content is there.
    virtual void prepare_scene_content(const std::string& scene_name) { (void)scene_name; }

    // Delivers what the platform has to report (advert callbacks). The frame loop calls it once a
    // frame, at the start of the frame.
    virtual void poll() = 0;

    // Interstitial adverts.
    virtual void initialise_adverts() = 0;
    virtual AdvertId load_interstitial(const std::string& ad_unit_id, InterstitialCallbacks callbacks) = 0;
    // Whether a loaded advert can be shown now. A shown advert cannot be shown again.
    virtual bool can_show_interstitial(AdvertId advert) const = 0;
    virtual void show_interstitial(AdvertId advert) = 0;
    // Drops the advert; its callbacks that have not come yet never will.
    virtual void destroy_interstitial(AdvertId advert) = 0;

    // The banner: one at a time, shown as soon as it has loaded, of the platform's standard size.
    virtual void load_banner(const std::string& ad_unit_id, BannerAnchor anchor) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
};

}  // namespace velmora
