// The level field's number.

#include "game/frontend/level_parse.h"

#include <charconv>

namespace velmora::game {

// Trims blanks, drops one leading plus and lets std::from_chars read the rest as a decimal int.
std::optional<int> parse_level(std::string_view text) {
    auto is_blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    // std::from_chars takes a minus but no plus. "+7" gives 7, while "+-7" is refused here and not
    // read as -7.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses overflow, and leftovers such as the "a" in "12a".
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace velmora::game
