// The one place the picture reader's code is compiled into the program.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "app/desktop/picture_file.h"

namespace velmora::desktop {

std::optional<Picture> read_picture(const std::string& file, std::string& why) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        // The reader leaves its reason empty for some damaged files (it clears it while trying
        // another format).
        const char* reason = stbi_failure_reason();
        why = reason && *reason ? reason : "damaged or not a picture";
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels,
                        pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace velmora::desktop
