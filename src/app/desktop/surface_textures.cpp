// The surfaces' textures (content/textures/NAME_colour.png and NAME_normal.png, made by make art).

#include "app/desktop/surface_textures.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <thread>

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

// A picture read from its file: its pixels as RGBA, or why it could not be read.
struct Decoded {
    std::filesystem::path file;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    int width = 0, height = 0;
    std::string failure;
};

void decode(Decoded& picture) {
    int channels = 0;
    picture.pixels.reset(
        stbi_load(picture.file.string().c_str(), &picture.width, &picture.height, &channels, 4));
    if (!picture.pixels)
        picture.failure = stbi_failure_reason();
}

// Decodes every picture, side by side on up to `most_threads` threads (the calling one among them).
void decode_all(std::vector<Decoded>& pictures, unsigned most_threads) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++)
            decode(pictures[i]);
    };
    const auto helpers = std::min<std::size_t>(pictures.size(), most_threads) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (auto& thread : threads)
        thread.join();
}

// The picture's texture, or `fallback` (with a line saying why) when it could not be read.
GLuint upload_or(const Decoded& picture, GLuint fallback) {
    if (!picture.pixels) {
        std::cerr << "velmora: cannot read the texture " << picture.file.string() << " (" << picture.failure
                  << "); the surface is drawn plain\n";
        return fallback;
    }
    return upload(picture.pixels.get(), picture.width, picture.height);
}

// Enough to decode a room's pictures together without crowding the machine.
constexpr unsigned most_decoding_threads = 4;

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

void SurfaceTextures::forget_missing() {
    std::erase_if(loaded_, [&](const auto& entry) {
        const SurfaceMaps& maps = entry.second;
        if (maps.colour != plain_.colour && maps.normal != plain_.normal)
            return false;
        if (maps.colour != plain_.colour)
            glDeleteTextures(1, &maps.colour);
        if (maps.normal != plain_.normal)
            glDeleteTextures(1, &maps.normal);
        return true;
    });
}

const SurfaceMaps& SurfaceTextures::maps(const std::filesystem::path& content_dir,
                                         const std::string& texture) {
    if (!plain_.colour)
        make_plain();
    if (texture.empty())
        return plain_;
    if (const auto found = loaded_.find(texture); found == loaded_.end())
        read_all(content_dir, {texture});
    return loaded_.at(texture);
}

void SurfaceTextures::read_all(const std::filesystem::path& content_dir,
                               const std::vector<std::string>& textures) {
    if (!plain_.colour)
        make_plain();
    std::vector<std::string> missing;
    for (const auto& texture : textures) {
        if (!has(texture) && std::find(missing.begin(), missing.end(), texture) == missing.end())
            missing.push_back(texture);
    }
    if (missing.empty())
        return;
    // Each texture's colour picture, then its normal map.
    std::vector<Decoded> pictures(missing.size() * 2);
    const auto folder = content_dir / "textures";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        pictures[2 * i].file = folder / (missing[i] + "_colour.png");
        pictures[2 * i + 1].file = folder / (missing[i] + "_normal.png");
    }
    stbi_set_flip_vertically_on_load(0);
    decode_all(pictures, std::clamp(std::thread::hardware_concurrency(), 1u, most_decoding_threads));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        loaded_.emplace(missing[i], SurfaceMaps{upload_or(pictures[2 * i], plain_.colour),
                                                upload_or(pictures[2 * i + 1], plain_.normal)});
    }
}

}  // namespace velmora::desktop
