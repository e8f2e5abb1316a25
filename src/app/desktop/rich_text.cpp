// A run of characters sharing one colour and size, as rich text marks them.

#include "app/desktop/rich_text.h"

#include <charconv>
#include <map>

namespace velmora::desktop {

// Turns marked-up UTF-8 into runs of code points that each carry one colour and size. The tag
// scanner goes from one '<' to the next, keeps the open colours and sizes on two stacks, and
// decodes the text between tags under the top of both. A colour the colour parser refuses leaves
// its tag as plain text. Cutting the bytes before decoding works because '<' and '>' are ASCII and
// never part of a multi-byte UTF-8 character.
std::u32string decode_utf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // A byte that cannot start a character, or a sequence cut off by the end of the text,
        // gives one replacement character and moves on one byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: C3 A9 starts as 0xC3 & 0x1F = 3,
        // then (3 << 6) | 0x29 gives U+00E9.
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only its lead byte is skipped, so an ordinary character standing
        // where a continuation byte was due is still read.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::optional<glm::vec4> parse_colour(const std::string& value) {
    static const std::map<std::string, glm::vec4> named = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
    };
    if (auto found = named.find(value); found != named.end())
        return found->second;
    if (value.size() != 7 && value.size() != 9)
        return std::nullopt;
    if (value[0] != '#')
        return std::nullopt;
    // Alpha stays 1 when only six digits follow the '#'.
    glm::vec4 colour(1.0f);
    for (std::size_t c = 0; c < (value.size() - 1) / 2; ++c) {
        unsigned channel = 0;
        const char* begin = value.data() + 1 + c * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, channel, 16);
        // from_chars stops at the first character that is not a hex digit, so "1G" reads as 1
        // without an error and only the end pointer gives it away.
        if (error != std::errc() || end != begin + 2)
            return std::nullopt;
        colour[static_cast<int>(c)] = static_cast<float>(channel) / 255.0f;
    }
    return colour;
}

std::vector<TextRun> parse_rich_text(const std::string& utf8, bool rich, glm::vec4 color, float size) {
    std::vector<TextRun> runs;
    // The caller's values sit at the bottom and are never popped, so back() always has an element.
    std::vector<glm::vec4> colours{color};
    std::vector<float> sizes{size};
    auto append = [&](const std::string& piece) {
        if (piece.empty())
            return;
        // A new run starts only when colour or size differs, so "a<b>b</b>" stays one run.
        if (runs.empty() || runs.back().color != colours.back() || runs.back().size != sizes.back())
            runs.push_back({U"", colours.back(), sizes.back()});
        runs.back().text += decode_utf8(piece);
    };
    if (!rich) {
        append(utf8);
        return runs;
    }
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t open = utf8.find('<', i);
        if (open == std::string::npos) {
            append(utf8.substr(i));
            break;
        }
        append(utf8.substr(i, open - i));
        const std::size_t close = utf8.find('>', open);
        if (close == std::string::npos) {
            append(utf8.substr(open));
            break;
        }
        const std::string tag = utf8.substr(open + 1, close - open - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
            std::string value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (auto parsed = parse_colour(value))
                colours.push_back(*parsed);
            else
                known = false;
        } else if (tag.rfind("size=", 0) == 0) {
            float value = 0;
            const std::string number = tag.substr(5);
            auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error == std::errc() && end == number.data() + number.size() && value > 0)
                sizes.push_back(value);
            else
                known = false;
        } else if (tag == "/color" && colours.size() > 1) {
            colours.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
            known = false;
        }
        // A refused tag pushed nothing, so its closing tag ends the enclosing one, or is drawn as
        // well when none is open.
        if (!known)
            append(utf8.substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

}  // namespace velmora::desktop
