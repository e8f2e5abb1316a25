#include "app/desktop/surface_textures.h"

#include <iostream>

#include <stb_image.h>

namespace velmora::desktop {
namespace {

GLuint upload(const unsigned char* pixels, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The nearest mip level, filtered within it: most of trilinear's calm for half its lookups.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace

SurfaceTextures::~SurfaceTextures() {
    for (auto& [name, maps] : loaded_) {
        if (maps.colour != plain_.colour)
            glDeleteTextures(1, &maps.colour);
        if (maps.normal != plain_.normal)
            glDeleteTextures(1, &maps.normal);
    }
    if (plain_.colour) {
        glDeleteTextures(1, &plain_.colour);
        glDeleteTextures(1, &plain_.normal);
    }
}

void SurfaceTextures::make_plain() {
    const unsigned char white[4] = {255, 255, 255, 255};
    // Straight out of the surface, roughness 0.7.
    const unsigned char flat[4] = {128, 128, 255, 178};
    plain_.colour = upload(white, 1, 1);
    plain_.normal = upload(flat, 1, 1);
}

GLuint SurfaceTextures::load(const std::filesystem::path& file, GLuint fallback) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        std::cerr << "velmora: cannot read the texture " << file.string() << " (" << stbi_failure_reason()
                  << "); the surface is drawn plain\n";
        return fallback;
    }
    const GLuint texture = upload(pixels, width, height);
    stbi_image_free(pixels);
    return texture;
}

const SurfaceMaps& SurfaceTextures::maps(const std::filesystem::path& content_dir,
                                         const std::string& texture) {
    if (!plain_.colour)
        make_plain();
    if (texture.empty())
        return plain_;
    if (const auto found = loaded_.find(texture); found != loaded_.end())
        return found->second;
    const auto folder = content_dir / "textures";
    SurfaceMaps maps;
    maps.colour = load(folder / (texture + "_colour.png"), plain_.colour);
    maps.normal = load(folder / (texture + "_normal.png"), plain_.normal);
    return loaded_.emplace(texture, maps).first->second;
}

}  // namespace velmora::desktop
