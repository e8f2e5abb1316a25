// One seed of the soak.

#include "app/soak/soak_run.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/autopilot/route_driver.h"
#include "app/headless_runner.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/recording_platform.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_file.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"

namespace velmora::app::soak {
namespace {

using autopilot::RouteStep;
using Kind = RouteStep::Kind;

constexpr const char* ward_scene = "Scene_fps_fix";
constexpr const char* menu_scene = "scene_menu_awal";
// The share of the route's steps the monkey plays before, and of the nights it leaves once.
constexpr double interlude_chance = 0.4;
constexpr double leave_chance = 0.3;
// A night not at its end screen this long after its route's last step is stuck.
constexpr double ending_limit = 20.0 * 60.0;

// Builds the steps that no route file holds, such as those through the start menu. Each gets 30 s
// before the driver gives up on it.
RouteStep step_of(Kind kind, std::string target = "", std::string text = "", double seconds = 0.0) {
    RouteStep step;
    step.kind = kind;
    step.target = std::move(target);
    step.text = std::move(text);
    step.seconds = seconds;
    step.timeout = 30.0;
    return step;
}

// The number an ending caption names ("Ending 3/9" stores 3); none for the bonus ending.
std::optional<int> ending_number(const std::string& caption) {
    const auto at = caption.find("Ending ");
    int number = 0;
    // Text before "Ending " is skipped, and a result other than 1 means no number followed it.
    if (at == std::string::npos || std::sscanf(caption.c_str() + at, "Ending %d/9", &number) != 1)
        return std::nullopt;
    return number;
}

}  // namespace

// The product wraps around at 64 bits, which unsigned arithmetic allows; seed 0 gives 1. The
// monkey and the chances in play_night draw from this one generator, so a draw added or moved
// anywhere changes what the same seed plays from there on.
SoakRun::SoakRun(const CommandLine& line, std::uint64_t seed, std::vector<autopilot::Route> routes)
    : routes_(std::move(routes)),
      profile_(line.profile_dir),
      random_(seed * 0x9E3779B97F4A7C15ull + 1),
      clock_(random_) {
    platform_ = headless_platform(line);
    EngineOptions options;
    options.content_dir = line.content_dir;
    options.profile_dir = line.profile_dir;
    options.seed = seed;
    // The engine gets a plain pointer; `platform_` keeps the ownership and has to live as long as
    // the engine does.
    options.platform = platform_.get();
    engine_ = std::make_unique<Engine>(options);
    // With --trace FILE every seed writes its whole trace to FILE.SEED.
    if (!line.trace_file.empty() && !engine_->trace().open_file(line.trace_file + "." + std::to_string(seed)))
        std::cerr << "velmora: " << engine_->trace().file_error() << '\n';
    // The order matters: the tail needs the engine, and the watchdog needs both.
    tail_ = std::make_unique<TraceTail>(*engine_, 40);
    watchdog_ = std::make_unique<Watchdog>(*engine_, *tail_);
    timeline_ = std::make_unique<autopilot::StoryTimeline>(*engine_, timeline_text_);
    // The monkey's frames go through frame() below, so the timeline and the watchdog see them like
    // any others. The lambda holds `this`, so the run must stay where it is in memory.
    monkey_ = std::make_unique<Monkey>(*engine_, random_, figures_, Monkey::Hands{[this] {
        return frame();
    }});
}

SoakRun::~SoakRun() = default;

// Returns false in every case, so that callers can record a fault and leave in one statement. The
// first fault is the one that counts: a non-empty `failure_` also marks the run as over, and later
// calls change nothing.
bool SoakRun::fail(Fault fault, const std::string& what) {
    if (!failure_.empty())
        return false;
    switch (fault) {
        case Fault::stuck:
            ++figures_.stuck;
            failure_ = "stuck: " + what + "\n  the trace's last events:\n" + tail_->text();
            break;
        case Fault::soft_lock:
            ++figures_.soft_locks;
            failure_ = what;
            break;
        case Fault::wrong_state:
            ++figures_.wrong_states;
            failure_ = "wrong state: " + what + "\n  the trace's last events:\n" + tail_->text();
            break;
        case Fault::damaged_save:
            ++figures_.damaged_saves;
            failure_ = "damaged save: " + what;
            break;
    }
    // `night_` is set by play_night, so a fault on the way into the next night carries the number
    // of the night just played.
    failure_ = "night " + std::to_string(night_) + ": " + failure_;
    return false;
}

// Once the run has failed this steps nothing and returns false, which is what ends the loops built
// on it, the monkey's included.
bool SoakRun::frame() {
    if (!failure_.empty())
        return false;
    engine_->step(clock_.next());
    timeline_->observe();
    if (auto lock = watchdog_->observe())
        return fail(Fault::soft_lock, *lock);
    return true;
}

// Wraps the step in a route of its own, since the driver plays whole routes. This lets play_night
// put the monkey's moves between any two steps.
bool SoakRun::play_step(const RouteStep& step, int night) {
    if (!failure_.empty())
        return false;
    // The driver steps a fixed frame time: each step gets its own draw of it.
    autopilot::RouteDriver driver(*engine_, *timeline_, clock_.next());
    autopilot::Route route;
    route.night = night;
    route.steps.push_back(step);
    std::string error;
    if (driver.play(route, error))
        return true;
    // The driver's error alone does not tell the two faults apart: held with nothing pending
    // counts as a soft lock, anything else as stuck.
    if (watchdog_->held_with_nothing_pending())
        return fail(Fault::soft_lock, watchdog_->report(error));
    return fail(Fault::stuck, error);
}

bool SoakRun::in_scene(const std::string& scene) const {
    return engine_->scene() && engine_->scene()->name() == scene;
}

// `loads_before` must be read before the press that asks for the load. With 4 loads before it the
// wait ends when the count becomes 5; read after a load that came at once, it would already be 5
// and the wait would run out.
bool SoakRun::await_load(long long loads_before, const std::string& scene, double limit) {
    double waited = 0.0;
    while (tail_->scene_loads() == loads_before) {
        if (waited > limit)
            return fail(Fault::wrong_state, "no scene load " + std::to_string(limit) +
                                                " s after the press that "
                                                "should load " +
                                                scene);
        if (!frame())
            return false;
        // Unscaled time, so the limit is still reached if the game's own time stands still.
        waited += engine_->time().unscaled_delta();
    }
    if (!in_scene(scene))
        return fail(Fault::wrong_state, "loaded " + tail_->last_scene_loaded() + " instead of " + scene);
    // Time slowed or stopped in the scene just left must not carry over into the new one.
    if (engine_->time_scale() != 1.0)
        return fail(Fault::wrong_state,
                    scene + " began with the game's time scaled by " + std::to_string(engine_->time_scale()));
    return true;
}

// Reads the file from disk rather than asking the engine, so it tests what was really written.
// Each test relies on those before it: the number is read as an int only after the store and the
// key have been found whole.
bool SoakRun::save_holds(int expected_night, const std::string& when) {
    const auto file = profile_ / "prefs.json";
    std::ifstream in(file, std::ios::binary);
    // Without exceptions a missing, empty or cut-off file gives a discarded value, which the first
    // test below catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    std::string damage;
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("int") || !doc["int"].is_object()) {
        damage = "the progress file is not a whole store";
    } else if (!doc["int"].contains(game::keys::id_skenario) ||
               !doc["int"][game::keys::id_skenario].is_number_integer()) {
        damage = "the progress file holds no night number";
    } else if (doc["int"][game::keys::id_skenario].get<int>() != expected_night) {
        damage = "the progress file holds night " + doc["int"][game::keys::id_skenario].dump() + ", not " +
                 std::to_string(expected_night);
    } else if (!prefs_file::set_aside_copies(file).empty()) {
        damage = "a progress file was kept aside as corrupt";
    }
    if (damage.empty())
        return true;
    return fail(Fault::damaged_save, damage + " " + when + " (" + file.string() + ")");
}

// Expects the start menu to be loaded, and returns true once the ward scene has begun. It works
// through the menu's own buttons and field, with no direct change to the stored night.
bool SoakRun::enter_night_from_menu(int night) {
    // The first time the menu opens on a profile its content warning covers it; a player reads it
    // and goes on.
    if (!play_step(step_of(Kind::wait, "", "", 0.5), night) || !dismiss(night, "tombol_lanjut_peringatan") ||
        !dismiss(night, "tombol_close_rate_us") || !play_step(step_of(Kind::tap, "tombol_bahasa"), night) ||
        !play_step(step_of(Kind::tap, "tombol_english"), night))
        return false;
    long long loads = tail_->scene_loads();
    // New Game serves only night 0 on a profile that stores 0. Other cases go by the level field:
    // for night 5 it types "5", waits for "ID:5" and presses Continue.
    if (night == 0 && engine_->prefs().get_int(game::keys::id_skenario) == 0) {
        // With nothing stored New Game starts at once, without asking.
        if (!play_step(step_of(Kind::tap, "tombol_new_game"), night))
            return false;
    } else {
        // Storing the level starts the menu again; its caption then reads the number. The type step
        // erases what the field shows first, as a player does.
        const std::string level = std::to_string(night);
        if (!play_step(step_of(Kind::type, "inputField", level), night) ||
            !play_step(step_of(Kind::wait_text, "Text_skenario_skr", "ID:" + level), night) ||
            !play_step(step_of(Kind::wait, "", "", 1.5), night))
            return false;
        if (!dismiss(night, "tombol_close_rate_us"))
            return false;
        // Counted anew, because storing the level has started the menu again. Against the earlier
        // count that load would end the wait in await_load at once, with the menu found instead of
        // the ward.
        loads = tail_->scene_loads();
        if (!play_step(step_of(Kind::tap, "tombol_continue_game"), night))
            return false;
    }
    return await_load(loads, ward_scene, 30.0);
}

// A button that is absent or hidden counts as dismissed, so callers can ask without knowing
// whether the panel came up this time.
bool SoakRun::dismiss(int night, const std::string& button) {
    GameObject* close = engine_->scene()->find(button);
    if (!close || !close->active_in_hierarchy())
        return true;
    return play_step(step_of(Kind::tap, button), night) && play_step(step_of(Kind::wait, "", "", 0.5), night);
}

bool SoakRun::lead_on() {
    // The end screen is a screen like any other to the monkey.
    std::string error;
    // A failed interlude may already have been recorded by frame(). Only when it was not does the
    // monkey's own error become the fault; the same test follows its other calls.
    if (std::bernoulli_distribution(interlude_chance)(random_) &&
        monkey_->interlude(nullptr, error) == Monkey::Outcome::failed)
        return failure_.empty() ? fail(Fault::wrong_state, error) : false;
    // Read before the press, as this number decides which scene the press should lead to: 8
    // expects the ward, 9 the menu.
    const int stored = engine_->prefs().get_int(game::keys::id_skenario);
    const long long loads = tail_->scene_loads();
    if (!monkey_->press("text_to_back_menu"))
        return fail(Fault::wrong_state, "the end screen's lead-on button is not on screen");
    // Below 9 it plays the next night (after a 3.5 s laugh before night 5); from 9 on the menu.
    return await_load(loads, stored < 9 ? ward_scene : menu_scene, 10.0);
}

// Starts in the ward with the route's night already opened, and ends at its end screen with the
// result checked in memory and on disk. The route needs at least one step, since the step to leave
// at is drawn from 0 to size - 1.
bool SoakRun::play_night(std::size_t index) {
    const autopilot::Route& route = routes_[index];
    night_ = route.night;
    clock_.draw_rate();
    timeline_->begin_night(night_);
    // The largest index there is, so `leave_at <= i` stays false for a night that is not to be
    // left.
    constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
    std::size_t leave_at = never;
    Monkey::Leave how = Monkey::Leave::restart;
    if (std::bernoulli_distribution(leave_chance)(random_)) {
        leave_at = std::uniform_int_distribution<std::size_t>(0, route.steps.size() - 1)(random_);
        how =
            std::bernoulli_distribution(0.5)(random_) ? Monkey::Leave::restart : Monkey::Leave::back_to_menu;
    }
    std::size_t i = 0;
    while (i < route.steps.size()) {
        const RouteStep& step = route.steps[i];
        // Left at the first step from the one drawn on where the pause button is within reach: a
        // scare's red can lie over it (the child's lunge puts the controls under it until the end).
        if (leave_at <= i) {
            // When the button is covered the step is played as usual and the test comes again at
            // the next one: drawn at 4 and covered at 4 and 5, the night is left at 6. If it stays
            // out of reach to the end, the night is simply not left.
            if (monkey_->within_reach("Button_pause")) {
                // Left once: the night then starts over as the press says.
                leave_at = never;
                const int stored = engine_->prefs().get_int(game::keys::id_skenario);
                const long long loads = tail_->scene_loads();
                std::string error;
                if (!monkey_->leave(how, error))
                    return failure_.empty() ? fail(Fault::wrong_state, error) : false;
                if (how == Monkey::Leave::restart) {
                    if (!await_load(loads, ward_scene, 5.0))
                        return false;
                } else if (!await_load(loads, menu_scene, 5.0) || !enter_night_from_menu(night_)) {
                    return false;
                }
                // Both ways of leaving must come back to the same night. By the menu the number
                // has been typed in again, so this also tests that path.
                if (engine_->prefs().get_int(game::keys::id_skenario) != stored)
                    return fail(Fault::wrong_state, "leaving the night changed the stored night");
                timeline_->begin_night(night_);
                // The scene is new, so the route is played again from its first step.
                i = 0;
                continue;
            }
        }
        if (std::bernoulli_distribution(interlude_chance)(random_)) {
            const long long closed_before = tail_->conversations_closed();
            // Tells a trigger that was there and has gone from one that has not appeared yet; both
            // are missing after the interlude, but only the first may be skipped.
            const bool look_target_before = step.kind == Kind::look && engine_->scene()->find(step.target);
            std::string error;
            const auto outcome = monkey_->interlude(&step, error);
            if (outcome == Monkey::Outcome::failed)
                return failure_.empty() ? fail(Fault::wrong_state, error) : false;
            // A look trigger goes once it has been seen: the monkey's look drag may have seen it first.
            // (One not there yet is waited for by the route's look.)
            const bool seen_already = look_target_before && !engine_->scene()->find(step.target);
            // The monkey's next-line presses may have finished the conversation the route talks through.
            GameObject* box = engine_->scene()->find("Panel_bg_dialog");
            // A closed conversation is not enough: if the box is showing, another is open and the
            // route still has to talk through it.
            if (tail_->conversations_closed() > closed_before && !(box && box->active_in_hierarchy()))
                talked_through_ = true;
            // The step is done, and playing it again would wait for something that has gone.
            // `talked_through_` is kept over this jump: if the monkey pressed interact and then
            // finished the talk it opened, the talk step that follows is skipped too.
            if (outcome == Monkey::Outcome::did_next_step || seen_already) {
                ++i;
                continue;
            }
        }
        if (step.kind == Kind::talk && talked_through_) {
            // Its conversation came and went during the monkey's moves.
            talked_through_ = false;
            ++i;
            continue;
        }
        // The flag covers only the step right after the monkey's moves. Left set, it would skip a
        // later talk whose conversation has not been held.
        talked_through_ = false;
        if (!play_step(step, night_))
            return false;
        ++i;
    }
    double waited = 0.0;
    auto end_screen = [&] {
        GameObject* button = engine_->scene()->find("text_to_back_menu");
        return button && button->active_in_hierarchy();
    };
    // The last step of a route need not be the end of the night, so the game runs on by itself
    // until the button shows.
    while (!end_screen()) {
        if (waited > ending_limit)
            return fail(Fault::stuck, "no end screen 20 minutes after the route's last step");
        if (!frame())
            return false;
        waited += engine_->time().unscaled_delta();
    }
    GameObject* caption = engine_->scene()->find("text_ending_ke_brp");
    const Text* text = caption ? caption->get_component<Text>() : nullptr;
    const std::string shown = text ? text->text() : "";
    // A caption with "Ending 3/9" must have stored 3. One without a number, or no caption at all,
    // must leave the night that was played.
    const int expected = ending_number(shown).value_or(night_);
    if (engine_->prefs().get_int(game::keys::id_skenario) != expected)
        return fail(Fault::wrong_state,
                    "'" + shown + "' stored night " +
                        std::to_string(engine_->prefs().get_int(game::keys::id_skenario)));
    if (!save_holds(expected, "after '" + shown + "'"))
        return false;
    // Reached only when the end screen, the stored number and the file on disk have all passed.
    ++figures_.nights_finished;
    return true;
}

// Plays the seed from first launch to last route and gives its figures. Faults are recorded by
// fail(), so the breaks below need no result of their own.
Figures SoakRun::run() {
    figures_.runs = 1;
    std::string error;
    // The splash is loaded directly and the loads are counted after it, so the load awaited next
    // is the menu that follows.
    if (!engine_->load_scene_now("splash", &error)) {
        fail(Fault::wrong_state, error);
    } else if (await_load(tail_->scene_loads(), menu_scene, 30.0) &&
               save_holds(0, "after the first launch") && enter_night_from_menu(routes_.front().night)) {
        for (std::size_t index = 0; index < routes_.size(); ++index) {
            if (!play_night(index) || !lead_on())
                break;
            // Leading on is tested after the last route too, but there is no night left to enter.
            if (index + 1 == routes_.size())
                break;
            const int next = routes_[index + 1].night;
            // With routes for 1, 2 and 5, night 2 can follow 1 by the button alone, but if the
            // button then opens 3, night 5 has to be entered through the menu.
            if (in_scene(ward_scene) && engine_->prefs().get_int(game::keys::id_skenario) == next)
                continue;
            // The next route is not the night the lead-on button opened: by the start menu's level field.
            if (in_scene(ward_scene)) {
                // A night just opened may have its controls covered at first, and leaving needs
                // the pause button. The breaks in here end only this wait; the test of `failure_`
                // after it ends the run.
                double waited = 0.0;
                while (!monkey_->within_reach("Button_pause")) {
                    if (waited > 30.0) {
                        fail(Fault::stuck, "no pause button within reach 30 s into the night");
                        break;
                    }
                    if (!frame())
                        break;
                    waited += engine_->time().unscaled_delta();
                }
                const long long loads = tail_->scene_loads();
                if (!failure_.empty() || !monkey_->leave(Monkey::Leave::back_to_menu, error)) {
                    if (failure_.empty())
                        fail(Fault::wrong_state, error);
                    break;
                }
                if (!await_load(loads, menu_scene, 5.0))
                    break;
            }
            // Reached straight away if the lead-on button already went to the menu.
            if (!enter_night_from_menu(next))
                break;
        }
    }
    // A trace that cannot be written is reported but is no fault of the game, so the figures stay
    // as they are.
    if (!engine_->trace().flush())
        std::cerr << "velmora: " << engine_->trace().file_error() << '\n';
    // Filled in after a failure as well, so the seed's line shows how far it got and at what frame
    // rates.
    figures_.frames = engine_->time().frame();
    figures_.lowest_fps = clock_.lowest_rate_drawn();
    figures_.highest_fps = clock_.highest_rate_drawn();
    figures_.shortest_frame = clock_.shortest_frame();
    figures_.longest_frame = clock_.longest_frame();
    return figures_;
}

}  // namespace velmora::app::soak
