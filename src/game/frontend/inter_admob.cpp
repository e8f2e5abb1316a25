// The main scene's link to the advertising SDK.

#include "game/frontend/inter_admob.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/frontend/game_settings.h"

namespace velmora::game {
namespace {

// The advert back end's answer, which comes in a later frame and belongs to no scene object.
void trace_answer(Engine& program, const char* event, const std::string& line) {
    if (program.trace().enabled())
        program.trace().emit("advert", nullptr, {{"event", event}, {"message", line}});
}

}  // namespace

void inter_admob::awake() {
    live_ = this;
    // An ad unit set on the component is kept; otherwise the settings file supplies it, and a
    // failure there leaves it empty.
    if (_adUnitId.empty()) {
        std::string error;
        if (auto settings = load_game_settings(engine().content_dir() / "settings.json", error)) {
            _adUnitId = settings->interstitial_ad_unit;
        } else {
            debug_log(error);
        }
    }
}

void inter_admob::start() {
    engine().platform().initialise_adverts();
}

void inter_admob::on_destroy() {
    // Another instance may have taken over live_ in its awake before this one is destroyed, and
    // its pointer must stay.
    if (live_ == this)
        live_ = nullptr;
}

void inter_admob::show_status(const std::string& status) {
    if (display_Text_inter)
        display_Text_inter->set_text(status);
}

void inter_admob::LoadInterstitialAd() {
    auto& platform = engine().platform();
    if (_interstitialAd != 0) {
        platform.destroy_interstitial(_interstitialAd);
        _interstitialAd = 0;
    }
    debug_log("Loading the interstitial ad.");
    // The answer comes in a later frame, maybe after this scene is gone: it touches only the program's
    // advert and, while one lives, the status text of the main scene's advert behaviour.
    Engine* program = &engine();
    InterstitialCallbacks callbacks;
    callbacks.failed_to_load = [program](const AdvertError& error) {
        const std::string line = "interstitial ad failed to load an ad with error : " + error.message;
        program->log().write(line);
        trace_answer(*program, "failed_to_load", line);
        if (live_)
            live_->show_status("J1 ");
    };
    auto requested = std::make_shared<AdvertId>(0);
    callbacks.loaded = [program, requested](const std::string& response_info) {
        const std::string line = "Interstitial ad loaded with response : " + response_info;
        program->log().write(line);
        trace_answer(*program, "loaded", line);
        _interstitialAd = *requested;
        if (live_)
            live_->show_status("J2");
    };
    *requested = platform.load_interstitial(_adUnitId, std::move(callbacks));
}

void inter_admob::ShowInterstitialAd() {
    auto& platform = engine().platform();
    if (_interstitialAd != 0 && platform.can_show_interstitial(_interstitialAd)) {
        // The count is read before the show and written after it, so a stored 2 becomes 3 whatever
        // the show does to the key.
        const int shown_before = prefs().get_int(keys::jumlah_iklan_inter);
        debug_log("Showing interstitial ad.");
        show_status("J3");
        platform.show_interstitial(_interstitialAd);
        prefs().set_int(keys::jumlah_iklan_inter, shown_before + 1);
        return;
    }
    // This press shows nothing; it just requests an advert for a later one.
    debug_log("Interstitial ad is not ready yet.");
    show_status("J4");
    LoadInterstitialAd();
}

VELMORA_COMPONENT(inter_admob);

}  // namespace velmora::game
