// Glyphs rendered by FreeType at the pixel sizes the screen asks for.

#include "app/desktop/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace velmora::desktop {

// Loads one FreeType face and keeps its characters as rectangles of one shared GL texture,
// rasterising a character when it is first asked for at a size. load() comes first, with a GL
// context current, since the other methods use the face and texture it makes. A lookup tries the
// glyph map, then FreeType and the shelf packer; when the texture has no room, map, pen and shelf
// height are reset together and packing starts over.
bool FontAtlas::load(const std::filesystem::path& font_file, std::string& error) {
    if (FT_Init_FreeType(&library_)) {
        error = "FreeType did not start";
        return false;
    }
    if (FT_New_Face(library_, font_file.string().c_str(), 0, &face_)) {
        error = "cannot read the font " + font_file.string();
        return false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> empty(static_cast<std::size_t>(atlas_size) * atlas_size, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_size, atlas_size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

FontAtlas::~FontAtlas() {
    if (texture_)
        glDeleteTextures(1, &texture_);
    // The library frees its remaining faces when it closes, so the face has to go before it.
    if (face_)
        FT_Done_Face(face_);
    if (library_)
        FT_Done_FreeType(library_);
}

void FontAtlas::set_size(int pixel_size) {
    if (current_size_ != pixel_size) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size));
        current_size_ = pixel_size;
    }
}

float FontAtlas::line_height(int pixel_size) {
    set_size(pixel_size);
    return static_cast<float>(face_->size->metrics.height) / 64.0f;
}

float FontAtlas::ascender(int pixel_size) {
    set_size(pixel_size);
    return static_cast<float>(face_->size->metrics.ascender) / 64.0f;
}

void FontAtlas::clear() {
    glyphs_.clear();
    pen_ = {1, 1};
    shelf_height_ = 0;
}

// The reference points into the map and lasts until the atlas is cleared, which a later call for a
// new glyph can do.
const Glyph& FontAtlas::glyph(char32_t code, int pixel_size) {
    const auto key = std::make_pair(pixel_size, code);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    set_size(pixel_size);
    Glyph glyph;
    // A glyph that fails to load is still cached, with no size or advance, so it is not retried on
    // the next call.
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face_->glyph;
        const int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        glyph.size = {w, h};
        if (w > 0 && h > 0 && w < atlas_size && h < atlas_size) {
            // With the pen at 1000, a glyph 30 wide gives 1031, past 1024, so it starts a new
            // shelf one texel below the tallest glyph of this one.
            if (pen_.x + w + 1 >= atlas_size) {
                pen_ = {1, pen_.y + shelf_height_ + 1};
                shelf_height_ = 0;
            }
            if (pen_.y + h + 1 >= atlas_size) {
                clear();
                return this->glyph(code, pixel_size);
            }
            glBindTexture(GL_TEXTURE_2D, texture_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Rows lie pitch bytes apart, which can be more than the width. It is set back to 0
            // below because later uploads would inherit it.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, slot->bitmap.pitch);
            glTexSubImage2D(GL_TEXTURE_2D, 0, pen_.x, pen_.y, w, h, GL_RED, GL_UNSIGNED_BYTE,
                            slot->bitmap.buffer);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glyph.uv_min = glm::vec2(pen_) / static_cast<float>(atlas_size);
            glyph.uv_max = glm::vec2(pen_ + glm::ivec2(w, h)) / static_cast<float>(atlas_size);
            pen_.x += w + 1;
            shelf_height_ = std::max(shelf_height_, h);
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace velmora::desktop
