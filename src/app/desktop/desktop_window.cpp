#include "app/desktop/desktop_window.h"

#include "app/desktop/gl.h"
#include "engine/core/scene.h"

namespace velmora::desktop {

DesktopWindow::Opened DesktopWindow::open(const DesktopOptions& options,
                                          const std::filesystem::path& content_dir, std::string& error) {
    // Touches stay touches and the mouse stays the mouse: each has its own path into the game.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        SDL_Quit();
        return Opened::no_display;
    }
    sdl_started_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return Opened::no_display;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return Opened::failed;
    }
    world_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    if (!world_->init(error) || !ui_->init(content_dir, error))
        return Opened::failed;
    return Opened::yes;
}

DesktopWindow::~DesktopWindow() {
    // The renderers' GL objects go while their context is still current.
    ui_.reset();
    world_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (sdl_started_)
        SDL_Quit();
}

glm::ivec2 DesktopWindow::drawable() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void DesktopWindow::draw(const Scene& scene, int id_bahasa) {
    const glm::ivec2 size = drawable();
    // Behind a full-screen card (the date, a black screen) the world is not drawn at all.
    if (ui_->hides_world(scene, size))
        world_->clear(size);
    else
        world_->draw(scene, size);
    ui_->draw(scene, size);
    if (help_.visible())
        ui_->draw_help(HelpOverlay::title(id_bahasa), HelpOverlay::lines(id_bahasa), size);
}

}  // namespace velmora::desktop
