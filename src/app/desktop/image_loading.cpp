// Reads a picture file and uploads it as an RGBA texture with bilinear filtering, clamped at its edges.

#include "app/desktop/image_loading.h"

#include "app/content/picture_file.h"

namespace velmora::desktop {

// Decodes the file first and makes a GL texture only once that has worked, so a failure leaves no
// texture behind. The caller owns the name returned, and a GL context must be current.
GLuint load_texture(const std::string& file, std::string* why, glm::ivec2* size) {
    std::string problem;
    const auto picture = app::read_picture(file, problem);
    if (!picture) {
        if (why)
            *why = problem;
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are read as tightly packed; the setting stays in the context for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->rgba.data());
    // No mipmaps are made, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (size)
        *size = {picture->width, picture->height};
    return texture;
}

}  // namespace velmora::desktop
