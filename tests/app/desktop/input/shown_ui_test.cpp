// What the window draws of the interface's optional parts, as the player's last input decides it:
// the on-screen controls while touch is in use and not for the keys, the mouse or the gamepad (the
// setting may say always or never), the diagnostics when F3 asks for them.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "app/desktop/help_overlay.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/input_window.h"
#include "app/desktop/shown_ui.h"
#include "engine/core/engine.h"
#include "game/frontend/touch_controls_setting.h"

namespace velmora::desktop {
namespace {

// SDL gives a finger's place as fractions of the window from its top left, not in pixels as for
// the mouse: in a 1280 by 720 window this one lands at (256, 576).
SDL_Event finger_down() {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = 0.2f;
    e.tfinger.y = 0.8f;
    return e;
}

// Only the press is sent, with no release after it. The zeroed event leaves the repeat count at 0,
// so it reads as a fresh press and not a held key.
SDL_Event key_down(SDL_Keycode sym, SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event pad_a() {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    e.cbutton.state = SDL_PRESSED;
    return e;
}

SDL_Event free_click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 100;
    e.button.y = 100;
    return e;
}

TEST(ShownUi, TheOnScreenControlsAreDrawnWhileTouchIsInUseAndTheSettingHasTheLastWord) {
    EngineOptions options;
    // The setting and the F3 switch below write to the prefs; in memory, they start unset on each
    // run and leave no stored profile changed.
    options.prefs_in_memory = true;
    Engine engine(options);
    VirtualInputWindow window;
    HelpOverlay help;
    InputMapper mapper(engine, window, help);
    EXPECT_FALSE(shown_ui(engine).touch_controls) << "a desktop starts on its keys and mouse";
    EXPECT_FALSE(shown_ui(engine).diagnostics);

    struct Case {
        const char* what;
        SDL_Event event;
        bool drawn;
    };
    // The order matters, as one engine carries its state from case to case: a finger comes before
    // each other device, so every false is a change from drawn controls and not a leftover.
    const std::vector<Case> cases = {
        {"a finger on the screen", finger_down(), true}, {"a key", key_down(SDLK_w, SDL_SCANCODE_W), false},
        {"a finger again", finger_down(), true},         {"the gamepad's A", pad_a(), false},
        {"a finger again", finger_down(), true},         {"a click of the free mouse", free_click(), false},
    };
    for (const Case& c : cases) {
        mapper.handle(c.event);
        EXPECT_EQ(shown_ui(engine).touch_controls, c.drawn) << "after " << c.what;
    }

    using game::TouchControlsSetting;
    // The last case left the mouse in use, which alone hides the controls, so only the setting can
    // draw them here.
    TouchControlsSetting::write(engine.prefs(), TouchControlsSetting::Mode::always);
    EXPECT_TRUE(shown_ui(engine).touch_controls) << "always, keys or not";
    TouchControlsSetting::write(engine.prefs(), TouchControlsSetting::Mode::never);
    // The finger makes touch the device in use, which would draw the controls if the setting did
    // not overrule it.
    mapper.handle(finger_down());
    EXPECT_FALSE(shown_ui(engine).touch_controls) << "never, touch or not";

    // F3 flips the stored switch, so this single press turns on what was off at the start.
    mapper.handle(key_down(SDLK_F3, SDL_SCANCODE_F3));
    EXPECT_TRUE(shown_ui(engine).diagnostics) << "F3 asks for the diagnostics";
}

}  // namespace
}  // namespace velmora::desktop
