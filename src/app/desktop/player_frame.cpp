// A frame of the window as a player plays it.

#include "app/desktop/player_frame.h"

#include <iostream>
#include <string>

#include <SDL.h>

#include "app/audio/audio_output.h"
#include "app/audio/sound_recording.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/input_mapper.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/shown_ui.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

#ifdef __EMSCRIPTEN__
#include "app/web/browser_report.h"
#endif

namespace velmora::desktop {

// Carries a frame from the window's events through the engine's step to the drawn picture. Events
// are handled first, so the step sees their input, and the sound follows the scene as the step
// left it. A request to close does not stop the reading: the queue is still emptied before false
// is returned.
bool PlayerFrame::read_events() {
    bool open = true;
    had_input_ = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        had_input_ = true;
        if (!input_.handle(event))
            open = false;
    }
    return open;
}

void PlayerFrame::step(double dt) {
    input_.before_frame();
    engine_.step(dt);
    input_.after_frame();
#ifdef __EMSCRIPTEN__
    web::report_frame(engine_);
#endif
    if (sound_ && engine_.scene()) {
        sound_->update(*engine_.scene(), dt);
        if (recording_)
            recording_->add_frame(sound_->device(), dt);
    }
}

void PlayerFrame::draw() {
    const Scene* scene = engine_.scene();
    if (!scene)
        return;
    window_.draw(*scene, engine_.prefs().get_int(game::keys::id_bahasa), shown_ui(engine_));
    // Asked only after drawing, so the request waits while there is no scene and the picture kept
    // is of this frame.
    if (!input_.take_picture_request())
        return;
    // The number goes up before the write, so a failed screenshot-1.png is followed by
    // screenshot-2.png.
    const std::filesystem::path file =
        engine_.prefs().file().parent_path() / ("screenshot-" + std::to_string(++pictures_kept_) + ".png");
    std::string error;
    if (write_screenshot(file.string(), window_.drawable(), error)) {
        engine_.log().write("screenshot " + file.string());
    } else {
        std::cerr << "velmora: " << error << '\n';
    }
}

}  // namespace velmora::desktop
