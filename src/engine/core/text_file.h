// The whole of a content file as text.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// The whole of a content file as text. On failure returns "" and sets error to "<path>: cannot be read".
std::string read_text_file(const std::filesystem::path& file, std::string& error);

}  // namespace velmora
