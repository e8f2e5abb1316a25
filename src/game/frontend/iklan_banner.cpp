// A banner for the scenes that carry one.

#include "game/frontend/iklan_banner.h"

#include "engine/core/engine.h"
#include "engine/platform/platform_services.h"
#include "game/frontend/game_settings.h"

namespace velmora::game {

// Requests a banner at the top right, reading the ad unit from content/settings.json only when
// _adUnitId is empty.
void iklan_banner::start() {
    if (_adUnitId.empty()) {
        std::string error;
        if (auto settings = load_game_settings(engine().content_dir() / "settings.json", error)) {
            _adUnitId = settings->banner_ad_unit;
        } else {
            // A failed read is only logged, and the request below still goes out with the empty
            // unit.
            debug_log(error);
        }
    }
    auto& platform = engine().platform();
    platform.initialise_adverts();
    platform.load_banner(_adUnitId, BannerAnchor::top_right);
}

VELMORA_COMPONENT(iklan_banner);

}  // namespace velmora::game
