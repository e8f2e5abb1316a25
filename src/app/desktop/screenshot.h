// Reads the back buffer of the current GL context and writes it as a PNG, top row first.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace velmora::desktop {

// Reads the back buffer of the current GL context and writes it as a PNG, top row first.
bool write_screenshot(const std::string& file, glm::ivec2 size, std::string& error);

}  // namespace velmora::desktop
