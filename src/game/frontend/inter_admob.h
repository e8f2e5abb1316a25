// The main scene's link to the advertising SDK.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/platform/platform_services.h"

namespace velmora {
class Text;
}

namespace velmora::game {

// The main scene's link to the advertising SDK: one interstitial loaded at the start of every night and
// shown on the ending screens. The advert held is the program's, kept across scene loads.
class inter_admob : public Behaviour {
    VELMORA_TYPE(inter_admob);

public:
    void awake() override;
    void start() override;
    void on_destroy() override;

    VELMORA_METHOD(LoadInterstitialAd);
    void LoadInterstitialAd();
    VELMORA_METHOD(ShowInterstitialAd);
    void ShowInterstitialAd();

    VELMORA_FIELD(Text*, display_Text_inter) = nullptr;
    VELMORA_FIELD(std::string, _adUnitId);

    // Program-wide: the advert loaded last (0 for none).
    static AdvertId held_advert() { return _interstitialAd; }
    static void forget_held_advert() { _interstitialAd = 0; }

private:
    void show_status(const std::string& status);

    static inline AdvertId _interstitialAd = 0;
    static inline inter_admob* live_ = nullptr;
};

}  // namespace velmora::game
