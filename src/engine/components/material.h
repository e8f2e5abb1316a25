// A shared named asset.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace velmora {

// A shared named asset: changing its colour changes it for every renderer that uses it.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    bool transparent = false;
    // The surface's pictures (content/textures/, made by make art) and the metres one repeat of them
    // covers along u and v.
    std::string texture;
    glm::vec2 tile{1.0f};
};

// The scene's materials, read from content/materials.json when the scene loads.
class MaterialLibrary {
public:
    // Returns "" or a message naming the file and the material.
    std::string load_file(const std::filesystem::path& file);
    std::string load_text(const std::string& text, const std::string& file_name);
    // The same from the file's parsed document.
    std::string load_document(const nlohmann::json& root, const std::string& file_name);
    Material* find(const std::string& name) const;
    Material& add(const std::string& name);
    std::size_t size() const { return materials_.size(); }

private:
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
};

}  // namespace velmora
