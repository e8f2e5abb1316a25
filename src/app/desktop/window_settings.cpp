// The player's settings that belong to the window, followed once a frame so that a change on the settings...

#include "app/desktop/window_settings.h"

#include <SDL.h>

#include "app/desktop/desktop_window.h"
#include "app/desktop/render_scale_setting.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/brightness_setting.h"
#include "game/frontend/switch_settings.h"

namespace velmora::desktop {

// Keeps the window and the stored preferences in step, telling which side moved by comparing each
// with its value at the last call. The constructor puts the stored full screen and brightness on
// the window and notes the starting values; follow then needs them as its baseline. stored_full_,
// window_was_full_ and stored_scale_ carry that baseline from call to call.
WindowSettings::WindowSettings(const DesktopOptions& options, DesktopWindow& window, const Prefs& prefs)
    : options_(options), window_(window) {
    stored_full_ = game::setting_on(prefs, game::setting_keys::fullscreen);
    if (stored_full_ && !window_full())
        set_full(true);
    window_was_full_ = window_full();
    stored_scale_ = prefs.get_string(render_scale_key);
    window_.set_brightness(game::BrightnessSetting::gamma(prefs));
}

bool WindowSettings::window_full() const {
    return (SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowSettings::set_full(bool full) {
    SDL_SetWindowFullscreen(window_.sdl(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowSettings::follow(Prefs& prefs) {
    const bool stored_full = game::setting_on(prefs, game::setting_keys::fullscreen);
    // The stored setting is looked at first, so it wins when both sides changed since the last
    // call.
    if (stored_full != stored_full_) {
        stored_full_ = stored_full;
        if (stored_full != window_full())
            set_full(stored_full);
    } else if (window_full() != window_was_full_ && window_full() != stored_full) {
        // Changed at the window: kept, as the panel's switch would have.
        stored_full_ = window_full();
        prefs.set_int(game::setting_keys::fullscreen, stored_full_ ? 1 : 0);
    }
    // Read again after any switch above, so a change made here is not taken next time for one made
    // at the window.
    window_was_full_ = window_full();

    if (!options_.render_scale) {
        const std::string scale = prefs.get_string(render_scale_key);
        if (scale != stored_scale_) {
            stored_scale_ = scale;
            window_.set_render_scale(chosen_render_scale(options_, prefs));
        }
    }
    window_.set_brightness(game::BrightnessSetting::gamma(prefs));
}

}  // namespace velmora::desktop
