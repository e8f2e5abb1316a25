// Reads a picture file and uploads it as an RGBA texture with bilinear filtering, clamped at its edges.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "app/desktop/gl.h"

namespace velmora::desktop {

// Reads a picture file and uploads it as an RGBA texture with bilinear filtering, clamped at its
// edges, rows as the file has them (top first), and leaves it bound; `size` gets its width and
// height. 0 when the file cannot be read; `why` then says so.
GLuint load_texture(const std::string& file, std::string* why = nullptr, glm::ivec2* size = nullptr);

}  // namespace velmora::desktop
