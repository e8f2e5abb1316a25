// Text from outside (a scene name, a command-line value) made safe to echo to a terminal.

#include "engine/core/printable.h"

#include <cstdint>

namespace velmora {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point, or 0.
std::size_t utf8_sequence(std::string_view text, std::uint32_t& code_point) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, code_point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, code_point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, code_point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code_point = (code_point << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < lowest || code_point > 0x10FFFF || surrogate)
        return 0;
    return length;
}

bool is_control(std::uint32_t code_point) {
    return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

}  // namespace

std::string printable(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        std::uint32_t code_point = 0;
        std::size_t length = utf8_sequence(text, code_point);
        if (length > 0 && !is_control(code_point)) {
            result.append(text.substr(0, length));
        } else {
            // One byte at a time: the next may start a good sequence.
            const std::size_t escaped = length > 0 ? length : 1;
            for (std::size_t i = 0; i < escaped; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                result += "\\x";
                result += hex[byte >> 4];
                result += hex[byte & 0x0F];
            }
            length = escaped;
        }
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace velmora
