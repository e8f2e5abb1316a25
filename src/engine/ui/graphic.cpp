// Something drawn on a canvas that may take pointers.

#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Registers the file fields of the drawable elements, and checks or traces the values of a text
// that need it.
void Text::describe(TypeBuilder<Text>& type) {
    describe_graphic(type);
    type.field("text", &Text::text_)
        .custom_field("font_size", &Text::read_font_size, kind_of<int>)
        .field("align", &Text::align_)
        .field("valign", &Text::valign_)
        .field("rich", &Text::rich_);
}

std::string Text::read_font_size(const nlohmann::json& value, BindContext&) {
    // Compared as long long before narrowing to int. 1 and 256 are accepted, 0 and 257 are
    // refused, and a refused value leaves the size as it was.
    if (!value.is_number_integer() || value.get<long long>() < 1 ||
        value.get<long long>() > largest_font_size)
        return "expected a size of 1 to " + std::to_string(largest_font_size) + " pixels, got " +
               value.dump();
    font_size_ = value.get<int>();
    return {};
}

void Text::set_text(const std::string& text) {
    // Setting the same text again emits no trace event, so callers may repeat it freely.
    if (text == text_)
        return;
    text_ = text;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("text", &game_object(), {{"text", text_}});
}

void Image::describe(TypeBuilder<Image>& type) {
    describe_graphic(type);
    type.field("sprite", &Image::sprite_);
}

// Skips describe_graphic, so "color" is not a field of this component.
void PointerArea::describe(TypeBuilder<PointerArea>& type) {
    type.field("raycast_target", &PointerArea::raycast_target_);
}

VELMORA_COMPONENT(Text);
VELMORA_COMPONENT(Image);
VELMORA_COMPONENT(PointerArea);

}  // namespace velmora
