#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/desktop/desktop_options.h"
#include "app/desktop/help_overlay.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/ui_renderer.h"

namespace velmora {
class Scene;
}

namespace velmora::desktop {

// The SDL window with its OpenGL 3.3 context and the renderers that draw a scene into it.
class DesktopWindow {
public:
    enum class Opened { yes, no_display, failed };
    // On anything but `yes` the error says why.
    Opened open(const DesktopOptions& options, const std::filesystem::path& content_dir, std::string& error);
    ~DesktopWindow();

    // Draws the scene (the world unless a full-screen card hides it, the UI and the help overlay in
    // the player's language, id_bahasa).
    void draw(const Scene& scene, int id_bahasa);
    void swap() { SDL_GL_SwapWindow(window_); }
    glm::ivec2 drawable() const;
    SDL_Window* sdl() const { return window_; }
    HelpOverlay& help() { return help_; }

private:
    bool sdl_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<SceneRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    HelpOverlay help_;
};

}  // namespace velmora::desktop
