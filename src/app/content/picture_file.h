// A picture read from a file of the content folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

// A picture read from a file of the content folder: 8-bit RGBA, rows as the file has them (top first).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Reads a PNG (or another format the picture reader knows); nothing when it cannot, with `why` saying
// why in a few words, never empty. The window and the content check read pictures this way.
std::optional<Picture> read_picture(const std::filesystem::path& file, std::string& why);

}  // namespace velmora::app
