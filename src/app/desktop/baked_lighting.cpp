// The static lighting the renderer draws baked surfaces with.

#include "app/desktop/baked_lighting.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/desktop/image_loading.h"
#include "engine/components/lightmap_set.h"

namespace velmora::desktop {
namespace {

// Until the game puts a set in, the ward shows the lighting it starts with.
std::string start_atlas(int index) {
    return "lightmaps/awal/Lightmap-" + std::to_string(index) + "_comp_light.png";
}

}  // namespace

BakedLighting::~BakedLighting() {
    for (auto& [path, texture] : textures_) {
        if (texture)
            glDeleteTextures(1, &texture);
    }
}

const LightmapLayout* BakedLighting::layout(const std::filesystem::path& content_dir) {
    if (layout_read_ && content_dir == content_dir_)
        return layout_ ? &*layout_ : nullptr;
    layout_read_ = true;
    content_dir_ = content_dir;
    layout_.reset();
    const auto file = content_dir / "lightmaps" / "layout.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "velmora: no " << file.string() << ", the ward is lit by its real-time lights alone\n";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    layout_ = LightmapLayout::parse(text.str(), error);
    if (!layout_)
        std::cerr << "velmora: " << file.string() << ": " << error
                  << "; the ward is lit by its real-time lights alone\n";
    return layout_ ? &*layout_ : nullptr;
}

void BakedLighting::forget_missing() {
    if (!layout_)
        layout_read_ = false;
    std::erase_if(textures_, [](const auto& entry) { return entry.second == 0; });
}

GLuint BakedLighting::colour_atlas(const LightmapSettings* settings, int index) {
    if (!settings || settings->serial() == 0)
        return texture(start_atlas(index));
    const auto& set = settings->lightmaps();
    if (index < 0 || static_cast<std::size_t>(index) >= set.size() ||
        set[static_cast<std::size_t>(index)].color.empty())
        return 0;
    return texture(set[static_cast<std::size_t>(index)].color);
}

// A picture is read and uploaded once, the first frame it is drawn with; one that cannot be read is
// remembered as missing, so a broken set costs a line of output and not a read every frame.
GLuint BakedLighting::texture(const std::string& relative_path) {
    const auto found = textures_.find(relative_path);
    if (found != textures_.end())
        return found->second;
    const std::string file = (content_dir_ / relative_path).string();
    // Rows as the file has them, top first: the charts' v counts rows from the top. Bilinear within a
    // chart; its one-texel border keeps the neighbours out.
    std::string why;
    const GLuint texture = load_texture(file, &why);
    if (!texture) {
        std::cerr << "velmora: cannot read the lightmap " << file << " (" << why
                  << "); what it lights keeps the real-time lights\n";
    }
    textures_.emplace(relative_path, texture);
    return texture;
}

}  // namespace velmora::desktop
