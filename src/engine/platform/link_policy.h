// Whether a link may be handed to the system to open.
#pragma once

#include <string_view>

namespace velmora {

// Whether a link may be handed to the system to open: an https:// or market:// address with
// something after the scheme, of printable characters only (no spaces or control characters).
bool is_openable_link(std::string_view url);

}  // namespace velmora
