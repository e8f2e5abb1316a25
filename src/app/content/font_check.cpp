// The font the interface's text is set in, under the content folder.

#include "app/content/font_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace velmora::app {

// Each step returns its own reason as soon as it fails, so a caller learns of one problem at a
// time, and an empty string means the whole range was drawn.
std::string check_font_file(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        return "FreeType did not start";
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owned_library(library, &FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.string().c_str(), 0, &face))
        return "FreeType cannot read it as a font";
    // Declared after the library's owner so that it is released first: FT_Done_FreeType frees the
    // library's faces too.
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> owned_face(face, &FT_Done_Face);
    if (FT_Set_Pixel_Sizes(face, 0, 28))
        return "FreeType cannot size it";
    for (char32_t code = 0x20; code < 0x7f; ++code) {
        // Index 0 is the missing glyph, which FT_Load_Char could draw without an error.
        if (FT_Get_Char_Index(face, code) == 0)
            return "it has no letter '" + std::string(1, static_cast<char>(code)) + "'";
        if (FT_Load_Char(face, code, FT_LOAD_RENDER))
            return "FreeType cannot draw its letter '" + std::string(1, static_cast<char>(code)) + "'";
    }
    return {};
}

}  // namespace velmora::app
