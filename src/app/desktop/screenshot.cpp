// Reads the back buffer of the current GL context and writes it as a PNG, top row first.

#include "app/desktop/screenshot.h"

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "app/desktop/gl.h"
#include "engine/core/file_replace.h"

namespace velmora::desktop {

bool write_screenshot(const std::string& file, glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "the window has no area to take a picture of";
        return false;
    }
    const auto row = static_cast<std::size_t>(size.x) * 3;
    const auto pixel_count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // Read as RGBA, the one format every GL (and OpenGL ES, the browser's WebGL 2) reads back, then
    // drop the alpha, which a browser's canvas need not hold at full.
    std::vector<unsigned char> rgba(pixel_count * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(size.y));
    for (std::size_t i = 0; i < pixel_count; ++i)
        std::copy_n(&rgba[i * 4], 3, &pixels[i * 3]);
    // GL's rows run bottom up; a picture file's top down.
    stbi_flip_vertically_on_write(1);
    // Made whole in memory, then written so that a full disk leaves no cut-off picture.
    std::string png;
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(length));
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 3, pixels.data(), static_cast<int>(row))) {
        error = "cannot make the picture " + file;
        return false;
    }
    if (const auto failure = save_output_file(file, png)) {
        error = "cannot write the picture: " + *failure;
        return false;
    }
    return true;
}

}  // namespace velmora::desktop
