// Writes the ward's lightmap textures, one folder per light combination, under content/lightmaps/, and
// the glitch overlay's pictures under content/sprites/. Until the real bake lands the lightmaps are small
// flat maps: each colour map is tinted by which rooms of its combination are lit, each direction map
// points straight down. Names follow the bake's rule: "dir" for a direction map, "light" for a colour map.
//
//   g++ -std=c++20 -O2 tools/lightmaps/make_lightmaps.cpp -o /tmp/make_lightmaps && /tmp/make_lightmaps
//   content
//
// The output is deterministic; running it again leaves the files as they are.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ukuran = 16;
// How many lightmaps each combination's bake gives.
constexpr int jumlah_peta = 2;

struct Kombinasi {
    const char* folder;
    bool lobby;
    bool kosong;
    bool kamar_mandi;
};

// A room a combination's name does not speak of is drawn as the ward starts: the lobby lit, the empty
// room dark.
constexpr std::array<Kombinasi, 8> kombinasi{{
    {"lobby_mati_kamar_mandi_mati", false, false, false},
    {"lobby_mati_kamar_mandi_hidup", false, false, true},
    {"kosong_hidup_kamar_mandi_mati", true, true, false},
    {"kosong_hidup_kamar_mandi_hidup", true, true, true},
    {"kosong_mati_kamar_mandi_mati", true, false, false},
    {"kosong_mati_kamar_mandi_hidup", true, false, true},
    {"kamar_kosong_nyala_mandi_nyala", true, true, true},
    {"kamar_kosong_nyala_mandi_mati", true, true, false},
}};

bool tulis(const std::filesystem::path& file, const std::vector<unsigned char>& pixels, int width = ukuran,
           int height = ukuran, int channels = 3) {
    if (stbi_write_png(file.string().c_str(), width, height, channels, pixels.data(), width * channels) ==
        0) {
        std::fprintf(stderr, "make_lightmaps: cannot write %s\n", file.string().c_str());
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
        std::fprintf(stderr, "usage: make_lightmaps CONTENT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "lightmaps";
    for (const auto& k : kombinasi) {
        const auto folder = root / k.folder;
        std::filesystem::create_directories(folder);
        for (int peta = 0; peta < jumlah_peta; ++peta) {
            std::vector<unsigned char> warna(ukuran * ukuran * 3);
            std::vector<unsigned char> arah(ukuran * ukuran * 3);
            for (int y = 0; y < ukuran; ++y) {
                for (int x = 0; x < ukuran; ++x) {
                    const int i = (y * ukuran + x) * 3;
                    // The lobby lights the left half, the empty room the top right, the bathroom the
                    // bottom right of each map; an unlit room keeps only the night's faint blue.
                    const bool terang =
                        x < ukuran / 2 ? k.lobby : (y < ukuran / 2 ? k.kosong : k.kamar_mandi);
                    warna[i + 0] = terang ? 235 : 18;
                    warna[i + 1] = terang ? 228 : 22;
                    warna[i + 2] = terang ? 205 : 40;
                    arah[i + 0] = 128;
                    arah[i + 1] = 255;
                    arah[i + 2] = 128;
                }
            }
            const std::string nomor = "Lightmap-" + std::to_string(peta);
            if (!tulis(folder / (nomor + "_comp_light.png"), warna) ||
                !tulis(folder / (nomor + "_comp_dir.png"), arah))
                return 1;
        }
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
