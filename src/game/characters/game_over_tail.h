#pragma once

// The last steps every ending shares once its own scare is over: the game-over panel comes in over the
// yellow noise, the next night's number is stored, an interstitial advert is shown and then the button
// that leads on. The ending's sequence walks the steps and waits after each:
//
//     for (const auto& langkah : game_over_tail::steps(ekor, prefs())) {
//         langkah.act();
//         if (langkah.seconds > 0.0)
//             co_await wait(langkah.seconds);
//     }

#include <functional>
#include <optional>
#include <vector>

namespace velmora {
class Animator;
class GameObject;
class Prefs;
}  // namespace velmora

namespace velmora::game {
class inter_admob;
}  // namespace velmora::game

namespace velmora::game::game_over_tail {

struct Ending {
    // Hidden as the panel comes in; left alone when null (the bonus ending keeps its grain).
    GameObject* Panel_yellow_noise = nullptr;
    Animator* anim_cc_panel_game_over = nullptr;
    // Whatever else the ending does as its panel comes in (hiding the on-screen controls ...).
    std::function<void()> with_panel;
    double panel_seconds = 4.0;
    // The number stored in id_skenario, the next night's; none for the bonus ending, which then also
    // has no wait before its advert.
    std::optional<int> next_scenario;
    inter_admob* advert = nullptr;
    double advert_seconds = 0.5;
    GameObject* text_to_back_menu = nullptr;
};

struct Step {
    std::function<void()> act;
    double seconds = 0.0;  // wait after the step; the last one has none
};

// The steps of `ending` in order. The references of `ending` and `prefs` must outlive the steps.
std::vector<Step> steps(const Ending& ending, Prefs& prefs);

}  // namespace velmora::game::game_over_tail
