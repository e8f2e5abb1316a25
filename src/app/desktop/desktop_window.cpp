// The SDL window with its OpenGL 3.3 context and the renderers that draw a scene into it.

#include "app/desktop/desktop_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "app/desktop/gl.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

#ifdef __EMSCRIPTEN__
#include "app/web/browser_frame.h"
#endif

namespace velmora::desktop {
namespace {

bool shows_nothing(const char* driver) {
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER (one name, or several apart by commas) names the driver.
bool asked_for_by_name(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!driver || !asked)
        return false;
    std::string names = asked;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        if (SDL_strcasecmp(names.substr(start, comma - start).c_str(), driver) == 0)
            return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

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
    // With no display SDL falls back to drivers that show nothing; a window there would play to nobody.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (shows_nothing(driver) && !asked_for_by_name(driver)) {
        error = std::string("no display (only SDL's ") + driver + " video driver, which shows nothing)";
        SDL_Quit();
        return Opened::no_display;
    }
    sdl_started_ = true;
    screen_effects_ = options.screen_effects;
#ifdef __EMSCRIPTEN__
    // WebGL 2, the browser's OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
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
    GLint viewport[2] = {0, 0}, texture = 0, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    limit_ =
        DrawableLimit(viewport[0], viewport[1], texture, renderbuffer, std::getenv("VELMORA_MAX_DRAWABLE"));
    // The window manager keeps the window within it; held_back() deals with a window that is not.
    const glm::ivec2 largest = window_units(glm::ivec2(limit_.largest()));
    SDL_SetWindowMaximumSize(window_, largest.x, largest.y);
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
    world_target_.reset();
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

glm::ivec2 DesktopWindow::window_units(glm::ivec2 pixels) const {
    glm::ivec2 window(0);
    SDL_GetWindowSize(window_, &window.x, &window.y);
    const glm::ivec2 drawn = drawable();
    if (window.x <= 0 || window.y <= 0 || drawn.x <= 0 || drawn.y <= 0)
        return pixels;
    // A high-density screen has more pixels than window units.
    return glm::max(glm::ivec2(1), pixels * window / drawn);
}

bool DesktopWindow::held_back(glm::ivec2 size) {
    if (limit_.fits(size))
        return false;
    if (!said_too_large_) {
        said_too_large_ = true;
        std::cerr << "velmora: the window is " << size.x << "x" << size.y
                  << " pixels, more than the graphics driver can draw (" << limit_.largest() << " at most"
                  << " on a side); it is not drawn until it is within that, and is asked to shrink\n";
    }
    const glm::ivec2 within = window_units(limit_.fitted(size));
    SDL_SetWindowSize(window_, within.x, within.y);
    return true;
}

void DesktopWindow::draw(const Scene& scene, int id_bahasa, const ShownUi& shown) {
    const glm::ivec2 size = drawable();
    ui_->set_shown(shown);
    world_frame_started_.reset();
    frame_drawn_ = !held_back(size);
    if (!frame_drawn_)
        return;
    // Behind a full-screen card (the date, a black screen) the world is not drawn at all.
    std::size_t layers_drawn = 0;
    if (ui_->hides_world(scene, size)) {
        world_->clear(size);
    } else {
        world_frame_started_ = std::chrono::steady_clock::now();
        layers_drawn = draw_world(scene, size);
    }
    ui_->draw(scene, size, layers_drawn);
    if (help_.visible())
        ui_->draw_help(HelpOverlay::title(id_bahasa), HelpOverlay::lines(id_bahasa), size);
}

std::size_t DesktopWindow::draw_world(const Scene& scene, glm::ivec2 size) {
    const float scale = render_scale_.scale();
    const glm::ivec2 scaled(std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) * scale))),
                            std::max(1, static_cast<int>(std::lround(static_cast<float>(size.y) * scale))));
    ScreenEffects effects = screen_effects_ ? screen_effects_of(scene) : ScreenEffects{};
    effects.gamma = brightness_;
    effects.film = film_of(scene.engine().prefs());
    effects.frame = ++film_frame_;
    // The screen effects read the world's frame back, so with one on the world goes offscreen even at
    // the window's own resolution; with none the frame costs nothing extra.
    if ((scaled == size && !effects.any()) || world_target_failed_) {
        world_->draw(scene, size);
        return 0;
    }
    if (!world_target_->bind(scaled)) {
        std::cerr << "velmora: no offscreen framebuffer, the world is drawn at the window's resolution\n";
        world_target_failed_ = true;
        world_->draw(scene, size);
        return 0;
    }
    world_->draw(scene, scaled);
    // The interface's leading full-screen layers go over the small world picture instead of the whole
    // window.
    const auto& layers = ui_->world_layers(scene, size, scaled);
    std::function<void(glm::ivec2)> over_world;
    if (!layers.empty())
        over_world = [&](glm::ivec2 world) {
            ui_->draw_world_layers(layers, world);
        };
    return world_target_->present(size, effects, over_world) ? layers.size() : 0;
}

void DesktopWindow::swap() {
    // A window too large to draw is not shown either: showing it is what breaks. It may have grown
    // since its frame was drawn: the events are read first, so its size is the latest known (the
    // frame loop still gets them in order).
    SDL_PumpEvents();
    if (!frame_drawn_ || held_back(drawable()))
        return;
    // The automatic render scale needs the time the frame took to draw, not the wait for the display:
    // the frame is finished before it is shown, so that waiting on vsync never counts as slowness.
    if (world_frame_started_ && render_scale_.is_automatic()) {
#ifdef __EMSCRIPTEN__
        // WebGL's finish may return before the drawing is done; reading a pixel back waits for it.
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
#else
        glFinish();
#endif
        render_scale_.frame_drawn(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                            *world_frame_started_)
                                      .count());
    }
    world_frame_started_.reset();
    SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
    // The browser shows the frame once the page's script gives it its turn.
    web::wait_for_next_frame();
#endif
}

}  // namespace velmora::desktop
