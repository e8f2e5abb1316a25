// The SDL window with its OpenGL 3.3 context and the renderers that draw a scene into it.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/desktop/desktop_options.h"
#include "app/desktop/drawable_limit.h"
#include "app/desktop/help_overlay.h"
#include "app/desktop/render_scale.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/ui_renderer.h"
#include "app/desktop/world_framebuffer.h"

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
    // the player's language, id_bahasa). The world is drawn at the render scale, the rest at the
    // window's full resolution. A window larger than the driver can draw is not drawn (nor shown by
    // swap()), said once, and asked to shrink within the limit.
    void draw(const Scene& scene, int id_bahasa, const ShownUi& shown);
    // Shows the frame drawn; a frame with the world in it tells the render scale how long it took.
    void swap();
    void set_render_scale(const RenderScale& scale) { render_scale_ = scale; }
    // The player's brightness: the gamma the world's finished picture is raised to the inverse of.
    void set_brightness(float gamma) { brightness_ = gamma; }
    const RenderScale& render_scale() const { return render_scale_; }
    glm::ivec2 drawable() const;
    // Whether the last draw() drew (the window was within what the driver can draw).
    bool frame_drawn() const { return frame_drawn_; }
    SDL_Window* sdl() const { return window_; }
    HelpOverlay& help() { return help_; }

private:
    // True when the window is too large to draw this frame.
    bool held_back(glm::ivec2 size);
    glm::ivec2 window_units(glm::ivec2 pixels) const;
    // Draws the world, and returns how many of the interface's leading layers it drew over it.
    std::size_t draw_world(const Scene& scene, glm::ivec2 size);

    bool sdl_started_ = false;
    DrawableLimit limit_;
    bool said_too_large_ = false;
    bool frame_drawn_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<SceneRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    HelpOverlay help_;
    RenderScale render_scale_ = RenderScale::automatic();
    float brightness_ = 1.0f;
    // The frames drawn with the world, which move the film's grain.
    unsigned film_frame_ = 0;
    std::unique_ptr<WorldFramebuffer> world_target_ = std::make_unique<WorldFramebuffer>();
    bool world_target_failed_ = false;
    // --no-screen-effects turns the camera's screen effects off.
    bool screen_effects_ = true;
    // When the drawing of the frame being drawn began, if its world was drawn.
    std::optional<std::chrono::steady_clock::time_point> world_frame_started_;
};

}  // namespace velmora::desktop
