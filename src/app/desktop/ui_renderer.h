#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/font_atlas.h"
#include "app/desktop/gl.h"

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
    void draw(const Scene& scene, glm::ivec2 viewport);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        float mode;  // 0 flat colour, 1 sprite, 2 glyph coverage
    };
    void draw_object(const GameObject& object, float scale);
    void draw_text(const Text& text, const ScreenRect& rect, float scale);
    void draw_string(const std::string& text, bool rich, glm::vec4 color, float size,
                     const std::string& align, const std::string& valign, const ScreenRect& rect,
                     float scale);
    void quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, float mode, glm::vec2 uv_min = {0, 0},
              glm::vec2 uv_max = {1, 1});
    void use_sprite(GLuint texture);
    GLuint sprite(const std::string& name);
    void flush();

    std::filesystem::path content_dir_;
    FontAtlas font_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLuint white_ = 0, bound_sprite_ = 0;
    std::map<std::string, GLuint> sprites_;
    std::vector<Vertex> batch_;
};

}  // namespace velmora::desktop
