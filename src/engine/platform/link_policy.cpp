// Whether a link may be handed to the system to open.

#include "engine/platform/link_policy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool is_openable_link(std::string_view url) {
    constexpr std::array<std::string_view, 2> kSchemes = {"https://", "market://"};
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(),
                                     [&](std::string_view s) { return starts_with_ignoring_case(url, s); });
    if (scheme == kSchemes.end() || url.size() == scheme->size())
        return false;
    return std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Accepts 0x21 to 0x7E, so raw UTF-8 letters are refused too. Without the cast, bytes from
        // 0x80 could compare as negative.
        return byte > 0x20 && byte < 0x7F;
    });
}

}  // namespace velmora
