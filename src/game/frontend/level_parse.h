// The level field's number.
#pragma once

#include <optional>
#include <string_view>

namespace velmora::game {

// The level field's number: an optional sign and digits, blanks allowed around it, within the range of
// an int. Anything else is not a number and writes nothing.
std::optional<int> parse_level(std::string_view text);

}  // namespace velmora::game
