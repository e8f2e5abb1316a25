// A run of characters sharing one colour and size, as rich text marks them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmora::desktop {

// A run of characters sharing one colour and size, as rich text marks them.
struct TextRun {
    std::u32string text;
    glm::vec4 color{1.0f};
    float size = 28.0f;
};

// Splits UTF-8 text into runs. With rich text on, <color=#RRGGBB[AA]> or <color=name>, <size=N>,
// <b> and <i> are read (bold and italic draw upright); tags that are not closed run to the end and
// a stray or unknown tag is drawn as it stands.
std::vector<TextRun> parse_rich_text(const std::string& utf8, bool rich, glm::vec4 color, float size);

std::optional<glm::vec4> parse_colour(const std::string& value);
std::u32string decode_utf8(const std::string& text);

}  // namespace velmora::desktop
