// Writes the glitch overlay's pictures under content/sprites/: torn bands of shifted colour for the
// laugh's glitch and grey ones for the flashback. The ward's lightmaps are baked by
// Cycles in tools/art/stage_lightmaps.py (`make lightmaps`).
//
//   g++ -std=c++20 -O2 tools/sprites/make_glitch_pictures.cpp -o /tmp/make_glitch_pictures &&
//   /tmp/make_glitch_pictures content
//
// The output is deterministic; running it again leaves the files as they are.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool tulis(const std::filesystem::path& file, const std::vector<unsigned char>& pixels, int width, int height,
           int channels) {
    if (stbi_write_png(file.string().c_str(), width, height, channels, pixels.data(), width * channels) ==
        0) {
        std::fprintf(stderr, "make_glitch_pictures: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// Glitch pictures: torn horizontal bands of shifted colour on a clear ground, from a fixed-seed generator.
constexpr int lebar_glitch = 128;
constexpr int tinggi_glitch = 72;

bool tulis_glitch(const std::filesystem::path& file, unsigned seed, bool abu) {
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<unsigned char> rgba(lebar_glitch * tinggi_glitch * 4, 0);
    for (int y = 0; y < tinggi_glitch;) {
        const int band = 1 + static_cast<int>(next() % 6);
        const bool ada = next() % 3 != 0;
        const int shift = static_cast<int>(next() % 24) - 12;
        const unsigned char r = static_cast<unsigned char>(abu ? 180 : 120 + next() % 136);
        const unsigned char g = static_cast<unsigned char>(abu ? 180 : next() % 90);
        const unsigned char b = static_cast<unsigned char>(abu ? 185 : 100 + next() % 156);
        for (int row = y; row < y + band && row < tinggi_glitch; ++row) {
            for (int x = 0; x < lebar_glitch; ++x) {
                if (!ada || (x + shift + lebar_glitch) % 17 < 3)
                    continue;
                const int i = (row * lebar_glitch + x) * 4;
                const unsigned grain = next() % 60;
                rgba[i + 0] = static_cast<unsigned char>(r > grain ? r - grain : 0);
                rgba[i + 1] = g;
                rgba[i + 2] = b;
                rgba[i + 3] = static_cast<unsigned char>(150 + next() % 106);
            }
        }
        y += band;
    }
    return tulis(file, rgba, lebar_glitch, tinggi_glitch, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_glitch_pictures CONTENT_DIR\n");
        return 2;
    }
    const std::filesystem::path sprites = std::filesystem::path(argv[1]) / "sprites";
    std::filesystem::create_directories(sprites);
    for (unsigned i = 1; i <= 4; ++i) {
        if (!tulis_glitch(sprites / ("glitch_ketawa_" + std::to_string(i) + ".png"), 17u * i, false))
            return 1;
    }
    for (unsigned i = 1; i <= 3; ++i) {
        if (!tulis_glitch(sprites / ("glitch_flashback_" + std::to_string(i) + ".png"), 101u * i, true))
            return 1;
    }
    return 0;
}
