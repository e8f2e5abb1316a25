// The one place the picture reader's code is compiled into the program.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "app/desktop/image_loading.h"

namespace velmora::desktop {

// Both pointers may be null. On failure size is left as it was and no texture has been made; on
// success the caller owns the texture.
GLuint load_texture(const std::string& file, std::string* why, glm::ivec2* size) {
    int width = 0, height = 0, channels = 0;
    // This flag is global to stb_image, so it is set before each read.
    stbi_set_flip_vertically_on_load(0);
    // The final 4 asks for four channels whatever the file holds, which is what the GL_RGBA upload
    // below relies on.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        if (why)
            *why = stbi_failure_reason();
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    if (size)
        *size = {width, height};
    return texture;
}

}  // namespace velmora::desktop
