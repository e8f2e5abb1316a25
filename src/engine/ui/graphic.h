// Something drawn on a canvas that may take pointers.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// Something drawn on a canvas that may take pointers.
class Graphic : public Component {
public:
    bool raycast_target() const { return raycast_target_; }
    const glm::vec4& color() const { return color_; }
    void set_color(const glm::vec4& color) { color_ = color; }

protected:
    bool raycast_target_ = true;
    glm::vec4 color_{1.0f};
    template <class T>
    static void describe_graphic(TypeBuilder<T>& type) {
        // The pointers are taken through the derived type, so a concrete graphic can register
        // these two inherited fields on its own builder.
        type.field("color", &T::color_).field("raycast_target", &T::raycast_target_);
    }
};

// A rich-text element.
class Text : public Graphic {
public:
    static void describe(TypeBuilder<Text>& type);
    Text() { raycast_target_ = false; }

    const std::string& text() const { return text_; }
    void set_text(const std::string& text);
    int font_size() const { return font_size_; }
    const std::string& align() const { return align_; }
    const std::string& valign() const { return valign_; }
    bool rich() const { return rich_; }

    // A glyph is drawn at the text's size in pixels; a size no screen shows would only ask the font
    // renderer for huge pictures.
    static constexpr int largest_font_size = 256;

private:
    std::string read_font_size(const nlohmann::json& value, BindContext& context);

    std::string text_;
    int font_size_ = 28;
    std::string align_ = "left";
    std::string valign_ = "top";
    bool rich_ = true;
};

class Image : public Graphic {
public:
    static void describe(TypeBuilder<Image>& type);
    const std::string& sprite() const { return sprite_; }
    void set_sprite(const std::string& sprite) { sprite_ = sprite; }

private:
    std::string sprite_;
};

// An invisible area that takes pointers.
class PointerArea : public Graphic {
public:
    static void describe(TypeBuilder<PointerArea>& type);
};

}  // namespace velmora
