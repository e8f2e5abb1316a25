// What the input mapper needs of the window it reads.

#include "app/desktop/input_window.h"

namespace velmora::desktop {

// Answers the input mapper from an SDL window, asking SDL afresh on every call and keeping no
// sizes or modes of its own.
glm::ivec2 SdlInputWindow::size() const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlInputWindow::drawable() const {
    glm::ivec2 size(1);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

bool SdlInputWindow::hold_mouse(bool hold) {
    const bool done = SDL_SetRelativeMouseMode(hold ? SDL_TRUE : SDL_FALSE) == 0;
    // Letting go gives false whatever SDL answers; holding gives true only when SDL accepted it.
    return hold && done;
}

void SdlInputWindow::toggle_fullscreen() {
    // SDL's desktop full screen flag contains the plain full screen bit, so either kind counts as
    // full here.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace velmora::desktop
