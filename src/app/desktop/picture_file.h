#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::desktop {

// A picture's pixels as red, green, blue and alpha bytes, rows as the file has them (top first).
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// Reads a picture file (PNG and the other formats the picture reader knows); nullopt when it cannot
// be read, with `why` saying why in a few words, never empty.
std::optional<Picture> read_picture(const std::string& file, std::string& why);

}  // namespace velmora::desktop
