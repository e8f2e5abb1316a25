// Text from outside (a scene name, a command-line value) made safe to echo to a terminal.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Text from outside (a scene name, a command-line value) made safe to echo to a terminal: control
// characters (C0, DEL and C1) and bytes that are not UTF-8 are written as \xNN, so a name cannot
// move the cursor, clear the screen or retitle the window. Everything else is kept as it is.
std::string printable(std::string_view text);

}  // namespace velmora
