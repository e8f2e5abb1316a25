#pragma once

#include <string>

#include "app/desktop/gl.h"

namespace velmora::desktop {

// Reads a picture file and uploads it as an RGBA texture with bilinear filtering, clamped at its
// edges, rows as the file has them (top first). 0 when the file cannot be read; `why` then says so.
GLuint load_texture(const std::string& file, std::string* why = nullptr);

}  // namespace velmora::desktop
