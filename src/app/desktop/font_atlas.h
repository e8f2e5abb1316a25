// Glyphs rendered by FreeType at the pixel sizes the screen asks for.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace velmora::desktop {

struct Glyph {
    glm::vec2 uv_min{0.0f}, uv_max{0.0f};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  // from the pen to the bitmap's top left, y up
    float advance = 0.0f;
};

// Glyphs rendered by FreeType at the pixel sizes the screen asks for, packed in shelves into one
// single-channel texture. A full atlas is cleared and refilled, so any number of sizes fits.
class FontAtlas {
public:
    bool load(const std::filesystem::path& font_file, std::string& error);
    ~FontAtlas();
    const Glyph& glyph(char32_t code, int pixel_size);
    float line_height(int pixel_size);
    float ascender(int pixel_size);
    GLuint texture() const { return texture_; }

private:
    void clear();
    void set_size(int pixel_size);

    // A megabyte: the interface's sizes of the game's letters fit many times over (a 60-pixel line holds
    // about 400 glyphs), and a full one is refilled.
    static constexpr int atlas_size = 1024;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    GLuint texture_ = 0;
    int current_size_ = 0;
    glm::ivec2 pen_{1, 1};
    int shelf_height_ = 0;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
};

}  // namespace velmora::desktop
