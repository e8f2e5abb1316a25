#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "app/desktop/gl.h"

namespace velmora::desktop {

// The pictures of one surface: its colour and its normal map with the roughness in alpha.
struct SurfaceMaps {
    GLuint colour = 0;
    GLuint normal = 0;
};

// The surfaces' textures (content/textures/NAME_colour.png and NAME_normal.png, made by make art),
// read the first time a material names them, repeating, with mipmaps so that a floor far off does not
// shimmer. A material without a texture, or whose pictures cannot be read, is drawn with plain white
// and a flat, half-rough normal map, so its own colour alone shows.
class SurfaceTextures {
public:
    SurfaceTextures() = default;
    SurfaceTextures(const SurfaceTextures&) = delete;
    SurfaceTextures& operator=(const SurfaceTextures&) = delete;
    ~SurfaceTextures();

    const SurfaceMaps& maps(const std::filesystem::path& content_dir, const std::string& texture);

private:
    GLuint load(const std::filesystem::path& file, GLuint fallback);
    void make_plain();

    SurfaceMaps plain_;
    std::map<std::string, SurfaceMaps> loaded_;
};

}  // namespace velmora::desktop
