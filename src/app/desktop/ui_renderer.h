// Draws the scene's canvases over the world in sort order.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/font_atlas.h"
#include "app/desktop/gl.h"
#include "app/desktop/help_overlay.h"
#include "app/desktop/shown_ui.h"
#include "engine/ui/rect_transform.h"

namespace velmora {
class GameObject;
class Scene;
class Text;
struct ScreenRect;
}  // namespace velmora

namespace velmora::desktop {

// Draws the scene's canvases over the world in sort order: images and panels as tinted quads
// (buttons tinted by their state), sprites from the content folder, sliders, input fields and
// rich text through FreeType at the screen's pixel size.
class UiRenderer {
public:
    bool init(const std::filesystem::path& content_dir, std::string& error);
    ~UiRenderer();
    // A full-screen layer at the bottom of the interface: a flat colour, or a picture (`texture`).
    struct WorldLayer {
        glm::vec4 colour;
        GLuint texture = 0;
    };
    // Draws the interface, leaving out its first `layers_drawn` quads: the leading layers already
    // drawn over the world.
    void draw(const Scene& scene, glm::ivec2 viewport, std::size_t layers_drawn = 0);
    // What of the optional parts (touch controls, diagnostics) the frames draw from now on.
    void set_shown(const ShownUi& shown) { shown_ = shown; }
    // The full-screen layers the interface begins with, before any other quad of it (the red, black,
    // grey and yellow-noise overlays, the glitch pictures), as long as each is a flat colour or a
    // picture no larger than `world_size`. Blended over the world before it is stretched to the
    // window they give the same pixels as blended after (a small picture is magnified either way),
    // over a fraction of them.
    const std::vector<WorldLayer>& world_layers(const Scene& scene, glm::ivec2 viewport,
                                                glm::ivec2 world_size);
    // Blends the layers over the whole of the bound framebuffer, `viewport` pixels in size.
    void draw_world_layers(const std::vector<WorldLayer>& layers, glm::ivec2 viewport);
    // The key-and-button help: a panel in the middle of the screen over everything else.
    void draw_help(const std::string& title, const std::vector<HelpOverlay::Line>& lines,
                   glm::ivec2 viewport);
    // Whether a fully opaque panel covers the whole screen, so the world behind needs no drawing.
    bool hides_world(const Scene& scene, glm::ivec2 viewport) const;

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // Each kind of quad has a shader of its own, so a flat panel costs no texture reads.
    enum Mode { flat, picture, glyphs, mode_count };
    void draw_object(const GameObject& object, float scale, float opacity);
    bool shown(ShownFor who) const;
    bool covers(const GameObject& object, glm::ivec2 viewport, float opacity) const;
    void draw_text(const Text& text, const ScreenRect& rect, float scale, float opacity);
    void draw_string(const std::string& text, bool rich, glm::vec4 color, float size,
                     const std::string& align, const std::string& valign, const ScreenRect& rect, float scale,
                     float opacity);
    void quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, Mode mode, glm::vec2 uv_min = {0, 0},
              glm::vec2 uv_max = {1, 1});
    void use_sprite(GLuint texture);
    GLuint sprite(const std::string& name);
    void flush();
    void begin(glm::ivec2 viewport);
    void draw_canvases(const Scene& scene);

    std::filesystem::path content_dir_;
    FontAtlas font_;
    GLuint programs_[mode_count] = {};
    GLint projection_at_[mode_count] = {};
    glm::mat4 projection_{0.0f};
    GLuint vao_ = 0, vbo_ = 0;
    GLuint white_ = 0, bound_sprite_ = 0;
    Mode batch_mode_ = flat;
    double now_ = 0.0;
    std::map<std::string, GLuint> sprites_;
    std::vector<Vertex> batch_;
    // While the leading layers are being found the traversal records instead of drawing, and stops
    // at the first quad that is not one.
    bool finding_layers_ = false, still_leading_ = false;
    glm::vec2 viewport_size_{0.0f};
    glm::ivec2 world_size_{0};
    GLuint finding_sprite_ = 0;
    std::vector<WorldLayer> layers_;
    std::size_t quads_to_skip_ = 0;
    std::map<GLuint, glm::ivec2> sprite_sizes_;
    ShownUi shown_;
};

}  // namespace velmora::desktop
