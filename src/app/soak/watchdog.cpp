// Watches the ward for a soft-lock.

#include "app/soak/watchdog.h"

#include <cstdio>

#include "app/soak/trace_tail.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/player/CharacterControl.h"

namespace velmora::app::soak {
namespace {

// What, while it shows, will still move the night on by itself or by a press.
constexpr const char* pending_on_screen[] = {
    "Panel_game_pause",     // the pause panel
    "text_to_back_menu",    // the end screen's lead-on button
    "bg_hitam_tanggal",     // the date card and the lift's scenes
    "Panel_bg_text_proses"  // a progress caption
};

}  // namespace

bool Watchdog::in_ward() const {
    return engine_.scene() && engine_.scene()->name() == "Scene_fps_fix";
}

bool Watchdog::shown(const char* name) const {
    GameObject* object = engine_.scene()->find(name);
    return object && object->active_in_hierarchy();
}

bool Watchdog::held_with_nothing_pending() const {
    if (!in_ward())
        return false;
    const bool held = !game::CharacterControl::canMove || !shown("jsContainer");
    if (!held)
        return false;
    for (const char* name : pending_on_screen) {
        if (shown(name))
            return false;
    }
    // A conversation goes on while a button leads on or its text still moves; an open box with
    // neither waits for nothing.
    if (shown("Panel_bg_dialog")) {
        const bool way_on = shown("Button_next_dialog") || shown("Button_skip_dialog");
        const bool moving = engine_.time().time() - tail_.dialogue_text_changed_at() < limit_seconds;
        if (way_on || moving)
            return false;
    }
    return true;
}

std::optional<std::string> Watchdog::observe() {
    // Only a hold watched frame after frame counts: the route's own steps run frames the dog does
    // not see (a step that gets nowhere is looked at when it gives up).
    const std::int64_t frame = engine_.time().frame();
    if (tail_.scene_loads() != scene_loads_ || frame != last_frame_ + 1) {
        scene_loads_ = tail_.scene_loads();
        held_since_ = -1.0;
        frozen_frames_ = 0;
    }
    last_frame_ = frame;
    // A frozen game time with no pause panel to give it back stops every wait of the night.
    if (in_ward() && engine_.time_scale() == 0.0 && !shown("Panel_game_pause")) {
        if (++frozen_frames_ > frozen_frame_limit)
            return report("the game's time is frozen with no pause panel to resume it");
    } else {
        frozen_frames_ = 0;
    }
    if (!held_with_nothing_pending()) {
        held_since_ = -1.0;
        return std::nullopt;
    }
    const double now = engine_.time().time();
    if (held_since_ < 0)
        held_since_ = now;
    if (now - held_since_ < limit_seconds)
        return std::nullopt;
    char what[96];
    std::snprintf(what, sizeof what, "the nurse has been held for %.1f s with nothing pending",
                  now - held_since_);
    return report(what);
}

std::string Watchdog::report(const std::string& what) const {
    char head[160];
    std::snprintf(head, sizeof head, "soft-lock at scene time %.3f (frame %lld): ", engine_.time().time(),
                  static_cast<long long>(engine_.time().frame()));
    return head + what + " (canMove " + (game::CharacterControl::canMove ? "true" : "false") +
           "); the trace's last events:\n" + tail_.text();
}

}  // namespace velmora::app::soak
