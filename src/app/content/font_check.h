// The font the interface's text is set in, under the content folder.
#pragma once

#include <filesystem>
#include <string>

namespace velmora::app {

// The font the interface's text is set in, under the content folder.
inline constexpr const char* ui_font_file = "fonts/DejaVuSans.ttf";

// Opens a font file through FreeType as the window does and renders every printable ASCII letter at a
// size the interface uses; "" when all of it works, else what does not.
std::string check_font_file(const std::filesystem::path& file);

}  // namespace velmora::app
