// The one place the picture reader's code is compiled into the program.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <memory>

#include "app/content/picture_file.h"

namespace velmora::app {

std::optional<Picture> read_picture(const std::filesystem::path& file, std::string& why) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
        stbi_load(file.string().c_str(), &width, &height, &channels, 4), &stbi_image_free);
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
    picture.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return picture;
}

}  // namespace velmora::app
