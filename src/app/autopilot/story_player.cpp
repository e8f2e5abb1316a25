// The story as a player goes through it.

#include "app/autopilot/story_player.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::app::autopilot {
namespace {

constexpr const char* ward_scene = "Scene_fps_fix";
constexpr const char* menu_scene = "scene_menu_awal";
constexpr int last_night = 9;
// The splash, a scene load or the laugh before the fifth night take a few seconds; this is plenty.
constexpr double scene_change_limit = 30.0;
// The ending screen's advert and pacing come before the lead-on button.
constexpr double lead_on_limit = 60.0;

RouteStep step_of(RouteStep::Kind kind, std::string target, std::string text = "") {
    RouteStep step;
    step.kind = kind;
    step.target = std::move(target);
    step.text = std::move(text);
    step.timeout = 30.0;
    return step;
}

RouteStep optional_tap(const std::string& target) {
    RouteStep step = step_of(RouteStep::Kind::tap, target);
    step.optional = true;
    return step;
}

// From night 6 on the rate pop-up may cover the menu until it is put off.
RouteStep close_rate_pop_up() {
    return optional_tap("tombol_close_rate_us");
}

RouteStep settle() {
    RouteStep step = step_of(RouteStep::Kind::wait, "");
    step.seconds = 0.5;
    return step;
}

// The start menu as a player works it: the language, then New Game for the first night, the
// level field and Continue for another, or Continue alone to go on with what is stored.
enum class MenuChoice { new_game, level, go_on };

Route menu_route(const std::string& language, MenuChoice choice, int night) {
    using K = RouteStep::Kind;
    Route route;
    route.night = night;
    route.title = "start menu";
    // The menu sets its panels up in its first frame; a finger waits for it to show.
    route.steps.push_back(settle());
    // The first time the menu opens on a profile, its content warning covers it until it is read.
    route.steps.push_back(optional_tap("tombol_lanjut_peringatan"));
    route.steps.push_back(close_rate_pop_up());
    route.steps.push_back(step_of(K::tap, "tombol_bahasa"));
    route.steps.push_back(step_of(K::tap, language == "id" ? "tombol_indonesian" : "tombol_english"));
    route.steps.push_back(settle());
    switch (choice) {
        case MenuChoice::new_game:
            // With nothing stored New Game starts at once; over a stored night it asks first.
            route.steps.push_back(step_of(K::tap, "tombol_new_game"));
            route.steps.push_back(optional_tap("tombol_ya_new_game"));
            break;
        case MenuChoice::level:
            // Continue is pressed once the menu has opened again with the number (StoryPlayer::work_menu).
            route.steps.push_back(step_of(K::type, "inputField", std::to_string(night)));
            route.steps.push_back(step_of(K::wait_text, "Text_skenario_skr", "ID:" + std::to_string(night)));
            route.steps.push_back(close_rate_pop_up());
            break;
        case MenuChoice::go_on:
            route.steps.push_back(step_of(K::tap, "tombol_continue_game"));
            break;
    }
    return route;
}

}  // namespace

template <class Done>
bool StoryPlayer::run_until(Done done, double limit) {
    const double start = driver_.scene_time();
    while (!done()) {
        if (driver_.scene_time() - start > limit || !driver_.save_failure().empty())
            return false;
        driver_.frame();
    }
    return true;
}

bool StoryPlayer::in_scene(const std::string& name) const {
    return engine_.scene() && engine_.scene()->name() == name;
}

std::optional<Route> StoryPlayer::route_of(int night, std::string& error) const {
    const auto file = routes_ / ("night_" + std::to_string(night) + ".json");
    if (!std::filesystem::exists(file)) {
        error = "night " + std::to_string(night) + " has no route yet (" + file.string() + ")";
        return std::nullopt;
    }
    auto route = load_route(file, error);
    if (route && route->night != night) {
        error = file.string() + " is the route of night " + std::to_string(route->night);
        return std::nullopt;
    }
    return route;
}

bool StoryPlayer::reach_menu(std::string& error) {
    if (!run_until([&] { return in_scene(menu_scene); }, scene_change_limit)) {
        error = "the start menu never opened";
        return false;
    }
    return true;
}

bool StoryPlayer::open_ward(int night, int loads, std::string& error) {
    if (!run_until([&] { return driver_.scene_loads() > loads && in_scene(ward_scene); },
                   scene_change_limit)) {
        error = "night " + std::to_string(night) + ": the ward never opened";
        return false;
    }
    timeline_.begin_night(night);
    return true;
}

bool StoryPlayer::play_night(const Route& route, std::string& error) {
    if (!driver_.play(route, error))
        return false;
    const bool ended =
        run_until([&] { return !timeline_.ending().empty() && driver_.shown("text_to_back_menu"); },
                  RouteDriver::night_limit - timeline_.night_time());
    if (!ended) {
        error =
            "night " + std::to_string(route.night) +
            " has not reached its ending after 20 minutes of scene time, after the last step of its route: " +
            driver_.situation();
        return false;
    }
    timeline_.end_night(engine_.prefs().get_int(game::keys::id_skenario));
    return true;
}

bool StoryPlayer::lead_on(int night, std::string& error) {
    Route route;
    route.night = night;
    route.title = "the ending screen";
    RouteStep step = step_of(RouteStep::Kind::tap, "text_to_back_menu");
    step.timeout = lead_on_limit;
    step.note = "lead on from the ending";
    route.steps.push_back(step);
    return driver_.play(route, error);
}

bool StoryPlayer::work_menu(int night, std::string& error) {
    if (night == 0)
        return driver_.play(menu_route(line_.language, MenuChoice::new_game, night), error);
    const int loads = driver_.scene_loads();
    if (!driver_.play(menu_route(line_.language, MenuChoice::level, night), error))
        return false;
    // Storing the level shows "ID:" and the number, and opens the menu again a second later: a press
    // on the menu before then (Continue, live when a night was stored already) is lost with it.
    if (!run_until([&] { return driver_.scene_loads() > loads && in_scene(menu_scene); },
                   scene_change_limit)) {
        error = "night " + std::to_string(night) +
                ": the start menu did not open again after the level was stored";
        return false;
    }
    Route go_on;
    go_on.night = night;
    go_on.title = "start menu";
    go_on.steps.push_back(step_of(RouteStep::Kind::tap, "tombol_continue_game"));
    return driver_.play(go_on, error);
}

bool StoryPlayer::play_one(int night, std::string& error) {
    auto route = route_of(night, error);
    if (!route || !reach_menu(error))
        return false;
    const int loads = driver_.scene_loads();
    return work_menu(night, error) && open_ward(night, loads, error) && play_night(*route, error);
}

bool StoryPlayer::play_all(std::string& error) {
    return play_nights(0, last_night, error);
}

bool StoryPlayer::play_nights(int first, int last, std::string& error) {
    // Every route is read first: a night without one stops the run before the story starts.
    std::vector<Route> routes;
    for (int night = first; night <= last; ++night) {
        auto route = route_of(night, error);
        if (!route)
            return false;
        routes.push_back(std::move(*route));
    }
    if (!reach_menu(error))
        return false;
    int loads = driver_.scene_loads();
    if (!work_menu(first, error))
        return false;
    for (int night = first; night <= last; ++night) {
        if (!open_ward(night, loads, error) ||
            !play_night(routes[static_cast<std::size_t>(night - first)], error))
            return false;
        loads = driver_.scene_loads();
        if (!lead_on(night, error))
            return false;
        // After "Ending 9/9" the lead-on button goes back to the start menu, which offers the bonus
        // night through Continue; after the bonus ending it goes back there for good.
        if (night >= last_night - 1) {
            if (!run_until([&] { return driver_.scene_loads() > loads && in_scene(menu_scene); },
                           scene_change_limit)) {
                error = "night " + std::to_string(night) +
                        ": the lead-on button did not go back to the start menu";
                return false;
            }
            if (!run_until([&] { return driver_.shown("Text_bonus_ending"); }, 5.0)) {
                error = "the start menu does not show the bonus texts after night " + std::to_string(night);
                return false;
            }
            timeline_.between_nights("start menu: the bonus texts show");
            loads = driver_.scene_loads();
            if (night == last_night - 1 && night < last &&
                !driver_.play(menu_route(line_.language, MenuChoice::go_on, last_night), error))
                return false;
        } else if (night == last) {
            // The last night of a run that stops short of the story's end leads on into the next.
            return open_ward(night + 1, loads, error);
        }
    }
    return true;
}

}  // namespace velmora::app::autopilot
