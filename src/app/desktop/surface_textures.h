// The surfaces' textures (content/textures/NAME_colour.png and NAME_normal.png, made by make art).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
    // Reads every one of `textures` not read yet, their pictures decoded side by side on a few
    // threads (a frame that meets a room's surfaces for the first time, the splash's above all, waits
    // for the slowest picture rather than for them all in a row); uploaded here, on the GL thread.
    void read_all(const std::filesystem::path& content_dir, const std::vector<std::string>& textures);
    bool has(const std::string& texture) const { return texture.empty() || loaded_.count(texture) != 0; }
    // Lets the pictures that could not be read be tried again (see ModelLibrary::forget_missing).
    void forget_missing();

private:
    void make_plain();

    SurfaceMaps plain_;
    std::map<std::string, SurfaceMaps> loaded_;
};

}  // namespace velmora::desktop
