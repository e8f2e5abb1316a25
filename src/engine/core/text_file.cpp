// The whole of a content file as text.

#include "engine/core/text_file.h"

#include <fstream>
#include <sstream>

namespace velmora {

std::string read_text_file(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace velmora
