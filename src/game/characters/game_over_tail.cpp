// The last steps every ending shares once its own scare is over.

#include "game/characters/game_over_tail.h"

#include "engine/components/animator.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/frontend/inter_admob.h"
#include "game/scenario/endings_reached.h"

namespace velmora::game::game_over_tail {

std::vector<Step> steps(const Ending& ending, Prefs& prefs) {
    std::vector<Step> out;
    out.push_back({[&ending, &prefs] {
                       // Remembered for the endings page of the start menu, beside the story's own
                       // store.
                       EndingsReached::record(prefs, ending.next_scenario.value_or(EndingsReached::bonus));
                       if (ending.Panel_yellow_noise)
                           ending.Panel_yellow_noise->set_active(false);
                       ending.anim_cc_panel_game_over->set_integer("aksi", 1);
                       if (ending.with_panel)
                           ending.with_panel();
                   },
                   ending.panel_seconds});
    if (ending.next_scenario) {
        const int next = *ending.next_scenario;
        out.push_back({[&prefs, next] { prefs.set_int(keys::id_skenario, next); }, 1.0});
    }
    out.push_back({[&ending] { ending.advert->ShowInterstitialAd(); }, ending.advert_seconds});
    out.push_back({[&ending] { ending.text_to_back_menu->set_active(true); }, 0.0});
    return out;
}

}  // namespace velmora::game::game_over_tail
