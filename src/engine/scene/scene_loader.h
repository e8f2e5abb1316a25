// Reads a scene file into a new scene (not yet started).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class Engine;
class Scene;

// Reads a scene file into a new scene (not yet started). A bad file is refused with one message naming
// the file, the object and the field; nothing is half-loaded.
std::unique_ptr<Scene> load_scene_file(Engine& engine, const std::filesystem::path& file, std::string& error);
std::unique_ptr<Scene> load_scene_text(Engine& engine, std::string_view text, const std::string& file_name,
                                       std::string& error);

}  // namespace velmora
